// The sheet view's paint through its index and in bands is the paint of
// the whole element list, pixel for pixel: the sample sheets, generated
// sheets and a sheet that puts elements on the borders of the bands and of
// the index's cells, turned and scaled symbols, texts that reach far from
// their anchors and lines wider than a cell, at several zooms and origins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "paint_views.h"
#include "platform/gdi/gdi_constants.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"
#include "support/paint_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::ExpectSamePicture;
using kvtest::Record;
using kvtest::ViewedSheet;

struct View {
  int32_t zoom;  // 0: the fit
  int32_t originX, originY;
};

const std::vector<View> kViews = {{0, 0, 0},       {1, 0, 0},        {1, 12000, 9000}, {2, 3000, 1500},
                                  {3, 5000, 2000}, {7, 1230, 980},   {13, 0, 4000},    {40, 0, 0}};

std::string Describe(const std::string& sheet, const View& v) {
  return sheet + " at zoom " + std::to_string(v.zoom) + " from (" + std::to_string(v.originX) + ", " +
         std::to_string(v.originY) + ")";
}

class PaintIdentity : public ::testing::Test {
 protected:
  void TearDown() override { kv::ResetLibrariesForTesting(); }

  void ExpectEveryView(const std::string& path, const std::string& name, int32_t width = 480, int32_t height = 360) {
    ViewedSheet sheet(path, width, height);
    ASSERT_TRUE(sheet.loaded) << name;
    EXPECT_TRUE(prompter.texts.empty()) << name << " asked " << prompter.texts.front();
    for (const View& v : kViews) ExpectSamePicture(sheet, v.zoom, v.originX, v.originY, Describe(name, v));
  }

  kvtest::SampleProjectFolder sample;
  kvtest::RecordingPrompter prompter;
};

TEST_F(PaintIdentity, TheSampleSheets) {
  for (const char* name : {"Sheet1.sch", "Sheet2.sch", "Sheet3.sch"}) ExpectEveryView(sample.file(name), name);
}

TEST_F(PaintIdentity, TheGeneratedLargeSheets) {
  ExpectEveryView(sample.Write("Large4k.sch", kvsample::LargeSheetBytes(4000)), "4,000 elements");
  // An odd size: the bands are not all of one height.
  ExpectEveryView(sample.Write("Large20k.sch", kvsample::LargeSheetBytes(20000)), "20,000 elements", 517, 389);
}

TEST_F(PaintIdentity, TheGeneratedSheetOfThePainterTests) {
  kv::ResetLibrariesForTesting();
  ASSERT_TRUE(kvtest::LoadLibraryImage(kvtest::PartLibrary(), 0));
  kv::g_config.setLibraryCount(1);
  kv::SortLibraryIndex();
  kvtest::SheetImage image;
  image.olePart = false;
  image.elements = kvtest::GeneratedSheetRecords(6000, 11);
  ExpectEveryView(sample.Write("Generated.sch", image.build().take()), "the painter tests' sheet");
}

// ---- Elements on the borders, turned, far-reaching, wide ----

constexpr int32_t kCell = 700;
constexpr int32_t kZoom = 7;
constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 360;
constexpr uint8_t kWideLine = 5;  // made wider than a cell and a band below
constexpr uint8_t kDashedLine = 1;

kv::LogFont Font(int32_t height, int32_t escapement = 0) {
  kv::LogFont font = kvtest::Font(height);
  font.lfEscapement = escapement;
  font.lfOrientation = escapement;
  return font;
}

Record Symbol(const std::string& name, int32_t x, int32_t y, int16_t angle, int16_t scale, uint8_t mirror) {
  kvtest::SymbolFields f{.x = x, .y = y, .name = name, .angle = angle, .scale = scale, .flags = mirror};
  f.slotTexts[0] = "-" + name + "-" + std::to_string(x);
  f.visibleSlots = 1;
  f.textSlots[0] = {.font = Font(4), .x = -300, .y = -200, .box = kvtest::StaleBox(), .alignment = 2};
  return kvtest::SymbolRecord(f, {.pen = 0xC00000});
}

Record Text(int32_t x, int32_t y, const std::string& text, int32_t height, int32_t escapement, uint8_t alignment) {
  return kvtest::TextRecord(
      {.x = x, .y = y, .alignment = alignment, .lineCount = 1, .font = Font(height, escapement), .text = text});
}

std::vector<Record> EdgeRecords() {
  std::vector<Record> r;
  // A short wire on every pixel row of the view at zoom 7: each band border has some.
  for (int32_t row = 0; row < kHeight; ++row) {
    const int32_t x = 50 + (row * 83) % 3000;
    r.push_back(kvtest::LineRecord({.kind = kv::kElementWire, .x1 = x, .y1 = row * kZoom, .x2 = x + 150, .y2 = row * kZoom},
                                   {.pen = 0x0000C0}));
  }
  // On the corners of the index's cells and a unit beside them.
  for (int32_t k = 0; k <= 5; ++k) {
    for (int32_t j = 0; j <= 3; ++j) {
      const int32_t x = k * kCell, y = j * kCell;
      r.push_back(kvtest::JunctionRecord({.x = x, .y = y, .radius = 30}, {.pen = 0x00C000, .fill = 0x00C000}));
      r.push_back(kvtest::CircleRecord({.x = x + 1, .y = y - 1, .radius = 120}, {.pen = 0x808000}));
      r.push_back(Text(x, y, "Edge " + std::to_string(k) + "," + std::to_string(j), 3 + j, (k * 450) % 3600,
                       static_cast<uint8_t>(k % 3 + (j % 2) * 6)));
      // Turned 45 degrees (and at other free angles), scaled, mirrored.
      r.push_back(Symbol(j % 2 ? "M1" : "K1", x, y + kCell / 2, static_cast<int16_t>(45 + 90 * j + 15 * (k % 2)),
                         static_cast<int16_t>(k % 2 ? 1500 : 700), static_cast<uint8_t>(k % 4)));
    }
  }
  // Lines wider than a cell and a band whose middle lies outside the view.
  r.push_back(kvtest::LineRecord({.x1 = 0, .y1 = -2000, .x2 = 3000, .y2 = -2000, .lineType = kWideLine}));
  r.push_back(kvtest::LineRecord({.x1 = kWidth * kZoom + 1800, .y1 = 0, .x2 = kWidth * kZoom + 1800, .y2 = 2500,
                                  .lineType = kWideLine},
                                 {.pen = 0x00C0C0}));
  r.push_back(kvtest::LineRecord({.x1 = -9000, .y1 = 9000, .x2 = -1000, .y2 = 1000, .lineType = kWideLine},
                                 {.pen = 0xC000C0}));
  r.push_back(kvtest::LineRecord({.x1 = 100, .y1 = 2400, .x2 = 3300, .y2 = 100, .lineType = kDashedLine}));
  // Texts that reach far from their anchors: long, turned, aligned away,
  // of many lines.
  const std::string long70(70, 'W');
  r.push_back(Text(-6000, 1000, long70, 5, 0, 0));
  r.push_back(Text(kWidth * kZoom + 5000, 1500, long70, 5, 0, 2));
  r.push_back(Text(1200, kHeight * kZoom + 3000, long70, 4, 900, 0));
  r.push_back(Text(-2500, -2500, long70, 4, 3150, 0));
  std::string lines;
  for (int i = 0; i < 12; ++i) lines += "line " + std::to_string(i) + (i < 11 ? "\n" : "");
  r.push_back(Text(2000, -1500, lines, 6, 0, 6));
  r.push_back(Text(-1800, 600, lines, 6, 2700, 0));
  // Symbols whose middle lies outside the view.
  r.push_back(Symbol("M1", -700, 1200, 45, 2000, 0));
  r.push_back(Symbol("MOD1", kWidth * kZoom + 900, 900, 30, 1500, 1));
  // A hatched polygon and an arc reaching in.
  r.push_back(kvtest::PolygonRecord({.corners = {{-500, 2000}, {900, 2600}, {400, 3300}},
                                     .hatches = {{{-900, 2200}, {700, 2900}}},
                                     .style = 45},
                                    {.pen = 0x404040, .fill = 0x0000FF}));
  r.push_back(kvtest::ArcRecord({.x = 1700, .y = -1200, .radius = 1800, .startX = 3500, .endX = -100, .startY = -1200,
                                 .endY = -1200}));
  return r;
}

TEST_F(PaintIdentity, ElementsOnBandAndCellBordersTurnedFarReachingAndWide) {
  const kv::LineType savedWide = kv::g_lineTypes[kWideLine];
  kv::g_lineTypes[kWideLine] = {.penStyle = kv::kPenSolid, .width = 5000, .name = "wide"};
  kv::g_lineTypes[kDashedLine].width = 3000;  // dashed: drawn one pixel wide whatever its width
  kvtest::SheetImage image;
  image.olePart = false;
  image.elements = EdgeRecords();
  ViewedSheet sheet(sample.Write("Edges.sch", image.build().take()), kWidth, kHeight);
  ASSERT_TRUE(sheet.loaded);
  sheet.Options().cellUnits = kCell;
  ExpectSamePicture(sheet, kZoom, 0, 0, "the designed view");
  for (const View& v : kViews) ExpectSamePicture(sheet, v.zoom, v.originX, v.originY, Describe("the edge sheet", v));
  EXPECT_EQ(sheet.view->Core().ElementPaint().index().cellUnits(), kCell);
  kv::g_lineTypes[kWideLine] = savedWide;
}

}  // namespace

namespace {

// A scroll moves the pixels and paints only the strip it uncovers; through
// the index and in bands each step shows what it shows with the whole walk.
TEST_F(PaintIdentity, AScrolledViewShowsWhatItShowsWithTheWholeWalk) {
  ViewedSheet sheet(sample.Write("Large4k.sch", kvsample::LargeSheetBytes(4000)), 480, 360);
  ASSERT_TRUE(sheet.loaded);
  const auto scrolled = [&sheet](kvtest::PaintWay way) {
    std::vector<QImage> steps;
    sheet.Paint(way, 2, 6000, 4000);
    for (const uint32_t code : {kv::SB_LINEDOWN, kv::SB_PAGEDOWN, kv::SB_LINEUP}) {
      sheet.view->Core().OnVScroll(code, 0);
      sheet.view->Paint();
      steps.push_back(sheet.view->Image().copy());
      sheet.view->Core().OnHScroll(code, 0);
      sheet.view->Paint();
      steps.push_back(sheet.view->Image().copy());
    }
    return steps;
  };
  const std::vector<QImage> whole = scrolled(kvtest::PaintWay::kWholeList);
  for (const kvtest::PaintWay way : {kvtest::PaintWay::kIndexed, kvtest::PaintWay::kBanded}) {
    const std::vector<QImage> steps = scrolled(way);
    ASSERT_EQ(steps.size(), whole.size());
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_TRUE(steps[i] == whole[i]) << "step " << i << ", way " << static_cast<int>(way) << ": "
                                        << kvtest::Difference(steps[i], whole[i]);
    }
  }
}

}  // namespace
