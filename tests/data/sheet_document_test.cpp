#include "data/sheet/sheet_document.h"

#include <utime.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "data/records/element_records.h"
#include "data/records/symbol_records.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_date.h"
#include "platform/core/command_ids.h"
#include "platform/core/recent_files.h"
#include "resources/program_resources.h"
#include "support/element_fixture.h"
#include "support/file_snapshot.h"
#include "support/library_fixture.h"
#include "support/old_sheet_fixture.h"
#include "support/project_state.h"
#include "support/recording_prompter.h"
#include "support/recording_tab_bar.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"

namespace {

using kv::PromptAnswer;
using kvtest::Record;
using kvtest::SheetImage;

kvtest::MemoryEntry E(std::string name, std::string description = "") { return {name, description, ""}; }

constexpr std::time_t kSomeDay = 1798070400;  // 2026-12-24 00:00 UTC

class SheetDocumentTest : public ::testing::Test {
 protected:
  SheetDocumentTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    kv::UseProgramResources();
    kv::ResetSheetCreation();
    kv::ClearProjectForTesting();
    kv::SetRecentFileHook([this](std::string_view path) { recent.emplace_back(path); });
  }
  ~SheetDocumentTest() override {
    kv::SetRecentFileHook({});
    kv::SetSheetClock(nullptr);
    kv::ResetSheetCreation();
    kv::ClearProjectForTesting();
  }

  std::string Write(const SheetImage& image, const std::string& name = "sheet.sch") {
    return image.build().writeTo(dir.file(name));
  }

  std::span<uint8_t> List(kv::CSchDoc& doc) {
    uint8_t* base = doc.Elements().Lock();
    doc.Elements().Unlock();
    return {base, doc.Elements().used()};
  }

  kvtest::LibraryFolder libraries;  // empty: symbols are not placed in these sheets
  kvtest::TempDir dir;
  kvtest::RecordingPrompter prompter;
  std::vector<std::string> recent;
};

TEST_F(SheetDocumentTest, ACurrentSheetLoadsItsHeaderRecordsAndOleItems) {
  SheetImage image;
  image.header.width = 42000;
  image.header.height = 29700;
  image.header.columns = 12;
  image.header.rows = 8;
  image.header.originX = 500;
  image.header.originY = -600;
  image.header.layerNames[3] = std::string(32, 'x');  // no terminator in its field
  const Record text = kvtest::TextRecord({.x = 10, .y = 20, .box = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, .text = "A"});
  const Record ole0 = kvtest::OleObjectRecord({.ordinal = 0, .right = 100, .bottom = 100, .itemReference = 9});
  const Record ole1 = kvtest::OleObjectRecord({.ordinal = 1});
  image.elements = {text, kvtest::LineRecord({.x2 = 1000}), ole0, ole1, ole0};
  image.oleItems = {{.itemNumber = 7}};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Write(image)));
  EXPECT_TRUE(prompter.texts.empty());

  EXPECT_EQ(doc.Header().width(), 42000);
  EXPECT_EQ(doc.Header().height(), 29700);
  EXPECT_EQ(doc.Header().columns(), 12);
  EXPECT_EQ(doc.Header().originY(), -600);
  EXPECT_EQ(doc.Header().layerName(3), std::string(31, 'x'));
  EXPECT_EQ(doc.Frame().width, 42000 - 200);
  EXPECT_EQ(doc.Elements().used(), kvtest::ElementList(image.elements).size());
  EXPECT_LT(doc.Elements().used(), doc.Elements().capacity());

  std::span<uint8_t> list = List(doc);
  EXPECT_TRUE(kv::TextElement(list.first(text.size())).Box().IsStale());
  ASSERT_EQ(doc.OleItems().size(), 1u);
  EXPECT_EQ(doc.OleItems()[0].itemNumber, 7u);
  const size_t first = text.size() + 40;
  kv::OleObjectElement bound(list.subspan(first, ole0.size()));
  EXPECT_EQ(bound.BoundItem(), 0u);
  EXPECT_FALSE(bound.Header().IsDeleted());
  kv::OleObjectElement withoutItem(list.subspan(first + ole0.size(), ole1.size()));
  EXPECT_TRUE(withoutItem.Header().IsDeleted());
  kv::OleObjectElement sameOrdinal(list.subspan(first + 2 * ole0.size(), ole0.size()));
  EXPECT_TRUE(sameOrdinal.Header().IsDeleted());
  EXPECT_FALSE(sameOrdinal.BoundItem());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(SheetDocumentTest, APreviousVersionSheetGetsItsHeaderConverted) {
  SheetImage image;
  image.version = 10;
  image.header.width = 59400;
  image.header.gridStep = 50;
  image.header.bText = "Plant";
  image.header.layerNames[0] = "Wiring";
  image.elements = {kvtest::LineRecord({.x2 = 5}), kvtest::CircleRecord({.radius = 50})};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Write(image)));
  EXPECT_EQ(doc.Header().width(), 59400);
  EXPECT_EQ(doc.Header().gridStep(), 50);
  EXPECT_EQ(doc.Header().bText(), "Plant");
  EXPECT_EQ(doc.Header().layerName(0), "Wiring");
  EXPECT_EQ(doc.Elements().used(), 40u + 36u);
}

TEST_F(SheetDocumentTest, ASheetWithoutAnOlePartHasItsOleObjectsDeleted) {
  for (int version : {1, 10}) {
    SheetImage image;
    image.version = version;
    image.olePart = false;
    image.elements = {kvtest::OleObjectRecord({.ordinal = 0, .itemReference = 5}), kvtest::LineRecord({})};
    std::vector<uint8_t> bytes = image.build().take();
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF});  // not an OLE part, and never read
    kvtest::ByteWriter written;
    written.bytes(bytes).writeTo(dir.file("plain.sch"));
    kv::CSchDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.file("plain.sch"))) << version;
    EXPECT_TRUE(doc.OleItems().empty());
    kv::OleObjectElement ole(List(doc).first(44));
    EXPECT_TRUE(ole.Header().IsDeleted()) << version;
    EXPECT_FALSE(ole.BoundItem()) << version;
    EXPECT_FALSE(kv::ElementHeader(List(doc).subspan(44)).IsDeleted());
  }
}

TEST_F(SheetDocumentTest, TheHideOleOptionDeletesEveryOleObject) {
  kv::g_config.Set<int32_t>(kv::config_offset::kHideOleObjects, 1);
  SheetImage image;
  image.elements = {kvtest::OleObjectRecord({.ordinal = 0})};
  image.oleItems = {{}};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Write(image)));
  kv::OleObjectElement ole(List(doc).first(44));
  EXPECT_TRUE(ole.Header().IsDeleted());
  EXPECT_FALSE(ole.BoundItem());
  kv::g_config.Set<int32_t>(kv::config_offset::kHideOleObjects, 0);
}

// A record of length 0 has only its header: no room for an item reference,
// so kept on a No it is deleted, with or without an item of its ordinal.
TEST_F(SheetDocumentTest, AZeroLengthOleObjectKeptOnANoIsDeleted) {
  for (const size_t items : {0u, 1u}) {
    SCOPED_TRACE(items);
    SheetImage image;
    Record ole = kvtest::OleObjectRecord({.ordinal = 0});
    kv::StoreLE<int32_t>(ole.data() + 4, 0);
    image.elements = {ole};
    image.oleItems.resize(items);
    kv::CSchDoc doc;
    prompter.script({PromptAnswer::No});
    ASSERT_TRUE(doc.OnOpenDocument(Write(image)));
    ASSERT_EQ(doc.Elements().used(), ole.size());
    EXPECT_TRUE(kv::ElementHeader(List(doc)).IsDeleted());
  }
}

TEST_F(SheetDocumentTest, LoadingAndStoringLeaveTheFileAsItWas) {
  SheetImage image;
  // A record that runs past the list: answered Yes, the document is modified.
  Record overrun = kvtest::LineRecord({});
  kv::StoreLE<int32_t>(overrun.data() + 4, 41);
  image.elements = {kvtest::TextRecord({.text = "keep"}), overrun};
  image.oleItems = {{}};
  const std::string path = Write(image);
  kvtest::MakeReadOnly(path);
  kvtest::FileSnapshot before(path);
  kv::CSchDoc doc;
  prompter.script({PromptAnswer::Yes});
  ASSERT_TRUE(doc.OnOpenDocument(path));
  doc.SetPathName(path);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.OnCommand(kv::ID_FILE_SAVE));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.OnSaveDocument(path));
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_TRUE(before.unchanged());
}

TEST_F(SheetDocumentTest, LoadsThatFailLeaveNoSheet) {
  SheetImage cutOle;
  cutOle.elements = {kvtest::LineRecord({})};
  cutOle.oleItems = {{}};
  std::vector<uint8_t> cut = cutOle.build().take();
  cut.resize(cut.size() - 10);

  kvtest::ByteWriter unknown;  // a banner of no version, and no OLE part at byte 50
  unknown.fill('x', 50).u32(3).u16(0x1234);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  for (const Case& c : {Case{"the OLE part is cut", cut}, Case{"an unknown version", unknown.data()}}) {
    kvtest::ByteWriter w;
    w.bytes(c.bytes).writeTo(dir.file("bad.sch"));
    prompter.texts.clear();
    kv::CSchDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(dir.file("bad.sch"))) << c.what;
    EXPECT_EQ(prompter.texts, std::vector<std::string>{kv::kDocumentOpenFailed}) << c.what;
    EXPECT_EQ(doc.Elements().used(), 0u) << c.what;
  }
}

TEST_F(SheetDocumentTest, AnUnknownVersionWithAnEmptyOlePartGivesTheDefaultSheet) {
  kvtest::ByteWriter unknown;
  unknown.fill('x', 50).u32(0);
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(unknown.writeTo(dir.file("odd.sch"))));
  EXPECT_EQ(doc.Header().width(), 29500);
  EXPECT_EQ(doc.Elements().used(), 0u);
}

TEST_F(SheetDocumentTest, TheStoredListLengthIsBoundedByTheFile) {
  const Record line = kvtest::LineRecord({.x2 = 3});
  struct Case {
    const char* what;
    bool olePart;
    int32_t stored;
    uint32_t used;
    size_t items;
  };
  const Case cases[] = {
      {"beyond the file, no OLE part", false, 1 << 30, 80, 0},
      {"the largest length", false, INT32_MAX, 80, 0},
      {"negative: no records, the OLE part read behind it", true, -64000, 0, 1},
  };
  for (const Case& c : cases) {
    SheetImage image;
    image.olePart = c.olePart;
    image.storedLength = c.stored;
    if (c.stored > 0) image.elements = {line, line};
    if (c.olePart) image.oleItems = {{}};
    kv::CSchDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Write(image))) << c.what;
    EXPECT_EQ(doc.Elements().used(), c.used) << c.what;
    EXPECT_EQ(doc.OleItems().size(), c.items) << c.what;
    EXPECT_LT(doc.Elements().capacity(), 200000u) << c.what;
  }
}

// A version-2 sheet whose one symbol is named `symbolName` (the twelfth of
// its texts), beside a line from (0, 0) to (100, 0).
kvtest::OldSheetImage OldSheetWithSymbol(const std::string& symbolName) {
  kvtest::OldSheetImage image;
  kvtest::OldPool pool;
  const int32_t texts = pool.Add("");
  for (int k = 1; k < 11; ++k) pool.Add("");
  pool.Add(symbolName);
  pool.Add("");
  image.records = {kvtest::OldLineRecord({.x2 = 100}), kvtest::OldSymbolRecord({.poolOffset = texts})};
  image.pool = pool.bytes();
  return image;
}

TEST_F(SheetDocumentTest, AnOldSheetIsConvertedAsItLoads) {
  kvtest::LibraryFolder folder;
  kvtest::LibraryImage library;
  library.symbols = {{.name = "Lamp"}};
  folder.write("parts.lib", library.build());
  ASSERT_EQ(kv::LoadLibraries(), 1);
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(OldSheetWithSymbol("Lamp").build().writeTo(dir.file("old.sch"))));
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(doc.Header().width(), 28700 + 800);
  EXPECT_TRUE(doc.OleItems().empty());  // an old sheet has no OLE part
  const kv::LineElement line(List(doc));
  EXPECT_EQ(line.Header().Kind(), kv::kElementLine);
  EXPECT_EQ(line.X1(), 400);
  EXPECT_EQ(line.X2(), 500);
  const std::span<uint8_t> symbol = List(doc).subspan(static_cast<size_t>(line.Header().Length()));
  EXPECT_EQ(kv::SymbolInstance(symbol).Name(), "Lamp");
  EXPECT_FALSE(kv::ElementHeader(symbol).IsDeleted());
}

TEST_F(SheetDocumentTest, TheTitleComesFromTheFirstEntryNamingTheFile) {
  kvtest::InstallProject("Plant.prg",
                         {{"Main", {E("a.sch"), E("Sheet1.sch", "Motors"), E("c.sch")}}, {"Other", {E("SHEET1.SCH")}}},
                         1, 0);
  kv::CSchDoc doc;
  doc.SetPathName("C:\\Drw\\sheet1.sch", false);
  doc.UpdateSheetTitle(1);
  EXPECT_EQ(doc.GetTitle(), " Plant.prg - Main [sheet1.sch] (2 - 3)");
  EXPECT_EQ(doc.m_nGroup, 0);
  EXPECT_EQ(doc.m_nEntry, 1);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_currentSheet, 1);
  std::string name, title, description;
  doc.GetTabTexts(name, title, description);
  EXPECT_EQ(name, "sheet1.sch");
  EXPECT_EQ(title, doc.GetTitle());
  EXPECT_EQ(description, "Motors");

  doc.SetPathName("/home/u/Drw/other.sch", false);
  doc.UpdateSheetTitle(0);
  EXPECT_EQ(doc.GetTitle(), "/home/u/Drw/other.sch");
  EXPECT_EQ(doc.m_nEntry, -1);
  EXPECT_EQ(kv::g_currentSheet, 1);  // not made current
  doc.UpdateSheetTitle(1);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_currentSheet, -1);
  doc.GetTabTexts(name, title, description);
  EXPECT_EQ(description, "");
}

TEST_F(SheetDocumentTest, TheDocumentReportsToTheTabBar) {
  kvtest::RecordingTabBar bar;
  SheetImage image;
  image.header.originX = 250;
  image.header.decimalsIndex = 2;
  const std::string path = Write(image);
  {
    kv::CSchDoc doc;
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"format 0x0", "origin 0,0,1,1", "format 29500x21000"}));
    bar.calls.clear();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // The origin, then the title's refresh and selection, then the load's own.
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"origin 250,0,2,1", "refresh", "select 65535", "refresh",
                                                   "select 65535"}));
    bar.calls.clear();
  }
  EXPECT_EQ(bar.calls, std::vector<std::string>{"refresh"});
}

TEST_F(SheetDocumentTest, APlainNewSheetHasTheNewSheetDefaults) {
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.m_bReady, 1);
  EXPECT_EQ(doc.Header().frameSides(), kv::kFrameAllSides);
  EXPECT_EQ(doc.Header().width(), 29500);
  EXPECT_EQ(doc.Header().layerName(0), "Layer #1");
  EXPECT_EQ(doc.Header().labelFont().lfHeight, 6);
  EXPECT_EQ(doc.Frame().width, 29300);
  EXPECT_EQ(doc.Frame().height, 20800);
  EXPECT_TRUE(doc.GetPathName().empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(recent.empty());
}

TEST_F(SheetDocumentTest, AnEntryThatDidNotLoadGivesAnEmptySheetNamedAfterIt) {
  kvtest::InstallProject("Plant.prg", {{"Main", {E("a.sch"), E("b.sch", "Pumps")}}}, 0, 1);
  kv::FolderRecord sheets{};
  std::strcpy(sheets.drive, "C:");
  std::strcpy(sheets.directory, "\\Drw\\");
  kv::g_config.setFolder(kv::kFolderSheets, sheets);
  kv::g_sheetCreation.m_nFlAdd = kv::kSheetCreateForEntry;
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.GetPathName(), "C:\\Drw\\b.sch");
  EXPECT_EQ(recent, std::vector<std::string>{"C:\\Drw\\b.sch"});
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetTitle(), " Plant.prg - Main [b.sch] (2 - 2)");
  EXPECT_EQ(doc.Elements().used(), 0u);
  kv::g_config.setFolder(kv::kFolderSheets, kv::FolderRecord{});
}

TEST_F(SheetDocumentTest, AnImportOfAFileThatCannotBeOpenedLeavesAnEmptySheetWithThePath) {
  kv::g_sheetCreation = {kv::kSheetCreateImportOld, "C:\\Drw\\old.sch"};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(prompter.texts, std::vector<std::string>{kv::kDocumentOpenFailed});
  EXPECT_EQ(doc.GetPathName(), "C:\\Drw\\old.sch");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.Elements().used(), 0u);
}

TEST_F(SheetDocumentTest, AnImportedSheetIsCheckedAndMayBeGivenUp) {
  kv::g_sheetCreation = {kv::kSheetCreateImportOld, OldSheetWithSymbol("Missing").build().writeTo(dir.file("old.sch"))};
  prompter.script({PromptAnswer::No});
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Symbol ( Missing ) Not Found - Continue?"});
  // The stand-in name, made full as every path of a document.
  EXPECT_EQ(doc.GetPathName(), std::filesystem::current_path().string() + "/~temp");
  EXPECT_TRUE(recent.empty());
  EXPECT_EQ(doc.Elements().used(), 0u);
}

TEST_F(SheetDocumentTest, TheDateIsTodayForANewSheetAndTheFileDateForALoadedOne) {
  kv::SetSheetClock([] { return kSomeDay; });
  kv::CSchDoc fresh;
  EXPECT_EQ(fresh.m_strDate, "24/12/26");

  SheetImage image;
  const std::string path = Write(image);
  const utimbuf times{kSomeDay, kSomeDay - 400 * 86400};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
  kv::CSchDoc loaded;
  ASSERT_TRUE(loaded.OnOpenDocument(path));
  EXPECT_EQ(loaded.m_strDate, "19/11/25");
  EXPECT_EQ(loaded.CodeSource().date, "19/11/25");
  EXPECT_EQ(loaded.CodeSource().header, &loaded.Header());

  // Bytes without a file of their own: today.
  std::vector<uint8_t> bytes = image.build().take();
  kv::MemorySource source(bytes);
  kv::LoadArchive archive{source, ""};
  kv::CSchDoc fromMemory;
  fromMemory.m_strDate.clear();
  ASSERT_TRUE(fromMemory.Serialize(archive));
  EXPECT_EQ(fromMemory.m_strDate, "24/12/26");
}

class CountingView final : public kv::DocumentView {
 public:
  void OnUpdate(kv::DocumentView*, int32_t hint) override { updates += hint; }
  int updates = 0;
};

TEST_F(SheetDocumentTest, OtherViewsAreUpdatedUpToTheEleventhView) {
  kv::CSchDoc doc;
  std::vector<std::unique_ptr<CountingView>> views;
  for (int i = 0; i < 12; ++i) {
    views.push_back(std::make_unique<CountingView>());
    doc.AddView(views.back().get());
  }
  doc.UpdateOtherViews(views[0].get(), 1);
  std::vector<int> updates;
  for (const auto& view : views) updates.push_back(view->updates);
  EXPECT_EQ(updates, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  doc.UpdateOtherViews(nullptr, 1);
  updates.clear();
  for (const auto& view : views) updates.push_back(view->updates);
  EXPECT_EQ(updates, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}));
  for (const auto& view : views) doc.RemoveView(view.get());
}

}  // namespace
