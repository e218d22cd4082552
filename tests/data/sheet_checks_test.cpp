#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/records/element_header.h"
#include "data/records/element_records.h"
#include "data/records/symbol_records.h"
#include "data/records/text_box.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/recent_files.h"
#include "resources/program_resources.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::WithLength;

using kv::PromptAnswer;
using kvtest::Record;

constexpr const char* kOverrun = "Errors in Display List - Correct?";
constexpr const char* kZero = "Invalid pointer in display list - Correct?";

// Puts the bytes into the document's list as a load leaves them.
void Install(kv::CSchDoc& doc, const std::vector<uint8_t>& bytes) {
  uint8_t* address = doc.ReserveDisplayList(static_cast<uint32_t>(bytes.size()));
  ASSERT_NE(address, nullptr);
  if (!bytes.empty()) std::memcpy(address, bytes.data(), bytes.size());
  doc.Elements().setUsed(static_cast<uint32_t>(bytes.size()));
  doc.Elements().Unlock();
}

std::span<uint8_t> ListBytes(kv::CSchDoc& doc) {
  uint8_t* base = doc.Elements().Lock();
  doc.Elements().Unlock();
  return {base, doc.Elements().capacity()};
}

bool DeletedAt(kv::CSchDoc& doc, size_t offset) {
  return kv::ElementHeader(ListBytes(doc).subspan(offset)).IsDeleted();
}

bool StaleAt(kv::CSchDoc& doc, size_t boxOffset) {
  return kv::LoadLE<int32_t>(ListBytes(doc).data() + boxOffset) == kv::kStaleTextBoxMark;
}

// A text whose box holds a measurement, so a stale mark shows.
Record MeasuredText() { return kvtest::TextRecord({.box = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, .text = "T"}); }
constexpr size_t kTextBoxInRecord = 20 + 12;

// The record's first n bytes, its length saying so.
Record Cut(Record record, size_t n) {
  record.resize(n);
  return WithLength(record, static_cast<int32_t>(n));
}

// A text whose terminator is overwritten: whole in length, its text not ended.
Record Unterminated() {
  Record record = kvtest::TextRecord({.text = "abc"});
  record.back() = 'd';
  return record;
}

Record Symbol(const std::string& name) { return kvtest::SymbolRecord({.name = name}); }

class SheetChecksTest : public ::testing::Test {
 protected:
  SheetChecksTest() {
    kv::UseProgramResources();
    kv::ResetBatchMode();
    kv::ResetSheetCreation();
    kvtest::LibraryImage image;
    image.symbols.push_back({.name = "K1"});
    image.symbols.push_back({.name = "Lamp"});
    libraries.write("main.lib", image.build());
    kv::SetRecentFileHook([this](std::string_view path) { recent.emplace_back(path); });
    EXPECT_EQ(kv::LoadLibraries(), 1);
  }
  ~SheetChecksTest() override {
    kv::SetRecentFileHook({});
    kv::ResetBatchMode();
  }

  kvtest::LibraryFolder libraries;
  kvtest::RecordingPrompter prompter;
  std::vector<std::string> recent;
};

struct EdgeCase {
  const char* what;
  std::vector<Record> records;
  std::initializer_list<PromptAnswer> answers;
  std::vector<std::string> questions;
  uint32_t used;                 // afterwards
  std::vector<size_t> deleted;   // offsets of records marked deleted
  std::vector<size_t> stale;     // offsets of text records whose box was marked
  bool modified = false;
  int result = 1;
};

TEST_F(SheetChecksTest, TheEdgeCasesOfTheRecordAndSymbolCheck) {
  const Record text = MeasuredText();  // 133 bytes
  const uint32_t t = static_cast<uint32_t>(text.size());
  const Record k1 = Symbol("K1");
  const uint32_t s = static_cast<uint32_t>(k1.size());
  const Record missing = Symbol("Nowhere");
  const uint32_t m = static_cast<uint32_t>(missing.size());
  const Record alsoMissing = Symbol("Gone");
  const uint32_t g = static_cast<uint32_t>(alsoMissing.size());
  const uint32_t e = static_cast<uint32_t>(Symbol("").size());
  const std::string notFound = "Symbol ( Nowhere ) Not Found - Continue?";
  const std::string goneNotFound = "Symbol ( Gone ) Not Found - Continue?";
  const EdgeCase cases[] = {
      {"empty list", {}, {}, {}, 0, {}, {}},
      {"ends exactly at the used size", {text, k1, text}, {}, {}, 2 * t + s, {}, {0, t + s}},
      {"overrun by one byte, Yes", {text, WithLength(text, int32_t(t) + 1)}, {PromptAnswer::Yes}, {kOverrun},
       t, {t}, {0}, true},
      {"overrun by one byte, No", {text, WithLength(text, int32_t(t) + 1)}, {PromptAnswer::No}, {kOverrun},
       2 * t, {}, {0, t}},
      {"zero length, Yes", {text, WithLength(text, 0), text}, {PromptAnswer::Yes}, {kZero}, t, {}, {0}},
      {"zero length, No", {text, WithLength(text, 0), text}, {PromptAnswer::No}, {kZero}, 3 * t, {}, {0}},
      {"negative length, Yes", {text, WithLength(text, -int32_t(t)), text}, {PromptAnswer::Yes}, {kOverrun}, t,
       {t}, {0}, true},
      {"negative length, No: the walk ends there", {text, WithLength(text, -int32_t(t)), text}, {PromptAnswer::No},
       {kOverrun}, 3 * t, {}, {0}},
      {"length below the header, No", {text, WithLength(text, 12), text}, {PromptAnswer::No}, {kOverrun}, 3 * t,
       {}, {0}},
      {"shorter than its kind, Yes", {text, WithLength(text, 40), text}, {PromptAnswer::Yes}, {kOverrun}, t, {t},
       {0}, true},
      {"shorter than its kind, No: the walk goes on", {Cut(text, 40), text}, {PromptAnswer::No}, {kOverrun},
       40 + t, {}, {0, 40}},
      {"missing symbols, Yes and Yes", {text, missing, alsoMissing, text}, {PromptAnswer::Yes, PromptAnswer::Yes},
       {notFound, goneNotFound}, 2 * t + m + g, {t, t + m}, {0, t + m + g}},
      {"missing symbols, Yes and No", {text, missing, alsoMissing, text}, {PromptAnswer::Yes, PromptAnswer::No},
       {notFound, goneNotFound}, 0, {t}, {0}, false, 0},
      {"an empty symbol name is not found", {Symbol("")}, {PromptAnswer::Yes}, {"Symbol (  ) Not Found - Continue?"},
       e, {0}, {}},
      {"a text not ended inside its record is deleted without a question", {text, Unterminated(), text}, {}, {},
       2 * t + uint32_t(Unterminated().size()), {t}, {0, t, t + uint32_t(Unterminated().size())}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    kv::CSchDoc doc;
    std::vector<uint8_t> bytes = kvtest::ElementList(c.records);
    Install(doc, bytes);
    prompter.texts.clear();
    prompter.script(c.answers);
    recent.clear();
    EXPECT_EQ(doc.PreProcessSymbols(), c.result);
    EXPECT_EQ(prompter.texts, c.questions);
    EXPECT_EQ(doc.Elements().used(), c.used);
    EXPECT_EQ(doc.IsModified(), c.modified);
    std::vector<size_t> deleted;
    size_t at = 0;
    for (const Record& r : c.records) {
      if (DeletedAt(doc, at)) deleted.push_back(at);
      at += r.size();
    }
    EXPECT_EQ(deleted, c.deleted);
    at = 0;
    std::vector<size_t> stale;
    for (const Record& r : c.records) {
      if (kv::LoadKindWord(r) == kv::kElementText && at + kTextBoxInRecord < bytes.size() &&
          StaleAt(doc, at + kTextBoxInRecord))
        stale.push_back(at);
      at += r.size();
    }
    EXPECT_EQ(stale, c.stale);
    EXPECT_TRUE(doc.GetPathName().empty() == (c.result == 1));
    EXPECT_TRUE(recent.empty());  // neither a path nor the stand-in enters the list
  }
}

TEST_F(SheetChecksTest, GivingUpOnAMissingSymbolNamesTheSheetTemp) {
  kv::CSchDoc doc;
  Install(doc, kvtest::ElementList({MeasuredText(), Symbol("Nowhere")}));
  prompter.script({PromptAnswer::No});
  EXPECT_EQ(doc.PreProcessSymbols(), 0);
  // The stand-in name, made full as every path of a document.
  EXPECT_EQ(doc.GetPathName(), std::filesystem::current_path().string() + "/~temp");
  EXPECT_EQ(kv::g_sheetCreation.m_strSheetPath, "~temp");
  EXPECT_EQ(doc.Elements().used(), 0u);
  EXPECT_EQ(doc.Elements().block()->lockCount(), 0);
  EXPECT_TRUE(recent.empty());
}

TEST_F(SheetChecksTest, AFoundSymbolIsLinkedToItsLibraryAndDefinition) {
  kv::CSchDoc doc;
  Record lamp = Symbol("LAMP");
  Install(doc, kvtest::ElementList({lamp}));
  EXPECT_EQ(doc.PreProcessSymbols(), 1);
  kv::SymbolInstance instance(ListBytes(doc).first(lamp.size()));
  EXPECT_EQ(instance.LibrarySlot(), 0);
  EXPECT_EQ(instance.DefinitionOffset(), kvtest::DefinitionOffsetOf(1));
  EXPECT_FALSE(instance.Header().IsDeleted());
}

TEST_F(SheetChecksTest, BatchModeKeepsTheStoredBoxesButStillAsksForMissingSymbols) {
  kv::g_batchMode = 1;
  kv::CSchDoc doc;
  Install(doc, kvtest::ElementList({MeasuredText(), Symbol("Nowhere")}));
  prompter.script({PromptAnswer::Yes});
  EXPECT_EQ(doc.PreProcessSymbols(), 1);
  EXPECT_FALSE(StaleAt(doc, kTextBoxInRecord));
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Symbol ( Nowhere ) Not Found - Continue?"});
  EXPECT_TRUE(DeletedAt(doc, MeasuredText().size()));
}

TEST_F(SheetChecksTest, StaleMarksOfAShortRecordKeptOnANoStayInsideIt) {
  // A symbol of 100 bytes: its slot boxes would lie behind it, in the line.
  const Record cut = Cut(Symbol("K1"), 100);
  const Record line = kvtest::LineRecord({});
  kv::CSchDoc doc;
  Install(doc, kvtest::ElementList({cut, line, line, line, line, line, line, line, line, line, line, line, line,
                                    line, line, line, line, line, line, line, line, line, line, line, line, line,
                                    line, line, line, line, line, line, line}));
  prompter.script({PromptAnswer::No, PromptAnswer::Yes});  // keep it; then its (empty) name is not found
  EXPECT_EQ(doc.PreProcessSymbols(), 1);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kOverrun, "Symbol (  ) Not Found - Continue?"}));
  std::span<uint8_t> after = ListBytes(doc);
  for (size_t i = 0; i < 32; ++i) {
    const size_t at = cut.size() + i * line.size();
    EXPECT_TRUE(std::equal(line.begin(), line.end(), after.begin() + static_cast<std::ptrdiff_t>(at))) << i;
  }
}

TEST_F(SheetChecksTest, TheOleBindingWalksTheListForRecordsWithoutItems) {
  kvtest::RecordingTrace trace;
  kv::CSchDoc doc;
  const Record ole = kvtest::OleObjectRecord({.ordinal = 0, .itemReference = 3});
  const Record line = kvtest::LineRecord({});
  Install(doc, kvtest::ElementList({line, ole, line, ole}));
  trace.events().clear();
  EXPECT_EQ(doc.PreProcessOle(0), 0);  // the final unlock leaves no lock
  EXPECT_EQ(trace.events(), (std::vector<std::string>{"PreProcess OLE|", "pr-ole: OLE Object|", "pr-ole: OLE Object|",
                                                       "pr-ole: Delete OLE Object|", "pr-ole: Delete OLE Object|"}));
  for (size_t offset : {line.size(), 2 * line.size() + ole.size()}) {
    kv::OleObjectElement element(ListBytes(doc).subspan(offset, ole.size()));
    EXPECT_TRUE(element.Header().IsDeleted());
    EXPECT_FALSE(element.BoundItem());
  }
  EXPECT_FALSE(DeletedAt(doc, 0));

  kv::CSchDoc empty;
  EXPECT_EQ(empty.PreProcessOle(0), 0);
  EXPECT_EQ(empty.Elements().used(), 0u);
}

}  // namespace
