#include "data/library/library_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/name_index.h"
#include "data/records/library_records.h"
#include "platform/core/error_box.h"
#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "support/file_snapshot.h"
#include "support/library_fixture.h"
#include "support/old_library_fixture.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kvtest::LibraryBlocks;
using kvtest::LibraryFile;
using kvtest::LibraryImage;

LibraryImage Symbols(std::initializer_list<const char*> names) {
  LibraryImage image;
  for (const char* name : names) image.symbols.push_back({.name = name});
  return image;
}

// The messages are the program's own texts.
class LibraryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { kv::UseProgramResources(); }
  void TearDown() override {
    kv::SetErrorBox(nullptr);
    kv::SetResourceSource(nullptr);
  }

  void Write(const std::string& name, const kvtest::ByteWriter& image) { dir.write(name, image); }

  // The names of a slot's index in their order.
  static std::vector<std::string> IndexNames(int slot) {
    std::vector<std::string> names;
    if (!kv::SelectLibrary(slot)) return {"<not selectable>"};
    auto index = kv::SelectedBlock(kv::kLibNameIndexBlock);
    for (size_t i = 0; i < kv::NameIndexCount(index); ++i)
      names.emplace_back(kv::IndexEntryName(index, kv::SelectedBlock(kv::kLibStringsBlock), i));
    kv::UnselectLibrary();
    return names;
  }

  static std::vector<std::string> LibraryNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kv::g_config.libraryCount(); ++i) names.push_back(kv::g_config.libraryName(i));
    return names;
  }

  kvtest::LibraryFolder dir;
  kvtest::RecordingPrompter prompter;
  kvtest::RecordingTrace trace;
};

TEST_F(LibraryStoreTest, LoadsTheGoodFilesBeforeABrokenOneInByteOrderOfTheirNames) {
  Write("a.lib", Symbols({"relay", "Coil"}).build());
  Write("B.LIB", Symbols({"K1"}).build());
  Write("c.Lib", kvtest::ByteWriter().banner({1, 2, 3, 4, 5}).zeros(24));
  Write("notes.txt", Symbols({"X"}).build());
  dir.makeDir("d.lib");
  kvtest::FileSnapshot first(dir.file("a.lib"));

  EXPECT_EQ(kv::LoadLibraries(), 0);

  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Invalid Format"});
  EXPECT_EQ(LibraryNames(), (std::vector<std::string>{"B.LIB", "a.lib"}));
  EXPECT_EQ(IndexNames(0), std::vector<std::string>{"K1"});
  EXPECT_EQ(IndexNames(1), (std::vector<std::string>{"Coil", "relay"}));
  EXPECT_TRUE(kv::g_librarySlots[2].Empty());
  EXPECT_EQ(kv::g_currentLibrary, -1);
  const std::string failed = "Load Library->Failed:|" + dir.path() + "/c.Lib";
  EXPECT_EQ(trace.events().back(), failed);
  EXPECT_TRUE(first.unchanged());
}

struct BrokenLibrary {
  const char* what;
  std::string fileName;
  std::vector<uint8_t> bytes;
  const char* message;
};

class BrokenLibraryTest : public LibraryStoreTest, public ::testing::WithParamInterface<BrokenLibrary> {};

// The second of three libraries is broken: its message is shown once, the
// first stays loaded, the third is not loaded.
TEST_P(BrokenLibraryTest, StopsLoadingWithItsMessage) {
  const BrokenLibrary& broken = GetParam();
  Write("a.lib", Symbols({"A1"}).build());
  Write(broken.fileName, kvtest::ByteWriter().bytes(broken.bytes));
  Write("c.lib", Symbols({"C1"}).build());

  EXPECT_EQ(kv::LoadLibraries(), 0);

  EXPECT_EQ(prompter.texts, std::vector<std::string>{broken.message});
  EXPECT_EQ(kv::g_config.libraryCount(), 1);
  EXPECT_EQ(IndexNames(0), std::vector<std::string>{"A1"});
  EXPECT_TRUE(kv::g_librarySlots[1].Empty());
  EXPECT_TRUE(kv::g_librarySlots[2].Empty());
}

std::vector<BrokenLibrary> BrokenLibraries() {
  using kvtest::ByteWriter;
  const std::vector<uint8_t> good = Symbols({"B1"}).build().take();
  auto withSignature = [&](std::initializer_list<uint8_t> signature) {
    return ByteWriter().banner(signature).bytes(std::span(good).subspan(50)).take();
  };
  std::vector<uint8_t> negative = ByteWriter().bytes(good).patchI32(50 + 4 * 3, -1).take();
  std::vector<uint8_t> cutInSizes = ByteWriter().bytes(good).truncate(50 + 23).take();
  const std::string longName = "b" + std::string(40, 'x') + ".lib";
  return {
      {"unrecognised signature", "b.lib", withSignature({9, 9, 9, 9, 9}), "Invalid Format"},
      {"old format with a negative block size", "b.lib",
       ByteWriter().banner(kvtest::kLibraryOldSignature).i32(-1).zeros(20).take(), "Out Of Memory"},
      {"older format", "b.lib", withSignature(kvtest::kLibraryOlderSignature), "Invalid Format"},
      {"oldest format", "b.lib", withSignature(kvtest::kLibraryOldestSignature), "Invalid Format"},
      {"shorter than the banner", "b.lib", {0x03, 0x04}, "Invalid Format"},
      {"ends inside the six sizes", "b.lib", cutInSizes, "Invalid Format"},
      {"negative block size", "b.lib", negative, "Out Of Memory"},
      // Kept to 31 characters, the name no longer names the file.
      {"name longer than 31 characters", longName, good, "Unable to load some libraries"},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLibraryTest, ::testing::ValuesIn(BrokenLibraries()),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_F(LibraryStoreTest, KeepsTheFirst31CharactersOfALongName) {
  const std::string longName = std::string(40, 'n') + ".lib";
  Write(longName, Symbols({"N"}).build());
  EXPECT_EQ(kv::LoadLibraries(), 0);
  EXPECT_EQ(kv::g_config.libraryName(0), std::string(31, 'n'));
  EXPECT_EQ(kv::g_config.libraryCount(), 0);
}

TEST_F(LibraryStoreTest, AFolderWithoutLibrariesLoadsNone) {
  kv::g_config.setLibraryCount(7);  // as a configuration file may carry it
  Write("sheet.sch", Symbols({"X"}).build());
  EXPECT_EQ(kv::LoadLibraries(), 1);
  EXPECT_EQ(kv::g_config.libraryCount(), 0);
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(LibraryStoreTest, LoadsNoMoreThan256Libraries) {
  const std::vector<uint8_t> empty = LibraryImage{}.build().take();
  for (int i = 0; i < kv::kMaxLibraries + 2; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "lib%03d.lib", i);
    Write(name, kvtest::ByteWriter().bytes(empty));
  }
  EXPECT_EQ(kv::LoadLibraries(), 1);
  EXPECT_EQ(kv::g_config.libraryCount(), kv::kMaxLibraries);
  EXPECT_EQ(kv::g_config.libraryName(kv::kMaxLibraries - 1), "lib255.lib");
  EXPECT_EQ(kv::SelectLibrary(kv::kMaxLibraries - 1), 1);
}

TEST_F(LibraryStoreTest, ReadsBlocksOfTheirStoredSizesBoundedByTheFile) {
  LibraryBlocks blocks = Symbols({"S1", "S2"}).blocks();
  blocks[kv::kLibPinsBlock].clear();                              // size 0
  blocks[kv::kLibNameIndexBlock].resize(30, 0xEE);                // two entries and 6 bytes
  kvtest::ByteWriter file = LibraryFile(blocks);
  const int32_t stringsSize = static_cast<int32_t>(blocks[kv::kLibStringsBlock].size());
  file.truncate(file.size() - blocks[kv::kLibGroupsBlock].size() - 2);  // ends inside the string pool
  Write("cut.lib", file);

  EXPECT_EQ(kv::LoadLibraries(), 1);
  const kv::LibrarySlot& slot = kv::g_librarySlots[0];
  EXPECT_EQ(slot.used[kv::kLibPinsBlock], 0);
  EXPECT_EQ(slot.blocks[kv::kLibPinsBlock]->size(), 1u);
  EXPECT_EQ(slot.used[kv::kLibNameIndexBlock], 30);
  EXPECT_EQ(IndexNames(0), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(slot.used[kv::kLibStringsBlock], stringsSize - 2);
  EXPECT_EQ(slot.used[kv::kLibGroupsBlock], 0);
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(LibraryStoreTest, AHugeStoredSizeAllocatesOnlyWhatTheFileHolds) {
  kvtest::ByteWriter file = LibraryFile(Symbols({"S1"}).blocks());
  file.patchI32(50 + 4 * kv::kLibGroupsBlock, 0x7FFFFFF0);
  Write("huge.lib", file);
  EXPECT_EQ(kv::LoadLibraries(), 1);
  EXPECT_EQ(kv::g_librarySlots[0].used[kv::kLibGroupsBlock], 0);
  EXPECT_EQ(kv::g_librarySlots[0].blocks[kv::kLibGroupsBlock]->size(), 1u);
}

TEST_F(LibraryStoreTest, SortsEveryIndexWhenLoaded) {
  Write("a.lib", Symbols({"b", "A", "a", "_x"}).build());
  EXPECT_EQ(kv::LoadLibraries(), 1);
  // '_' (0x5F) sorts before the letters folded to lower case; A and a,
  // equal names, end in the order the exchanges left them.
  EXPECT_EQ(IndexNames(0), (std::vector<std::string>{"_x", "a", "A", "b"}));
}

TEST_F(LibraryStoreTest, SelectingTheSelectedLibraryLocksNothingAgain) {
  Write("a.lib", Symbols({"A1"}).build());
  Write("b.lib", Symbols({"B1"}).build());
  ASSERT_EQ(kv::LoadLibraries(), 1);
  const kv::MemBlock& graphics0 = *kv::g_librarySlots[0].blocks[kv::kLibGraphicsBlock];

  EXPECT_EQ(kv::SelectLibrary(0), 1);
  EXPECT_EQ(kv::SelectLibrary(0), 1);
  EXPECT_EQ(graphics0.lockCount(), 1);
  EXPECT_EQ(kv::g_libStrings, kv::SelectedBlock(kv::kLibStringsBlock).data());
  EXPECT_EQ(kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), 0), "A1");

  EXPECT_EQ(kv::SelectLibrary(1), 1);
  EXPECT_EQ(graphics0.lockCount(), 0);
  EXPECT_EQ(kv::g_currentLibrary, 1);
  EXPECT_EQ(kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), 0), "B1");

  EXPECT_EQ(kv::UnselectLibrary(), 1);
  EXPECT_EQ(kv::g_currentLibrary, -1);
  EXPECT_EQ(kv::g_libGraphics, nullptr);
  EXPECT_TRUE(kv::SelectedBlock(kv::kLibGraphicsBlock).empty());
}

// An empty slot cannot be selected and is not left selected either, so
// selecting it again does not hand out its missing blocks.
TEST_F(LibraryStoreTest, AFailedSelectionLeavesNoLibrarySelected) {
  Write("a.lib", Symbols({"A1"}).build());
  ASSERT_EQ(kv::LoadLibraries(), 1);
  ASSERT_EQ(kv::SelectLibrary(0), 1);
  for (int slot : {1, 1, -1, -1, 256, 1000}) {
    EXPECT_EQ(kv::SelectLibrary(slot), 0) << slot;
    EXPECT_EQ(kv::g_currentLibrary, -1);
    for (auto* p : {kv::g_libGraphics, kv::g_libSymbols, kv::g_libNameIndex, kv::g_libPins, kv::g_libStrings,
                    kv::g_libGroups})
      EXPECT_EQ(p, nullptr);
  }
  EXPECT_EQ(kv::g_librarySlots[0].blocks[kv::kLibGraphicsBlock]->lockCount(), 0);
}

TEST_F(LibraryStoreTest, ReleaseFreesEveryLibraryAndKeepsTheCount) {
  Write("a.lib", Symbols({"A1"}).build());
  Write("b.lib", Symbols({"B1"}).build());
  ASSERT_EQ(kv::LoadLibraries(), 1);
  ASSERT_EQ(kv::SelectLibrary(1), 1);
  trace.events().clear();

  kv::ReleaseLibraries();

  EXPECT_EQ(trace.events(), std::vector<std::string>{"Release Libraries|"});
  EXPECT_EQ(kv::g_currentLibrary, -1);
  EXPECT_TRUE(kv::g_librarySlots[0].Empty());
  EXPECT_TRUE(kv::g_librarySlots[1].Empty());
  EXPECT_EQ(kv::g_librarySlots[1].used[kv::kLibStringsBlock], 0);
  EXPECT_EQ(kv::g_config.libraryCount(), 2);
  EXPECT_EQ(kv::SelectLibrary(0), 0);
}

TEST_F(LibraryStoreTest, ReloadingReplacesEveryLibraryAndTheSelection) {
  Write("a.lib", Symbols({"A1"}).build());
  Write("b.lib", Symbols({"B1"}).build());
  ASSERT_EQ(kv::LoadLibraries(), 1);
  ASSERT_EQ(kv::SelectLibrary(1), 1);

  kvtest::TempDir other;
  Symbols({"Z1"}).build().writeTo(other.file("z.lib"));
  kvtest::SetLibraryFolder(other.path());
  EXPECT_EQ(kv::LoadLibraries(), 1);

  EXPECT_EQ(kv::g_currentLibrary, -1);
  EXPECT_EQ(LibraryNames(), std::vector<std::string>{"z.lib"});
  EXPECT_EQ(IndexNames(0), std::vector<std::string>{"Z1"});
  EXPECT_TRUE(kv::g_librarySlots[1].Empty());
}

TEST_F(LibraryStoreTest, AnOldLibraryIsConvertedIntoItsSlot) {
  Write("a.lib", Symbols({"A1"}).build());
  kvtest::OldPool pool;
  kvtest::OldLibraryImage old;
  old.names = {{pool.Add("OLD1"), 0}};
  old.symbols = {kvtest::OldLibrarySymbol{}};
  old.pool = pool.bytes();
  Write("b.lib", old.build());

  EXPECT_EQ(kv::LoadLibraries(), 1);
  EXPECT_EQ(LibraryNames(), (std::vector<std::string>{"a.lib", "b.lib"}));
  EXPECT_EQ(IndexNames(1), std::vector<std::string>{"OLD1"});
  EXPECT_TRUE(prompter.texts.empty());
}

uint32_t g_errorBoxId = 0;
kv::PromptAnswer RecordErrorBox(uint32_t stringId) {
  g_errorBoxId = stringId;
  return kv::PromptAnswer::Ok;
}

TEST_F(LibraryStoreTest, ReportsThroughTheApplicationsErrorBox) {
  Write("a.lib", kvtest::ByteWriter().banner(kvtest::kLibraryOlderSignature).zeros(24));
  kv::SetErrorBox(RecordErrorBox);
  EXPECT_EQ(kv::LoadLibraries(), 0);
  EXPECT_EQ(g_errorBoxId, kv::IDS_INVALID_FORMAT);
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
