// The paint index is never stale: whatever changes what a record draws
// after the index was made (the project behind a text's codes, the line
// types, the libraries, the layers, the upright pin names, the character
// width, a cut of the list) makes the next paint through the index draw
// what the whole walk draws. Each case paints once, changes one thing so
// that a record off the view now reaches into it, and compares.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/sheet/sheet_header.h"
#include "paint_views.h"
#include "platform/gdi/gdi_constants.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"
#include "support/paint_fixture.h"
#include "support/recording_prompter.h"
#include "view/paint/screen_painter.h"

namespace {

using kvtest::PaintWay;
using kvtest::Record;
using kvtest::ViewedSheet;

constexpr int32_t kZoom = 5;
constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 240;
constexpr uint8_t kChangedLine = 6;

Record Text(uint8_t kind, int32_t x, int32_t y, const std::string& text, uint8_t layer = 0) {
  return kvtest::TextRecord({.kind = kind, .x = x, .y = y, .lineCount = 1, .font = kvtest::Font(6), .text = text},
                            {.pen = 0x0000C0, .layer = layer});
}

Record Symbol(const std::string& name, int32_t x, int32_t y) {
  kvtest::SymbolFields f{.x = x, .y = y, .name = name};
  return kvtest::SymbolRecord(f, {.pen = 0xC00000});
}

class PaintIndexRefresh : public ::testing::Test {
 protected:
  void TearDown() override {
    kv::ClearProjectForTesting();
    kv::ResetLibrariesForTesting();
  }

  // The sheet of the records, painted once through the index at zoom 5 from (0, 0).
  std::unique_ptr<ViewedSheet> PaintedOnce(std::vector<Record> records,
                                           const std::function<void(kvtest::SheetHeaderFields&)>& header = {}) {
    kvtest::SheetImage image;
    image.olePart = false;
    image.elements = std::move(records);
    if (header) header(image.header);
    auto sheet = std::make_unique<ViewedSheet>(sample.Write("Refresh.sch", image.build().take()), kWidth, kHeight);
    EXPECT_TRUE(sheet->loaded);
    before = sheet->Paint(PaintWay::kIndexed, kZoom, 0, 0);
    return sheet;
  }

  // After the change: the three ways agree, and the change shows.
  void ExpectRefreshed(ViewedSheet& sheet, const std::string& what) {
    kvtest::ExpectSamePicture(sheet, kZoom, 0, 0, what);
    EXPECT_FALSE(sheet.Paint(PaintWay::kIndexed, kZoom, 0, 0) == before) << what << " changed nothing on the view";
  }

  kvtest::SampleProjectFolder sample;
  kvtest::RecordingPrompter prompter;
  QImage before;
};

// A text left of the view, left-aligned: only a long expansion reaches in.
TEST_F(PaintIndexRefresh, TheProjectBehindTheCodesOfASheetIdText) {
  auto sheet = PaintedOnce({Text(kv::kElementSheetId, -2000, 600, "%p")});
  kv::g_projectName = std::string(60, 'P');
  ExpectRefreshed(*sheet, "a longer project name");
}

// The terminal's graphics hold a Sheet ID text "%s": the current entry's name.
TEST_F(PaintIndexRefresh, TheCurrentSheetBehindTheCodesOfASymbolsGraphics) {
  auto sheet = PaintedOnce({Symbol("X1", -1500, 300)});
  kv::g_groupEntries[0].assign(1, kv::CKavoDrw{});
  kv::g_groupEntries[0][0].name = std::string(50, 'S');
  kv::g_groupSizes[0] = 1;
  kv::g_currentGroup = 0;
  kv::g_currentSheet = 0;
  ExpectRefreshed(*sheet, "a current sheet with a long name");
}

// Below the view, but within the window of the clipped primitives.
TEST_F(PaintIndexRefresh, TheWidthOfALineType) {
  auto sheet = PaintedOnce({kvtest::LineRecord({.x1 = 0, .y1 = 2000, .x2 = 1500, .y2 = 2000, .lineType = kChangedLine},
                                               {.pen = 0x00C000})});
  kv::g_lineTypes[kChangedLine] = {.penStyle = kv::kPenSolid, .width = 7000, .name = "wide"};
  ExpectRefreshed(*sheet, "a line type made wide");
}

// A module's slot text "%gs": the name of the group it refers to.
TEST_F(PaintIndexRefresh, TheProjectBehindTheTextsOfAModule) {
  kvtest::SymbolFields f{.x = -2500, .y = 600, .name = "MOD1", .visibleSlots = 1};
  f.slotTexts[0] = "%gs";
  f.textSlots[0] = {.font = kvtest::Font(6), .x = -900, .y = 0, .box = kvtest::StaleBox()};
  auto sheet = PaintedOnce({kvtest::SymbolRecord(f, {.pen = 0xC00000})});
  kv::g_groupNames[0] = std::string(40, 'G');
  ExpectRefreshed(*sheet, "a longer group name");
}

TEST_F(PaintIndexRefresh, TheLibraries) {
  // A symbol of a second library whose filled circle grows when it is loaded again.
  kvtest::LibraryImage library = kvtest::PartLibrary();
  library.symbols[0].graphics.push_back(kvtest::CircleRecord({.x = 0, .y = 0, .radius = 2000, .style = 39}));
  const auto load = [&library] {
    ASSERT_TRUE(kvtest::LoadLibraryImage(library, 1));
    kv::g_config.setLibraryCount(2);
    kv::SortLibraryIndex();
  };
  load();
  auto sheet = PaintedOnce({Symbol("PART", -3000, 500)});
  library.symbols[0].graphics.back() = kvtest::CircleRecord({.x = 0, .y = 0, .radius = 4000, .style = 39});
  load();
  ExpectRefreshed(*sheet, "a library whose symbol grew");
}

// A record on a hidden layer draws nothing and stays out of the index
// until its layer is shown.
TEST_F(PaintIndexRefresh, TheLayersShown) {
  auto sheet = PaintedOnce({kvtest::RectangleRecord({.x1 = 100, .y1 = 100, .x2 = 900, .y2 = 700, .style = 24},
                                                    {.pen = 0xC00000, .fill = 0xC00000, .layer = 3})},
                           [](kvtest::SheetHeaderFields& header) { header.layerFlags[2] = 0; });
  sheet->document->Header().setLayerFlags(2, kv::kLayerVisible);
  ExpectRefreshed(*sheet, "a layer shown");
}

TEST_F(PaintIndexRefresh, TheUprightPinNames) {
  // Turned, the coil's pin names stand beside it; upright, they move by their width.
  kvtest::SymbolFields f{.x = 800, .y = 600, .name = "K1", .angle = 90};
  auto sheet = PaintedOnce({kvtest::SymbolRecord(f, {.pen = 0xC00000})});
  kv::g_projectHeader.setUprightPinNames(1);
  ExpectRefreshed(*sheet, "upright pin names");
  kv::g_projectHeader.setUprightPinNames(0);
}

TEST_F(PaintIndexRefresh, TheCharacterWidth) {
  auto sheet = PaintedOnce({Text(kv::kElementText, -6500, 600, std::string(12, 'M'))});
  kv::g_config.setCharWidthMode(2);
  kv::g_config.setCharWidthPercent(400);
  ExpectRefreshed(*sheet, "wider characters");
}

// A record of length 0 at the end: each paint asks, and Yes cuts it off.
TEST_F(PaintIndexRefresh, TheListCutAfterARecordOfLengthZero) {
  std::vector<Record> records = {kvtest::RectangleRecord({.x1 = 100, .y1 = 100, .x2 = 900, .y2 = 700, .style = 24},
                                                         {.pen = 0xC00000, .fill = 0x00C000})};
  Record empty = kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 1200, .y2 = 900});
  empty[4] = empty[5] = empty[6] = empty[7] = 0;
  records.push_back(empty);
  prompter.fallback = kv::PromptAnswer::No;
  auto sheet = PaintedOnce(records);
  const size_t asked = prompter.texts.size();
  kvtest::ExpectSamePicture(*sheet, kZoom, 0, 0, "a record of length 0 kept");
  EXPECT_EQ(prompter.texts.size(), asked + 3) << "each paint asks once";
  prompter.fallback = kv::PromptAnswer::Yes;
  before = sheet->Paint(PaintWay::kIndexed, kZoom, 0, 0);
  EXPECT_EQ(prompter.texts.back(), kv::kInvalidDisplayListQuestion);
  // The line of length 0 is gone from every paint after the cut.
  ExpectRefreshed(*sheet, "the list cut");
}

}  // namespace
