#include "view/draw/clipped_primitives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"

namespace {

using kv::Point;
using kv::RecordingDc;
using kv::Rect;
using Drawn = std::vector<std::string>;

// The device of the window's own cases: 1,600 x 1,200 pixels, so the window is 1,600.
RecordingDc SmallDevice() { return RecordingDc(kv::DeviceCaps{1600, 1200}); }

struct LineCase {
  int32_t x1, y1, x2, y2;
  bool drawn;
};

TEST(ClipLine, DropsLinesWhollyBeyondOneSide) {
  const LineCase cases[] = {
      {-5, 10, -1, 900, false},    {-5, 10, 0, 900, true},      {1601, 0, 3000, 700, false},
      {1600, 0, 3000, 700, true},  {-100, -100, 2000, 2000, true}, {10, -1, 20, -5, false},
      {10, 1601, 20, 1700, false}, {10, 1600, 20, 1700, true},  {0, 0, 0, 0, true},
  };
  for (const LineCase& c : cases) {
    RecordingDc dc = SmallDevice();
    kv::ClipLine(dc, c.x1, c.y1, c.x2, c.y2);
    const Drawn expected =
        c.drawn ? Drawn{"MoveTo(" + std::to_string(c.x1) + "," + std::to_string(c.y1) + ")",
                        "LineTo(" + std::to_string(c.x2) + "," + std::to_string(c.y2) + ")"}
                : Drawn{};
    EXPECT_EQ(dc.Describe(), expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

struct RectCase {
  Rect rect;
  const char* drawn;  // the Rectangle call, or empty when dropped
};

TEST(ClipRectangle, SizeSumWindowAndClamping) {
  const RectCase cases[] = {
      {{100, 100, 102, 200}, ""},                      // width 2
      {{100, 100, 103, 200}, "Rectangle(100,100,103,200)"},  // width 3
      {{100, 100, 200, 102}, ""},                      // height 2
      {{103, 200, 100, 100}, "Rectangle(103,200,100,100)"},  // absolute sizes count
      {{0, 0, 16000, 16001}, ""},                      // sum 32,001
      {{0, 0, 16000, 16000}, "Rectangle(0,0,1600,1600)"},    // sum 32,000, clamped
      {{-5000, 100, 5000, 200}, "Rectangle(-1600,100,1600,200)"},
      {{1601, 0, 1700, 10}, ""},                       // right of the window
      {{1599, 0, 1700, 10}, "Rectangle(1599,0,1600,10)"},
      {{-10, -10, -5, -3}, ""},                        // left of and above the window
      {{0, 1601, 10, 1700}, ""},                       // below the window
  };
  for (const RectCase& c : cases) {
    RecordingDc dc = SmallDevice();
    Rect rect = c.rect;
    kv::ClipRectangle(dc, rect);
    const Drawn expected = *c.drawn ? Drawn{c.drawn} : Drawn{};
    EXPECT_EQ(dc.DescribeDrawing(), expected) << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                              << c.rect.bottom;
  }
}

TEST(ClipRectangle, ClampsTheCallersRectangleOnlyWhenItGetsThatFar) {
  RecordingDc dc = SmallDevice();
  Rect wide{-5000, 100, 5000, 200};
  kv::ClipRectangle(dc, wide);
  EXPECT_EQ(wide, (Rect{-1600, 100, 1600, 200}));

  Rect thin{-5000, 100, -4998, 200};
  kv::ClipRectangle(dc, thin);
  EXPECT_EQ(thin, (Rect{-5000, 100, -4998, 200}));
  Rect beyondSum{-5000, 100, 30000, 200};
  kv::ClipRectangle(dc, beyondSum);
  EXPECT_EQ(beyondSum, (Rect{-5000, 100, 30000, 200}));
}

TEST(ClipRectangle, AsksTheClipLastAndDropsWhatItCannotShow) {
  RecordingDc dc = SmallDevice();
  dc.IntersectClipRect(0, 0, 100, 100);
  Rect outside{200, 200, 300, 300};
  kv::ClipRectangle(dc, outside);
  EXPECT_TRUE(dc.DescribeDrawing().empty());
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kRectVisible).size(), 1u);

  dc.Clear();
  Rect far{5000, 5000, 6000, 6000};
  kv::ClipRectangle(dc, far);
  EXPECT_TRUE(dc.Describe().empty());  // dropped before the Dc is asked
}

TEST(ClipRectPts, NormalisesTheCorners) {
  RecordingDc dc = SmallDevice();
  kv::ClipRectPts(dc, 103, 200, 100, 100);
  EXPECT_EQ(dc.DescribeDrawing(), Drawn{"Rectangle(100,100,103,200)"});
}

TEST(ClipRoundRect, SmallCornersDrawAPlainRectangle) {
  RecordingDc dc = SmallDevice();
  Rect rect{-5000, 100, 5000, 200};
  kv::ClipRoundRect(dc, rect, 2, 10);
  kv::ClipRoundRectPts(dc, 300, 300, 200, 200, 10, 2);
  EXPECT_EQ(dc.DescribeDrawing(), (Drawn{"Rectangle(-1600,100,1600,200)", "Rectangle(200,200,300,300)"}));
}

TEST(ClipRoundRect, DrawsTheClampedRectangleWithItsCorners) {
  RecordingDc dc = SmallDevice();
  Rect rect{-5000, 100, 5000, 200};
  kv::ClipRoundRect(dc, rect, 3, 8);
  Rect reversed{200, 100, 100, 200};  // signed width below 3
  kv::ClipRoundRect(dc, reversed, 8, 8);
  Rect sum{0, 0, 16000, 16001};
  kv::ClipRoundRect(dc, sum, 8, 8);
  EXPECT_EQ(dc.DescribeDrawing(), Drawn{"RoundRect(-1600,100,1600,200,3,8)"});
}

TEST(ClipRoundRectPts, TestsANormalisedClampedCopyAndDrawsTheArguments) {
  RecordingDc dc = SmallDevice();
  kv::ClipRoundRectPts(dc, -5000, 100, 5000, 200, 10, 10);
  kv::ClipRoundRectPts(dc, 5000, 200, -5000, 100, 10, 10);
  kv::ClipRoundRectPts(dc, 100, 100, 102, 200, 10, 10);  // width 2
  kv::ClipRoundRectPts(dc, 0, 0, 16000, 16001, 10, 10);  // sum 32,001
  kv::ClipRoundRectPts(dc, 1601, 0, 1700, 10, 10, 10);   // off the window
  EXPECT_EQ(dc.DescribeDrawing(),
            (Drawn{"RoundRect(-5000,100,5000,200,10,10)", "RoundRect(5000,200,-5000,100,10,10)"}));
}

TEST(ClipEllipse, ClampedBoxInPlaceSignedSize) {
  RecordingDc dc = SmallDevice();
  Rect wide{-5000, 100, 5000, 200};
  kv::ClipEllipse(dc, wide);
  Rect reversed{200, 100, 100, 200};
  kv::ClipEllipse(dc, reversed);
  Rect narrow{100, 100, 102, 200};
  kv::ClipEllipse(dc, narrow);
  Rect exact{100, 100, 103, 103};
  kv::ClipEllipse(dc, exact);
  EXPECT_EQ(dc.DescribeDrawing(), (Drawn{"Ellipse(-1600,100,1600,200)", "Ellipse(100,100,103,103)"}));
  EXPECT_EQ(wide, (Rect{-1600, 100, 1600, 200}));
}

TEST(ClipEllipsePts, DrawsTheCoordinatesItWasGiven) {
  RecordingDc dc = SmallDevice();
  kv::ClipEllipsePts(dc, -5000, 100, 5000, 200);
  kv::ClipEllipsePts(dc, 200, 200, 100, 100);
  kv::ClipEllipsePts(dc, 100, 100, 102, 200);
  kv::ClipEllipsePts(dc, 16000, 16001, 0, 0);
  EXPECT_EQ(dc.DescribeDrawing(), (Drawn{"Ellipse(-5000,100,5000,200)", "Ellipse(200,200,100,100)"}));
}

TEST(ClipArc, ClampedBoxWithTheEndsUnchanged) {
  RecordingDc dc = SmallDevice();
  Rect wide{-5000, 100, 5000, 200};
  kv::ClipArc(dc, wide, 9000, 150, -9000, 150);
  Rect reversed{200, 200, 100, 100};  // absolute sizes count
  kv::ClipArc(dc, reversed, 0, 0, 0, 0);
  Rect flat{100, 100, 200, 102};
  kv::ClipArc(dc, flat, 0, 0, 0, 0);
  EXPECT_EQ(dc.DescribeDrawing(),
            (Drawn{"Arc(-1600,100,1600,200,9000,150,-9000,150)", "Arc(200,200,100,100,0,0,0,0)"}));
}

TEST(ClipRectToScreen, DropsOrClampsInPlace) {
  const kv::ClipWindow window;
  Rect beyond{1601, 0, 1700, 10};
  EXPECT_EQ(kv::ClipRectToScreen(beyond, window), 0);
  EXPECT_EQ(beyond, (Rect{1601, 0, 1700, 10}));
  Rect edge{1600, 0, 1700, 10};  // 1,600 itself is inside
  EXPECT_EQ(kv::ClipRectToScreen(edge, window), 1);
  EXPECT_EQ(edge, (Rect{1600, 0, 1600, 10}));
  Rect above{0, -5, 10, -1};
  EXPECT_EQ(kv::ClipRectToScreen(above, window), 0);
  Rect big{-2000, -3000, 2000, 3000};
  EXPECT_EQ(kv::ClipRectToScreen(big, window), 1);
  EXPECT_EQ(big, (Rect{-1600, -1600, 1600, 1600}));
}

TEST(IsRectOnScreen, WithAndWithoutADc) {
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {0, 0, 1600, 1600}), 1);
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {1601, 0, 1700, 10}), 0);
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {0, 1601, 10, 1700}), 0);
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {-10, 0, -1, 10}), 0);
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {0, -10, 10, -1}), 0);
  EXPECT_EQ(kv::IsRectOnScreen(nullptr, {-5000, -5000, 0, 0}), 1);

  RecordingDc dc = SmallDevice();
  dc.IntersectClipRect(0, 0, 100, 100);
  EXPECT_EQ(kv::IsRectOnScreen(&dc, {50, 50, 150, 150}), 1);
  EXPECT_EQ(kv::IsRectOnScreen(&dc, {200, 200, 300, 300}), 0);
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kRectVisible).size(), 2u);
}

TEST(ClipPolygon, NeedsACornerStrictlyInsideEachRange) {
  struct Case {
    std::vector<Point> corners;
    bool drawn;
  };
  const Case cases[] = {
      {{{-100, 50}, {2000, 50}, {2000, 60}, {-100, 60}}, false},  // edges cross, no corner inside
      {{{1600, 50}, {2000, 50}, {2000, 60}}, false},             // 1,600 is not strictly inside
      {{{100, 0}, {200, 0}, {150, 1600}}, false},                // no y strictly inside
      {{{1599, 50}, {2000, 1700}, {2000, 1800}}, true},
      {{{1, 1599}, {-100, -100}, {-200, 5}}, true},
      {{}, false},
  };
  for (const Case& c : cases) {
    RecordingDc dc = SmallDevice();
    std::vector<Point> corners = c.corners;
    kv::ClipPolygon(dc, corners);
    EXPECT_EQ(dc.CallsOf(kv::DcOp::kPolygon).size(), c.drawn ? 1u : 0u) << dc.Describe().size();
  }
}

TEST(ClipPolygon, ClampsTheCornersInTheCallersArray) {
  RecordingDc dc = SmallDevice();
  std::vector<Point> corners = {{100, 100}, {50000, 100}, {100, -40000}};
  kv::ClipPolygon(dc, corners);
  EXPECT_EQ(dc.DescribeDrawing(), Drawn{"Polygon(100,100,32000,100,100,-32000)"});
  EXPECT_EQ(corners[1], (Point{32000, 100}));

  std::vector<Point> hidden = {{-50000, 40000}, {-100, 50}};
  kv::ClipPolygon(dc, hidden);
  EXPECT_EQ(hidden[0], (Point{-32000, 32000}));  // clamped though not drawn
}

TEST(ClipTextOut, TreatsThePointAsTheTopLeftCorner) {
  // The stock font measures 8 pixels a character, 16 high.
  struct Case {
    int32_t x, y;
    bool drawn;
  };
  const Case cases[] = {
      {1600, 1600, true}, {1601, 0, false}, {0, 1601, false}, {-16, 0, true},
      {-17, 0, false},    {0, -16, true},   {0, -17, false},
  };
  for (const Case& c : cases) {
    RecordingDc dc = SmallDevice();
    kv::ClipTextOut(dc, c.x, c.y, "AB");
    EXPECT_EQ(dc.CallsOf(kv::DcOp::kTextOut).size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
  }
}

TEST(ClipTextOut, MeasuresOnlyATextStartingLeftOfOrAboveTheWindow) {
  RecordingDc dc = SmallDevice();
  kv::ClipTextOut(dc, 0, 0, "inside");
  kv::ClipTextOut(dc, 1600, 1600, "inside");
  EXPECT_TRUE(dc.CallsOf(kv::DcOp::kGetTextExtentPoint32).empty());
  kv::ClipTextOut(dc, -1, 5, "left");
  kv::ClipTextOut(dc, 5, -1, "above");
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kGetTextExtentPoint32).size(), 2u);
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kTextOut).size(), 4u);
}

TEST(ClipTextOut, ARightAlignedTextBeyondTheWindowIsNotDrawn) {
  RecordingDc dc = SmallDevice();
  dc.SetTextAlign(kv::kTaBaseline | kv::kTaRight);
  kv::ClipTextOut(dc, 1650, 100, "Reaches into the window");
  EXPECT_TRUE(dc.DescribeDrawing().empty());
  EXPECT_TRUE(dc.CallsOf(kv::DcOp::kGetTextExtentPoint32).empty());
}

TEST(ClipWindow, IsTheLargerOf1600AndTheDevice) {
  EXPECT_EQ(kv::ClipWindow::ForSize(800, 600).extent, 1600);
  EXPECT_EQ(kv::ClipWindow::ForSize(1600, 1200).extent, 1600);
  EXPECT_EQ(kv::ClipWindow::ForSize(2560, 1440).extent, 2560);
  EXPECT_EQ(kv::ClipWindow::ForSize(1200, 1900).extent, 1900);
  EXPECT_EQ(kv::ClipWindow().bound(), 32000);
}

TEST(ClipWindow, ALargeDeviceIsDrawnBeyond1600Pixels) {
  RecordingDc dc(kv::DeviceCaps{2560, 1440});
  kv::ClipLine(dc, 2000, 10, 2500, 10);
  Rect rect{1700, 100, 2500, 200};
  kv::ClipRectangle(dc, rect);
  Rect sum{0, 0, 25600, 25600};  // 51,200 = 20 x 2,560
  kv::ClipRectangle(dc, sum);
  Rect over{0, 0, 25600, 25601};
  kv::ClipRectangle(dc, over);
  std::vector<Point> corners = {{2000, 100}, {60000, 100}, {2000, 300}};
  kv::ClipPolygon(dc, corners);
  kv::ClipTextOut(dc, 2500, 100, "x");
  EXPECT_EQ(dc.DescribeDrawing(), (Drawn{"LineTo(2500,10)", "Rectangle(1700,100,2500,200)",
                                         "Rectangle(0,0,2560,2560)", "Polygon(2000,100,51200,100,2000,300)",
                                         "TextOut(2500,100,\"x\")"}));
}

}  // namespace
