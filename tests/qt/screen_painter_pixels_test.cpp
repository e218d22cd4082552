// The screen painter drawing a small sheet through the QPainter device
// context into a QImage, pixels checked at chosen points.

#include <QImage>
#include <gtest/gtest.h>

#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/image_rows.h"
#include "support/paint_fixture.h"
#include "view/paint/screen_painter.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;

class ScreenPainterPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ResetLibrariesForTesting();
    image.fill(kWhite);
    view.transform.zoom = 10;
  }
  void TearDown() override {
    kv::ResetLibrariesForTesting();
    kv::ResetConfigDefaults();
  }

  void Paint(std::vector<kvtest::Record> records) {
    sheet.list = kvtest::ElementList(records);
    kv::QPainterDc dc(image);
    kv::DrawElements(0, SIZE_MAX, dc, view, symbol,
                     {.list = sheet.list, .usedLength = sheet.list.size(), .header = sheet.header, .frame = sheet.frame});
  }

  QImage image{200, 200, QImage::Format_RGB32};
  kvtest::PaintedSheet sheet;
  kv::ScreenState view;
  kv::CSymbol symbol;
};

TEST_F(ScreenPainterPixels, AFilledRectangleInItsLayerColourAndAHiddenOneNotAtAll) {
  sheet.header.setLayerColor(0, 0x00FF0000);  // blue
  sheet.header.setLayerFlags(1, 0);
  Paint({kvtest::RectangleRecord({.x1 = 100, .y1 = 100, .x2 = 500, .y2 = 400, .style = 24}, {.layer = 1}),
         kvtest::RectangleRecord({.x1 = 1000, .y1 = 1000, .x2 = 1500, .y2 = 1500, .style = 24},
                                 {.pen = 0x0000FF, .fill = 0x0000FF, .layer = 2})});
  // Device (10, 10) to (50, 40), both corners inside.
  EXPECT_EQ(image.pixel(10, 10), kBlue);
  EXPECT_EQ(image.pixel(30, 25), kBlue);
  EXPECT_EQ(image.pixel(50, 40), kBlue);
  EXPECT_EQ(image.pixel(51, 41), kWhite);
  EXPECT_EQ(image.pixel(120, 120), kWhite);
}

TEST_F(ScreenPainterPixels, AWireLeavesOutItsEndPixelAndASymbolDrawsItsGraphics) {
  kvtest::LibraryImage library;
  library.symbols.push_back({.name = "S", .graphics = {kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 0, .y2 = 300})}});
  ASSERT_TRUE(kvtest::LoadLibraryImage(library, 0));
  Paint({kvtest::LineRecord({.kind = kv::kElementWire, .x1 = 100, .y1 = 600, .x2 = 400, .y2 = 600},
                            {.pen = 0x000000FF}),
         kvtest::SymbolRecord({.x = 1500, .y = 1000, .name = "S", .angle = 90}, {.pen = 0x0000FF00})});
  EXPECT_EQ(image.pixel(10, 60), kRed);
  EXPECT_EQ(image.pixel(39, 60), kRed);
  EXPECT_EQ(image.pixel(40, 60), kWhite);
  // The symbol's vertical line turned by 90 degrees runs to the left of its origin.
  EXPECT_EQ(image.pixel(150, 100), kGreen);
  EXPECT_EQ(image.pixel(125, 100), kGreen);
  EXPECT_EQ(image.pixel(150, 110), kWhite);
}

TEST_F(ScreenPainterPixels, JunctionDotsAreRoundAndFillTheirWholeBox) {
  // At zoom 10 a radius of 50 at (1000, 1000) is RoundRect 95,95 to 106,106
  // with corners of 2r / z = 10; a radius of 15 at (1500, 1000) is the box
  // 148,98 to 152,102 with corners of 3.
  Paint({kvtest::JunctionRecord({.x = 1000, .y = 1000, .radius = 50}, {.pen = 0x000000, .fill = 0x0000FF}),
         kvtest::JunctionRecord({.x = 1500, .y = 1000, .radius = 15}, {.pen = 0x000000, .fill = 0x0000FF})});
  const char* const big[] = {"...#####...", "..#rrrrr#..", ".#rrrrrrr#.", "#rrrrrrrrr#", "#rrrrrrrrr#", "#rrrrrrrrr#",
                             "#rrrrrrrrr#", "#rrrrrrrrr#", ".#rrrrrrr#.", "..#rrrrr#..", "...#####..."};
  for (int y = 0; y < 11; ++y) EXPECT_EQ(kvqt::Row(image, 95 + y, 95, 106), big[y]) << "row " << y;
  const char* const small[] = {"..##..", ".#rr#.", ".#rr#.", "..##.."};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(kvqt::Row(image, 98 + y, 147, 153), small[y]) << "row " << y;
  EXPECT_EQ(kvqt::Row(image, 97, 147, 153), "......");
  EXPECT_EQ(kvqt::Row(image, 102, 147, 153), "......");
}

}  // namespace
