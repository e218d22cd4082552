// The QPainter device context drawing into a QImage, pixels checked at
// chosen points.

#include "platform/qt/qpainter_dc.h"

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/shape_reach.h"
#include "platform/gdi/text_placement.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/font_realizer.h"
#include "qt/face_tables.h"
#include "qt/image_rows.h"
#include "support/temp_dir.h"

namespace {

using kv::QPainterDc;

using kvqt::Canvas;
using kvqt::Column;
using kvqt::InkBox;
using kvqt::kBlack;
using kvqt::kRed;
using kvqt::kWhite;
using kvqt::Row;

kv::LogFont Font(const char* face, int32_t height) {
  kv::LogFont font;
  kv::InitLogFont(font, face, height);
  return font;
}

struct DashRow {
  int32_t style;
  std::string runs;
};

TEST(QPainterDc, DashedLinesShowTheRunsAndLeaveOutTheEnd) {
  const DashRow rows[] = {
      {kv::kPenDash, std::string(18, '#') + std::string(6, '.') + std::string(18, '#') + "......##."},
      {kv::kPenDot, "###...###...###...###...###...###...###...###...##."},
      {kv::kPenDashDot, "#########......###......#########......###......##."},
      {kv::kPenDashDotDot, "#########...###...###...#########...###...###...##."},
  };
  for (const DashRow& row : rows) {
    QImage image = Canvas(60, 3);
    {
      QPainterDc dc(image);
      dc.SetBkMode(kv::kBkTransparent);
      dc.SelectObject(dc.CreatePen(row.style, 0, 0));
      dc.MoveTo(0, 1);
      dc.LineTo(50, 1);
    }
    EXPECT_EQ(Row(image, 1, 0, 51), row.runs) << "style " << row.style;
  }
}

TEST(QPainterDc, OpaqueModeFillsTheDashGapsWithTheBackground) {
  QImage image = Canvas(40, 3);
  {
    QPainterDc dc(image);
    dc.SetBkColor(kv::RgbColor(255, 0, 0));
    dc.SelectObject(dc.CreatePen(kv::kPenDot, 0, 0x02000000));
    dc.MoveTo(12, 1);  // drawn right to left, the pattern starts at the start
    dc.LineTo(0, 1);
  }
  EXPECT_EQ(Row(image, 1, 0, 14), ".rrr###rrr###.");
}

TEST(QPainterDc, ARectangleLeavesOutItsRightAndBottomEdges) {
  QImage image = Canvas(30, 20);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.Rectangle(10, 5, 20, 12);
  }
  EXPECT_EQ(Row(image, 5, 8, 22), "..##########..");
  EXPECT_EQ(Row(image, 8, 8, 22), "..#rrrrrrrr#..");
  EXPECT_EQ(Row(image, 11, 8, 22), "..##########..");
  EXPECT_EQ(Row(image, 12, 8, 22), "..............");
  EXPECT_EQ(Column(image, 19, 3, 14), "..#######..");
}

TEST(QPainterDc, ARectangleWithTheNullPenIsFilledOnePixelSmaller) {
  QImage image = Canvas(30, 20);
  {
    QPainterDc dc(image);
    dc.SelectStockObject(kv::kStockNullPen);
    dc.SelectStockObject(kv::kStockBlackBrush);
    dc.Rectangle(10, 5, 20, 12);
  }
  EXPECT_EQ(Row(image, 5, 8, 22), "..#########...");
  EXPECT_EQ(Row(image, 10, 8, 22), "..#########...");
  EXPECT_EQ(Row(image, 11, 8, 22), "..............");
}

TEST(QPainterDc, LinesLeaveOutTheirEndPixelInEitherDirection) {
  QImage image = Canvas(20, 12);
  {
    QPainterDc dc(image);
    dc.MoveTo(2, 1);
    dc.LineTo(8, 1);
    dc.MoveTo(8, 3);
    dc.LineTo(2, 3);
    dc.MoveTo(10, 10);
    dc.LineTo(10, 4);
    dc.MoveTo(15, 5);
    dc.LineTo(15, 5);  // nothing
  }
  EXPECT_EQ(Row(image, 1, 0, 10), "..######..");
  EXPECT_EQ(Row(image, 3, 0, 10), "...######.");
  EXPECT_EQ(Column(image, 10, 3, 12), "..######.");
  EXPECT_EQ(image.pixel(15, 5), kWhite);
}

TEST(QPainterDc, NotDrawnTwiceRestoresThePixels) {
  QImage image(64, 64, QImage::Format_RGB32);
  std::mt19937 random(7);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFF));
  }
  const QImage before = image.copy();
  auto feedback = [&] {
    QPainterDc dc(image);
    dc.SetROP2(kv::kRop2Not);
    dc.SelectStockObject(kv::kStockNullBrush);
    dc.SelectObject(dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(0, 0, 255)));
    dc.Rectangle(5, 6, 40, 30);  // the zoom rectangle
    dc.MoveTo(0, 20);            // the crosshair
    dc.LineTo(1600, 20);
    dc.MoveTo(33, 0);
    dc.LineTo(33, 1600);
    dc.MoveTo(60, 2);
    dc.LineTo(3, 61);
    dc.Rectangle(50, 50, 51, 60);  // one pixel wide
  };
  feedback();
  EXPECT_EQ(image.pixel(5, 6), ~before.pixel(5, 6) | 0xFF000000u);
  EXPECT_EQ(image.pixel(39, 29), ~before.pixel(39, 29) | 0xFF000000u);
  EXPECT_EQ(image.pixel(40, 29), before.pixel(40, 29));
  EXPECT_EQ(image.pixel(33, 20), before.pixel(33, 20));  // crossed twice
  EXPECT_EQ(image.pixel(50, 55), ~before.pixel(50, 55) | 0xFF000000u);
  feedback();
  EXPECT_EQ(image, before);
}

TEST(QPainterDc, EveryRop2CombinesPenAndDestination) {
  QImage image = Canvas(20, 1, 0xFF336699);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(0xF0, 0x0F, 0xFF)));
    for (int32_t rop = kv::kRop2Black; rop <= kv::kRop2White; ++rop) {
      dc.SetROP2(rop);
      dc.MoveTo(rop, 0);
      dc.LineTo(rop + 1, 0);
    }
  }
  EXPECT_EQ(image.pixel(kv::kRop2Black, 0), 0xFF000000u);
  EXPECT_EQ(image.pixel(kv::kRop2XorPen, 0), 0xFF000000u | (0x336699 ^ 0xF00FFF));
  EXPECT_EQ(image.pixel(kv::kRop2Nop, 0), 0xFF336699u);
  EXPECT_EQ(image.pixel(kv::kRop2CopyPen, 0), 0xFFF00FFFu);
  EXPECT_EQ(image.pixel(kv::kRop2MergePen, 0), 0xFF000000u | (0x336699 | 0xF00FFF));
  EXPECT_EQ(image.pixel(kv::kRop2White, 0), 0xFFFFFFFFu);
}

TEST(QPainterDc, HatchesAreAlignedToTheDeviceAndTheirGapsFollowTheBackgroundMode) {
  QImage image = Canvas(40, 20);
  {
    QPainterDc dc(image);
    dc.SelectStockObject(kv::kStockNullPen);
    dc.SelectObject(dc.CreateHatchBrush(kv::kHatchBDiagonal, 0));
    dc.SetBkMode(kv::kBkTransparent);
    dc.Rectangle(3, 2, 19, 18);
    dc.SetBkMode(kv::kBkOpaque);
    dc.SetBkColor(kv::RgbColor(255, 0, 0));
    dc.Rectangle(21, 2, 39, 18);
  }
  for (int y = 2; y < 17; ++y) {
    for (int x = 3; x < 18; ++x) {
      EXPECT_EQ(image.pixel(x, y), (x + y) % 8 == 7 ? kBlack : kWhite) << x << "," << y;
    }
    for (int x = 21; x < 38; ++x) {
      EXPECT_EQ(image.pixel(x, y), (x + y) % 8 == 7 ? kBlack : kRed) << x << "," << y;
    }
  }
}

TEST(QPainterDc, EveryHatchIsAnEightPixelPatternOnTheDeviceGrid) {
  struct HatchRow {
    int32_t hatch;
    bool (*inked)(int x, int y);
  };
  const HatchRow rows[] = {
      {kv::kHatchHorizontal, [](int, int y) { return (y & 7) == 3; }},
      {kv::kHatchVertical, [](int x, int) { return (x & 7) == 4; }},
      {kv::kHatchFDiagonal, [](int x, int y) { return ((x - y) & 7) == 0; }},
      {kv::kHatchBDiagonal, [](int x, int y) { return ((x + y) & 7) == 7; }},
      {kv::kHatchCross, [](int x, int y) { return (y & 7) == 3 || (x & 7) == 4; }},
      {kv::kHatchDiagCross, [](int x, int y) { return ((x - y) & 7) == 0 || ((x + y) & 7) == 7; }},
  };
  for (const HatchRow& row : rows) {
    QImage image = Canvas(30, 30);
    {
      QPainterDc dc(image);
      dc.SetBkMode(kv::kBkTransparent);
      dc.SelectStockObject(kv::kStockNullPen);
      dc.SelectObject(dc.CreateHatchBrush(row.hatch, 0));
      dc.Rectangle(5, 3, 28, 29);  // anywhere: the pattern stays on the device grid
    }
    int wrong = 0;
    for (int y = 3; y < 28; ++y) {
      for (int x = 5; x < 27; ++x) wrong += (image.pixel(x, y) == kBlack) != row.inked(x, y);
    }
    EXPECT_EQ(wrong, 0) << "hatch " << row.hatch;
  }
}

TEST(QPainterDc, ClippingCutsShapesAndRectVisibleAgrees) {
  QImage image = Canvas(40, 10);
  {
    QPainterDc dc(image);
    dc.IntersectClipRect(10, 0, 20, 10);
    EXPECT_FALSE(dc.RectVisible({20, 0, 30, 10}));
    EXPECT_TRUE(dc.RectVisible({19, 0, 30, 10}));
    dc.MoveTo(0, 5);
    dc.LineTo(40, 5);
    dc.SelectStockObject(kv::kStockBlackBrush);
    dc.SelectStockObject(kv::kStockNullPen);
    dc.Rectangle(0, 7, 40, 9);
  }
  EXPECT_EQ(Row(image, 5, 8, 22), "..##########..");
  EXPECT_EQ(Row(image, 7, 8, 22), "..##########..");
}

TEST(QPainterDc, TheOwnersRegionClipsToo) {
  QImage image = Canvas(40, 4);
  {
    QPainterDc dc(image);
    const kv::Rect parts[] = {{2, 0, 6, 4}, {30, 0, 33, 4}};
    dc.SetVisibleRegion(kv::ClipRegion::FromRects(parts));
    dc.MoveTo(0, 1);
    dc.LineTo(40, 1);
    dc.SelectStockObject(kv::kStockBlackBrush);
    dc.PatBlt(0, 2, 40, 1, kv::kPatCopy);
  }
  const std::string expected = "..####" + std::string(24, '.') + "###.......";
  EXPECT_EQ(Row(image, 1, 0, 40), expected);
  EXPECT_EQ(Row(image, 2, 0, 40), expected);
  EXPECT_EQ(Row(image, 0, 0, 40), std::string(40, '.'));
}

TEST(QPainterDc, AnEmptyClipDrawsNothing) {
  QImage image = Canvas(40, 40);
  {
    QPainterDc dc(image);
    dc.IntersectClipRect(10, 10, 20, 20);
    dc.IntersectClipRect(30, 30, 35, 35);
    EXPECT_TRUE(dc.clip().IsEmpty());
    dc.SelectStockObject(kv::kStockBlackBrush);
    dc.Ellipse(0, 0, 40, 40);
    dc.MoveTo(0, 0);
    dc.LineTo(40, 40);
    dc.SelectObject(dc.CreateFontIndirect(Font("Arial", 20)));
    dc.TextOut(0, 0, "W");
  }
  EXPECT_TRUE(InkBox(image).isNull());
}

// What a one-pixel pen must leave by the definition of its lines: every
// pixel of each whole trace that lies in the clip, the dash gaps in red when
// opaque, black ink copied or XORed onto white.
QImage TracedWhole(std::span<const kv::Point> points, bool closed, int32_t style, bool opaque, bool xorPen,
                   const kv::ClipRegion& clip, int width, int height) {
  QImage image = Canvas(width, height);
  kv::DashCursor dash(kv::DashRuns(style));
  auto plot = [&](int32_t x, int32_t y, bool on) {
    if (!clip.Contains({x, y}) || (!on && !opaque)) return;
    const QRgb ink = on ? kBlack : kRed;
    image.setPixel(x, y, xorPen ? 0xFF000000u | ((image.pixel(x, y) ^ ink) & 0xFFFFFF) : ink);
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) kv::TraceCosmeticLine(points[i], points[i + 1], dash, plot);
  if (closed) kv::TraceCosmeticLine(points.back(), points.front(), dash, plot);
  return image;
}

TEST(QPainterDc, OnePixelLinesReachingFarBeyondTheImageLeaveTheirWholeTracesPixels) {
  constexpr int kWidth = 64, kHeight = 48;
  const kv::Rect parts[] = {{0, 0, 64, 20}, {10, 30, 50, 47}};
  const kv::ClipRegion clip = kv::ClipRegion::FromRects(parts);
  std::mt19937 random(18);
  std::uniform_int_distribution<int32_t> far(-3000, 3000), near(0, 63);
  int mismatches = 0;
  for (int i = 0; i < 400; ++i) {
    std::vector<kv::Point> points;
    for (int k = 0; k < 5; ++k) points.push_back(k % 2 == 0 ? kv::Point{near(random), near(random)}
                                                             : kv::Point{far(random), far(random)});
    const int32_t style = i % 5;
    const bool closed = i % 2 == 1, opaque = i % 3 == 0, xorPen = i % 7 == 0;
    QImage image = Canvas(kWidth, kHeight);
    {
      QPainterDc dc(image);
      dc.SetVisibleRegion(clip);
      dc.SetBkMode(opaque ? kv::kBkOpaque : kv::kBkTransparent);
      dc.SetBkColor(kv::RgbColor(255, 0, 0));
      if (xorPen) dc.SetROP2(kv::kRop2XorPen);
      dc.SelectObject(dc.CreatePen(style, 0, 0));
      dc.SelectStockObject(kv::kStockNullBrush);
      if (closed) {
        dc.Polygon(points);
      } else {
        dc.Polyline(points);
      }
    }
    mismatches += image != TracedWhole(points, closed, style, opaque, xorPen, clip, kWidth, kHeight);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(QPainterDc, ARectangleWhoseCornersLieNearTheEndsOfTheRangeIsOutlinedAndFilledWhereItShows) {
  QImage image = Canvas(20, 10);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.Rectangle(4, 2, INT32_MAX, INT32_MAX);
    dc.SelectStockObject(kv::kStockNullPen);
    dc.Rectangle(INT32_MIN, 7, 3, INT32_MAX);
  }
  EXPECT_EQ(Row(image, 1, 0, 20), std::string(20, '.'));
  EXPECT_EQ(Row(image, 2, 0, 20), "....################");
  EXPECT_EQ(Row(image, 5, 0, 20), "....#rrrrrrrrrrrrrrr");
  EXPECT_EQ(Row(image, 8, 0, 20), "rr..#rrrrrrrrrrrrrrr");  // without a pen one pixel narrower
}

// Pixels of `image` inside `area`, the rest white.
QImage Inside(const QImage& image, const kv::Rect& area) {
  QImage kept = Canvas(image.width(), image.height());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) kept.setPixel(x, y, image.pixel(x, y));
  }
  return kept;
}

TEST(QPainterDc, HugeCurvedShapesShowInASmallClipWhatTheyShowWhenDrawnWhole) {
  constexpr int kSide = 300;
  enum Shape { kEllipse, kRoundRect, kArc };
  // Outlines running through the image near x = 150, their insides to the
  // left; the smaller box has a rounded corner in the image.
  const kv::Rect boxes[] = {{-39850, -19850, 151, 20151}, {-1000, -1000, 151, 151}};
  // Clips deep inside, inside a rounded corner, beyond the outline, across it.
  const kv::Rect clips[] = {{10, 100, 60, 200}, {40, 20, 60, 40}, {200, 50, 300, 250}, {140, 140, 160, 160}};
  struct Pen {
    int32_t style, width;
  };
  const Pen pens[] = {{kv::kPenSolid, 0}, {kv::kPenDash, 0}, {kv::kPenSolid, 10}, {kv::kPenNull, 0}};
  const kv::Size corner{400, 300};
  int reaches[3] = {};
  for (const Shape shape : {kEllipse, kRoundRect, kArc}) {
    for (const kv::Rect& box : boxes) {
      for (const kv::Rect& clip : clips) {
        for (const Pen& pen : pens) {
          const int32_t width = std::max(pen.width, 1);
          ++reaches[static_cast<int>(shape == kRoundRect ? kv::RoundRectReach(box, corner, clip, width)
                                                         : kv::EllipseReach(box, clip, width))];
          for (const int32_t rop : {kv::kRop2CopyPen, kv::kRop2XorPen, kv::kRop2Not}) {
            for (const int brush : {0, 1, 2}) {
              auto draw = [&](QImage& image, const kv::Rect& visible) {
                QPainterDc dc(image);
                dc.SetVisibleRegion(kv::ClipRegion(visible));
                dc.SetROP2(rop);
                dc.SetBkColor(kv::RgbColor(0, 0, 255));
                dc.SelectObject(pen.style == kv::kPenNull
                                    ? dc.GetStockObject(kv::kStockNullPen)
                                    : dc.CreatePen(pen.style, pen.width, kv::RgbColor(0, 128, 0)));
                dc.SelectObject(brush == 0   ? dc.GetStockObject(kv::kStockNullBrush)
                                : brush == 1 ? dc.CreateSolidBrush(kv::RgbColor(255, 0, 0))
                                             : dc.CreateHatchBrush(kv::kHatchBDiagonal, kv::RgbColor(255, 0, 0)));
                if (shape == kEllipse) dc.Ellipse(box.left, box.top, box.right, box.bottom);
                if (shape == kRoundRect) dc.RoundRect(box.left, box.top, box.right, box.bottom, corner.cx, corner.cy);
                if (shape == kArc) dc.Arc(box.left, box.top, box.right, box.bottom, 200, -100, 200, 100);
              };
              QImage whole = Canvas(kSide, kSide), clipped = Canvas(kSide, kSide);
              draw(whole, {0, 0, kSide, kSide});
              draw(clipped, clip);
              ASSERT_EQ(clipped, Inside(whole, clip))
                  << "shape " << shape << " box " << box.left << " clip " << clip.left << "," << clip.top << " pen "
                  << pen.style << "/" << pen.width << " rop " << rop << " brush " << brush;
            }
          }
        }
      }
    }
  }
  // Each case came up: outside, all around, crossing.
  EXPECT_GT(reaches[0], 0);
  EXPECT_GT(reaches[1], 0);
  EXPECT_GT(reaches[2], 0);
}

TEST(QPainterDc, AnEllipseAllAroundTheImageFillsItAndOneBesideItDrawsNothing) {
  QImage image = Canvas(40, 30);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    dc.SelectStockObject(kv::kStockBlackBrush);
    dc.Ellipse(-2000000000, 31, 2000000000, 2000000000);  // its top lies just below the image
  }
  for (int y = 0; y < 30; ++y) EXPECT_EQ(Row(image, y, 0, 40), std::string(40, 'r')) << y;
}

TEST(QPainterDc, ArcsRunCounterClockwiseFromStartToEnd) {
  QImage image = Canvas(60, 60);
  {
    QPainterDc dc(image);
    dc.Arc(10, 10, 51, 51, 50, 30, 30, 10);  // from 3 o'clock up to 12 o'clock
  }
  const QRect ink = InkBox(image);
  EXPECT_GE(ink.left(), 29);
  EXPECT_LE(ink.bottom(), 31);
  EXPECT_EQ(ink.right(), 50);
  EXPECT_EQ(ink.top(), 10);
  QImage whole = Canvas(60, 60);
  {
    QPainterDc dc(whole);
    dc.Arc(10, 10, 51, 51, 50, 30, 50, 30);  // equal rays: the whole circle
  }
  EXPECT_EQ(InkBox(whole), QRect(QPoint(10, 10), QPoint(50, 50)));
}

TEST(QPainterDc, SetPixelIgnoresTheRop2) {
  QImage image = Canvas(4, 4);
  {
    QPainterDc dc(image);
    dc.SetROP2(kv::kRop2Not);
    dc.SetPixelV(1, 1, 0x020000FF);
    dc.IntersectClipRect(0, 0, 2, 2);
    dc.SetPixelV(3, 3, 0);
  }
  EXPECT_EQ(image.pixel(1, 1), kRed);
  EXPECT_EQ(image.pixel(3, 3), kWhite);
}

TEST(QPainterDc, WideSolidPensHaveRoundCaps) {
  QImage image = Canvas(40, 20);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreatePen(kv::kPenDash, 9, 0));  // wide: drawn solid
    dc.MoveTo(10, 10);
    dc.LineTo(30, 10);
  }
  EXPECT_EQ(Row(image, 10, 7, 34).find('.'), std::string::npos);  // no dashes, caps past both ends
  EXPECT_EQ(image.pixel(3, 10), kWhite);
  EXPECT_EQ(image.pixel(6, 6), kWhite);                           // the cap's corner is round
  EXPECT_EQ(image.pixel(20, 6), kBlack);
}

TEST(QPainterDc, FontsTakeTheirCellFromTheWindowsMetrics) {
  QImage image = Canvas(10, 10);
  QPainterDc dc(image);
  // Arial is Liberation Sans: 2048 units, win ascent 1854, win descent 434.
  dc.SelectObject(dc.CreateFontIndirect(Font("Arial", -100)));
  kv::TextMetrics em = dc.GetTextMetrics();
  EXPECT_EQ(em.tmAscent, 91);
  EXPECT_EQ(em.tmDescent, 21);
  EXPECT_EQ(em.tmHeight, 112);
  EXPECT_EQ(em.tmInternalLeading, 12);
  dc.SelectObject(dc.CreateFontIndirect(Font("Arial", 100)));  // a cell of 100: em 90
  kv::TextMetrics cell = dc.GetTextMetrics();
  EXPECT_EQ(cell.tmAscent, 81);
  EXPECT_EQ(cell.tmDescent, 19);
  EXPECT_EQ(cell.tmHeight, 100);
  EXPECT_EQ(dc.GetTextExtentPoint32("AV").cy, 100);
  // No kerning: a pair measures as its parts.
  EXPECT_EQ(dc.GetTextExtentPoint32("AV").cx, dc.GetTextExtentPoint32("A").cx + dc.GetTextExtentPoint32("V").cx);
}

TEST(QPainterDc, TheWidthOfAFontIsTheWeightedAverageOfItsLowercaseLetters) {
  // Liberation Sans stores the average of all its glyphs (1208 per 2048);
  // the width a LOGFONT asks for is the old weighted average of a-z and the
  // space, which the face's own advances give as about 904.
  const kvqt::FaceTables face = kvqt::ReadFaceTables(QStringLiteral("Arial"));
  EXPECT_NEAR(face.lowercaseAverage, 904, 4);
  EXPECT_EQ(face.storedAverage, 1208);
  QImage image = Canvas(10, 10);
  QPainterDc dc(image);
  dc.SelectObject(dc.CreateFontIndirect(Font("Arial", -40)));
  const int32_t natural = dc.GetTextMetrics().tmAveCharWidth;
  EXPECT_EQ(natural, std::lround(face.lowercaseAverage * 40.0 / face.unitsPerEm));  // 18 at em 40
  const double naturalExtent = dc.GetTextExtentPoint32("nnnnnnnnnn").cx;
  for (const int32_t width : {9, 20, 36}) {
    kv::LogFont stretched = Font("Arial", -40);
    stretched.lfWidth = width;
    dc.SelectObject(dc.CreateFontIndirect(stretched));
    EXPECT_EQ(dc.GetTextMetrics().tmAveCharWidth, width);
    const double ratio = dc.GetTextExtentPoint32("nnnnnnnnnn").cx / naturalExtent;
    const double expected = width / (face.lowercaseAverage * 40.0 / face.unitsPerEm);
    EXPECT_NEAR(ratio, expected, 0.02 * expected) << "lfWidth " << width;
  }
}

TEST(QPainterDc, ADrawnTextAdvancesAsItsMeasuredExtent) {
  // One more H moves the ink's right end by the H's measured width, plain and
  // stretched: the text a box is measured with is the text that is drawn.
  for (const int32_t width : {0, 13, 40}) {
    kv::LogFont font = Font("Arial", -40);
    font.lfWidth = width;
    int32_t extent = 0;
    int right[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
      QImage image = Canvas(400, 60);
      QPainterDc dc(image);
      dc.SelectObject(dc.CreateFontIndirect(font));
      dc.SetBkMode(kv::kBkTransparent);
      dc.TextOut(10, 5, std::string(4 + n, 'H'));
      extent = dc.GetTextExtentPoint32("H").cx;
      right[n] = InkBox(image).right();
    }
    EXPECT_NEAR(right[1] - right[0], extent, 1) << "lfWidth " << width;
  }
}

TEST(QPainterDc, ATurnedTextRunsAlongItsEscapement) {
  QImage flat = Canvas(200, 120);
  QImage turned = Canvas(200, 120);
  for (QImage* image : {&flat, &turned}) {
    QPainterDc dc(*image);
    kv::LogFont font = Font("Arial", -20);
    font.lfEscapement = image == &turned ? 900 : 0;
    dc.SelectObject(dc.CreateFontIndirect(font));
    dc.SetBkMode(kv::kBkTransparent);
    dc.SetTextAlign(kv::kTaLeft | kv::kTaBaseline);
    dc.TextOut(60, 100, "HHHHHH");
  }
  const QRect along = InkBox(flat);
  EXPECT_GT(along.width(), 3 * along.height());
  EXPECT_GE(along.left(), 60);
  EXPECT_LE(along.bottom(), 100);
  const QRect up = InkBox(turned);
  EXPECT_GT(up.height(), 3 * up.width());  // it runs up the page from the anchor
  EXPECT_LE(up.bottom(), 100);
  EXPECT_LE(up.right(), 60);  // the glyphs' tops face left
  EXPECT_NEAR(up.height(), along.width(), 2);
}

// Texts on an image are written from pixels kept per font, turn and text
// (or drawn from kept glyph runs); they are the pixels QPainter::drawText
// draws in the same font, placed and turned the same, drawn once or again,
// in a clip or not.
TEST(QPainterDc, KeptTextPixelsAreWhatDrawTextDraws) {
  std::string every;
  for (int c = 0x20; c <= 0xFF; ++c) {
    if (c != 0x7F && c != 0xAD) every += static_cast<char>(c);
  }
  std::vector<kv::LogFont> fonts = {Font("Arial", -20), Font("Arial", 13), Font("Times New Roman", -17),
                                    Font("Courier New", 24), Font("", -11), Font("Arial", 1), Font("Arial", -2)};
  fonts[1].lfUnderline = 1;
  fonts[2].lfWeight = 700;
  fonts[2].lfItalic = 1;
  fonts[2].lfStrikeOut = 1;
  fonts[3].lfWidth = 19;
  const std::vector<std::string> texts = {"K1", "-X1:12", "Motor 3~ 400 V", every.substr(0, 60), every.substr(60, 60),
                                          every.substr(120), "A soft\xADhyphen", "a\ttab", ""};
  const uint32_t aligns[] = {kv::kTaLeft | kv::kTaBaseline, kv::kTaCenter | kv::kTaTop, kv::kTaRight | kv::kTaBottom};
  const kv::Rect clip{690, 120, 1310, 475};
  for (const int32_t escapement : {0, 900, 1800, 2700, 450}) {
    for (kv::LogFont logical : fonts) {
      logical.lfEscapement = escapement;
      for (size_t t = 0; t < texts.size(); ++t) {
        const std::string& text = texts[t];
        const bool placed = t < 3;  // the short ones in every placement
        for (const uint32_t align : std::span(aligns).first(placed ? 3 : 1)) {
          for (const bool clipped : {false, true}) {
            if (clipped && !placed) continue;
            QImage dcImage = Canvas(2000, 600);
            QImage qtImage = Canvas(2000, 600);
            kv::RealizedFont realized;
            kv::TextOffset offset;
            {
              QPainterDc dc(dcImage);
              dc.SelectObject(dc.CreateFontIndirect(logical));
              dc.SetBkMode(kv::kBkTransparent);
              dc.SetTextColor(kv::RgbColor(200, 30, 7));
              dc.SetTextAlign(align);
              if (clipped) dc.SetVisibleRegion(kv::ClipRegion(clip));
              dc.TextOut(1000, 300, text);
              dc.TextOut(1000, 300, text);  // the second from what was kept
              realized = kv::RealizeFont(dc.SelectedDeviceFont().font);
              offset = kv::PlaceText(align, dc.GetTextExtentPoint32(text).cx, realized.ascent, realized.descent);
            }
            {
              QPainter painter(&qtImage);
              painter.setRenderHint(QPainter::TextAntialiasing, false);
              painter.setFont(realized.font);
              painter.setPen(QColor(200, 30, 7));
              if (clipped) painter.setClipRect(QRect(clip.left, clip.top, 620, 355));
              QTransform turn;
              turn.translate(1000, 300);
              turn.rotate(-escapement / 10.0);
              painter.setWorldTransform(turn);
              for (int i = 0; i < 2; ++i) painter.drawText(QPoint(offset.along, offset.down), kv::Cp1252ToQString(text));
            }
            EXPECT_TRUE(dcImage == qtImage) << logical.lfFaceName << " " << logical.lfHeight << " turned "
                                            << escapement << " aligned " << align << (clipped ? " clipped" : "")
                                            << ": " << text;
          }
        }
      }
    }
  }
}

TEST(QPainterDc, TextIsPlacedByTheAlignmentAndFillsItsCellWhenOpaque) {
  QImage image = Canvas(200, 60);
  {
    QPainterDc dc(image);
    dc.SelectObject(dc.CreateFontIndirect(Font("Arial", 20)));  // cell 20: ascent 16, descent 4
    dc.SetBkColor(kv::RgbColor(255, 0, 0));
    dc.SetTextAlign(kv::kTaRight | kv::kTaTop);
    const int32_t width = dc.GetTextExtentPoint32("Hi").cx;
    dc.TextOut(100, 10, "Hi");
    EXPECT_EQ(InkBox(image), QRect(100 - width, 10, width, 20));
  }
}

TEST(QPainterDc, UnderAMetricMappingTextStaysUpright) {
  QImage image = Canvas(200, 200);
  {
    QPainterDc dc(image);
    dc.SetMapMode(kv::kMmLoMetric);  // 96 dpi: 1 pixel is 0.265 mm, y upwards
    dc.SetBkMode(kv::kBkTransparent);
    dc.SelectObject(dc.CreateFontIndirect(Font("Arial", -200)));  // 20 mm: 76 pixels
    dc.SetTextAlign(kv::kTaLeft | kv::kTaTop);
    dc.TextOut(50, -50, "T");  // device (19, 19)
  }
  const QRect ink = InkBox(image);
  EXPECT_GE(ink.top(), 19);  // hangs below its reference point
  EXPECT_GE(ink.left(), 19);
  // The bar of the T is at the top: the first inked row is wider than the last.
  const std::string top = Row(image, ink.top(), ink.left(), ink.right() + 1);
  const std::string bottom = Row(image, ink.bottom(), ink.left(), ink.right() + 1);
  EXPECT_GT(std::count(top.begin(), top.end(), '#'), 3 * std::count(bottom.begin(), bottom.end(), '#'));
}

TEST(QPainterDc, DrawsOnAPrinterInTenthsOfAMillimetre) {
  kvtest::TempDir folder;
  const std::string file = folder.file("page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  {
    QPainterDc dc(printer);
    EXPECT_TRUE(dc.IsPrinting());
    dc.SetMapMode(kv::kMmLoMetric);
    dc.SetROP2(kv::kRop2Not);  // drawn as a copy on paper
    dc.SelectObject(dc.CreatePen(kv::kPenDash, 0, 0));
    dc.Rectangle(100, -100, 1000, -800);
    dc.SelectObject(dc.CreateFontIndirect(Font("", -40)));
    dc.TextOut(100, -900, "Page");
    EXPECT_EQ(dc.LPtoDP({254, -254}), (kv::Point{printer.resolution(), printer.resolution()}));
  }
  EXPECT_GT(kvtest::ReadFileBytes(file).size(), 500u);
}

TEST(QPainterDc, DrawsThroughAPainterAlreadyActiveOnTheDevice) {
  QImage image = Canvas(20, 5);
  QPainter outer(&image);
  outer.setPen(QPen(Qt::red, 3));
  outer.translate(5, 0);
  {
    QPainterDc dc(outer);
    dc.MoveTo(0, 2);
    dc.LineTo(10, 2);
  }
  EXPECT_EQ(outer.pen().color(), QColor(Qt::red));
  EXPECT_EQ(outer.pen().width(), 3);
  EXPECT_EQ(outer.transform().dx(), 5);
  outer.end();
  EXPECT_EQ(Row(image, 2, 0, 12), "##########..");
}

TEST(QPainterDc, OtherImageFormatsAreDrawnByQt) {
  QImage image(40, 3, QImage::Format_RGB16);
  image.fill(Qt::white);
  {
    QPainterDc dc(image);
    dc.MoveTo(0, 1);
    dc.LineTo(30, 1);
  }
  EXPECT_EQ(image.pixel(15, 1), kBlack);
  EXPECT_EQ(image.pixel(35, 1), kWhite);
}

TEST(QPainterDc, PolyPolygonFillsTogetherSoAnInnerRingIsAHole) {
  for (const int32_t mode : {kv::kFillAlternate, kv::kFillWinding}) {
    QImage image = Canvas(30, 30);
    {
      QPainterDc dc(image);
      dc.SetPolyFillMode(mode);
      dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
      dc.SelectStockObject(kv::kStockNullPen);
      const kv::Point points[] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {10, 10}, {20, 10}, {20, 20}, {10, 20}};
      const int32_t counts[] = {4, 4};
      dc.PolyPolygon(points, counts);
    }
    EXPECT_EQ(Row(image, 15, 3, 27), mode == kv::kFillAlternate ? "rrrrrrr..........rrrrrrr" : std::string(24, 'r'));
  }
  QImage outlined = Canvas(30, 30);
  {
    QPainterDc dc(outlined);
    dc.SelectStockObject(kv::kStockNullBrush);
    const kv::Point points[] = {{2, 2}, {12, 2}, {12, 12}, {20, 20}, {28, 20}, {28, 28}};
    const int32_t counts[] = {3, 3};
    dc.PolyPolygon(points, counts);
  }
  EXPECT_EQ(Row(outlined, 2, 0, 14), "..###########.");  // each ring outlined and closed
  EXPECT_EQ(Row(outlined, 20, 18, 30), "..#########.");
}

TEST(QPainterDc, StretchDibScalesMirrorsAndCombinesTheBitmap) {
  const uint32_t pixels[] = {0x000000, 0xFF0000, 0xFFFFFF, 0x000000};  // black red / white black
  const kv::DibPixels bitmap{2, 2, pixels};
  QImage image = Canvas(20, 10);
  {
    QPainterDc dc(image);
    dc.StretchDib(0, 0, 4, 4, bitmap, kv::kSrcCopy);
    dc.StretchDib(10, 0, -4, 4, bitmap, kv::kSrcCopy);  // mirrored left to right
    dc.IntersectClipRect(0, 0, 13, 10);
    dc.StretchDib(12, 6, 4, 2, bitmap, kv::kSrcCopy);  // cut by the clip
  }
  EXPECT_EQ(Row(image, 0, 0, 10), "##rr..rr##");
  EXPECT_EQ(Row(image, 3, 0, 10), "..##..##..");
  EXPECT_EQ(Row(image, 6, 11, 16), ".#...");
  QImage combined = Canvas(4, 1, kRed);
  {
    QPainterDc dc(combined);
    const uint32_t row[] = {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
    dc.StretchDib(0, 0, 2, 1, kv::DibPixels{2, 1, row}, kv::kSrcAnd);
    dc.StretchDib(2, 0, 2, 1, kv::DibPixels{2, 1, std::span<const uint32_t>(row + 2, 2)}, kv::kSrcInvert);
  }
  EXPECT_EQ(Row(combined, 0, 0, 4), "#rr?");
  EXPECT_EQ(combined.pixel(3, 0), 0xFF00FFFFu);  // red xor white
}

}  // namespace
