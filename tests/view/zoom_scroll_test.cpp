// Zoom and scroll of the sheet view: the step arithmetic in tables, then
// the view's zoom, fit, zoom to a rectangle and scroll steps on a fake
// client area and scroll bars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "sheet_view_fixture.h"
#include "support/recording_tab_bar.h"
#include "view/sheet_view/zoom_scroll_math.h"

namespace {

using kvtest::SheetViewTest;
using Origin = std::pair<int32_t, int32_t>;

// ---- The arithmetic.

TEST(ScrollSteps, LineStepGrowsInWholeGranulesAboveZoom20) {
  struct Case {
    int32_t zoom, step;
  };
  for (const Case& c : std::vector<Case>{{1, 200}, {20, 200}, {21, 400}, {39, 400}, {40, 600}, {59, 600},
                                         {60, 800}, {100, 1200}, {0, 200}}) {
    EXPECT_EQ(kv::LineStep(c.zoom), c.step) << "zoom " << c.zoom;
  }
}

TEST(ScrollSteps, PageStepIsHalfTheClientInWholeGranulesAndNeverNothing) {
  struct Case {
    int32_t client, zoom, step;
  };
  for (const Case& c : std::vector<Case>{{300, 1, 1}, {399, 1, 1}, {400, 1, 200}, {800, 10, 4000}, {700, 30, 10400},
                                         {0, 10, 1}}) {
    EXPECT_EQ(kv::PageStep(c.client, c.zoom), c.step) << c.client << " at zoom " << c.zoom;
  }
}

TEST(ScrollSteps, AForwardStepStopsAtTheLimitAndNeverMovesBack) {
  struct Case {
    int32_t pos, step, limit, result;
  };
  for (const Case& c : std::vector<Case>{{0, 200, 21500, 200},
                                         {21400, 200, 21500, 21500},
                                         {21500, 4000, 21500, 21500},
                                         {29000, 200, 21500, 29000},  // beyond the limit already: stays
                                         {0, 200, -500, 0}}) {
    EXPECT_EQ(kv::StepForward(c.pos, c.step, c.limit), c.result) << c.pos << " + " << c.step;
  }
  EXPECT_EQ(kv::StepBack(100, 200), 0);
  EXPECT_EQ(kv::StepBack(0, 200), 0);
  EXPECT_EQ(kv::StepBack(5000, 4000), 1000);
  EXPECT_EQ(kv::ForwardLimit(29300, 800, 10), 21500);
}

TEST(ScrollSteps, ScrollUnitsAreTenTimesTheZoom) {
  EXPECT_EQ(kv::ScrollRangeEnd(29300, 10), 293);
  EXPECT_EQ(kv::ScrollRangeEnd(29000, 30), 96);
  EXPECT_EQ(kv::ScrollPosition(400, 9), 4);
  EXPECT_EQ(kv::OriginOfScrollPosition(4, 9), 360);
  EXPECT_EQ(kv::OriginOfScrollPosition(INT32_MAX, 100), INT32_MAX);
}

TEST(FitZoom, TheSmallestZoomAtWhichBothSidesAreStrictlySmaller) {
  struct Case {
    int32_t width, height, clientWidth, clientHeight, zoom;
  };
  for (const Case& c : std::vector<Case>{
           {29000, 20000, 1000, 700, 30},    // estimate 29; 29,000 / 29 = 1,000 does not fit
           {29500, 21000, 1920, 1080, 20},   // estimate 19; 21,000 / 19 = 1,105
           {29300, 20800, 1600, 1200, 19},
           {100, 100, 1000, 700, 1},
           {29000, 20000, 0, 700, 100},      // no zoom fits 0 pixels: the estimate stands
           {29000, 20000, 1000, 0, 100},
           {29000, 20000, 0, 0, 100},
           {-400, -200, 1000, 700, 1},       // a sheet smaller than its margins
           {-400, 20000, 1000, 700, 29},
           {INT32_MAX, INT32_MAX, 1, 1, INT32_MAX},
       }) {
    EXPECT_EQ(kv::FitZoom(c.width, c.height, c.clientWidth, c.clientHeight), c.zoom)
        << c.width << "x" << c.height << " into " << c.clientWidth << "x" << c.clientHeight;
  }
}

TEST(ZoomForSpan, TheLargerSideOverTheClientAndOneAtLeast) {
  EXPECT_EQ(kv::ZoomForSpan(4444, 3754, 500, 400), 9);
  EXPECT_EQ(kv::ZoomForSpan(-4444, -3754, 500, 400), 9);
  EXPECT_EQ(kv::ZoomForSpan(300, 200, 500, 400), 1);
  EXPECT_EQ(kv::ZoomForSpan(4444, 3754, 0, 400), 100);
  EXPECT_EQ(kv::ZoomForSpan(4444, 3754, 500, 0), 100);
}

// ---- Zoom.

TEST_F(SheetViewTest, ZoomInAt800x600KeepsTheCentreAndTheNextPaintRoundsTheOriginDown) {
  ASSERT_EQ(view.Zoom(), 10);
  view.OnZoomIn();
  EXPECT_EQ(view.Zoom(), 9);
  EXPECT_EQ(view.OriginX(), 400);  // centre 4,000 less 400 x 9
  EXPECT_EQ(view.OriginY(), 300);
  EXPECT_EQ(view.GridPixels(), 100 / 9);
  EXPECT_EQ(window.horizontal.position, 4);
  EXPECT_EQ(window.vertical.position, 3);
  EXPECT_EQ(window.horizontal.maximum, 29300 / 10 / 9);
  EXPECT_EQ(window.log, (std::vector<std::string>{"invalidate all erase"}));
  EXPECT_EQ(OriginAtPaint(), (Origin{360, 270}));
  EXPECT_EQ(view.Symbol().ViewZoom(), 9);
}

TEST_F(SheetViewTest, ZoomInAtOneAndZoomOutAtOneHundredChangeNothing) {
  kvtest::RecordingTrace trace;
  view.ShowAt(1, 0, 0);
  window.log.clear();
  kvtest::RecordingTrace::events().clear();
  view.OnZoomIn();
  EXPECT_EQ(view.Zoom(), 1);
  view.ShowAt(100, 0, 0);
  window.log.clear();
  view.OnZoomOut();
  EXPECT_EQ(view.Zoom(), 100);
  EXPECT_TRUE(window.log.empty());
  for (const std::string& event : kvtest::RecordingTrace::events()) EXPECT_EQ(event.find("Zoom"), std::string::npos);
}

TEST_F(SheetViewTest, ZoomOutNearTheOriginHoldsOnlyThatAxisAtZero) {
  view.ShowAt(10, 0, 3000);
  view.OnZoomOut();
  EXPECT_EQ(view.Zoom(), 11);
  EXPECT_EQ(view.OriginX(), 0);     // 4,000 - 4,400
  EXPECT_EQ(view.OriginY(), 2700);  // 6,000 - 3,300
}

TEST_F(SheetViewTest, ZoomToARectangleInEitherCornerOrder) {
  SetClient(500, 400);
  struct Case {
    int32_t x1, y1, x2, y2;
  };
  for (const Case& c : std::vector<Case>{{1234, 567, 5678, 4321}, {5678, 4321, 1234, 567}, {1234, 4321, 5678, 567}}) {
    view.ShowAt(10, 0, 0);
    view.m_bZoomPending = 1;
    view.ZoomWindow(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(view.Zoom(), 9);  // max(4,444 / 500, 3,754 / 400)
    EXPECT_EQ(view.OriginX(), 1200);
    EXPECT_EQ(view.OriginY(), 500);
    EXPECT_EQ(view.GridPixels(), 11);
    EXPECT_EQ(view.m_bZoomPending, 0);
    EXPECT_EQ(OriginAtPaint(), (Origin{1170, 450}));
  }
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(SheetViewTest, ZoomToARectangleSmallerThanTheClientIsZoomOne) {
  SetClient(500, 400);
  view.ZoomWindow(1000, 1000, 1300, 1200);
  EXPECT_EQ(view.Zoom(), 1);
  EXPECT_EQ(view.OriginX(), 1000);
}

TEST_F(SheetViewTest, ZoomToARectangleOnAGridOfZeroFailsWithItsWarningAndTakesClicksAgain) {
  document.Header().setGridStep(0);
  view.m_bZoomPending = 1;
  view.ZoomWindow(1234, 567, 5678, 4321);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kZoomWindowFailure}));
  EXPECT_EQ(view.Zoom(), 10);
  EXPECT_EQ(view.m_bZoomPending, 0);
}

TEST_F(SheetViewTest, FitOf29000x20000Into1000x700IsZoom30WithRangesForIt) {
  SetDrawable(29000, 20000);
  SetClient(1000, 700);
  view.ShowAt(10, 5000, 4000);
  view.OnZoomAuto();
  EXPECT_EQ(view.Zoom(), 30);
  EXPECT_EQ(view.OriginX(), 0);
  EXPECT_EQ(view.OriginY(), 0);
  EXPECT_EQ(view.GridPixels(), 3);
  EXPECT_EQ(window.horizontal.maximum, 96);  // (29,000 / 10) / 30
  EXPECT_EQ(window.vertical.maximum, 66);
  EXPECT_EQ(window.horizontal.position, 0);
  EXPECT_EQ(view.Symbol().ViewZoom(), 30);
}

TEST_F(SheetViewTest, FitWhileMinimisedIsZoomOneAndKeepsTheOrigin) {
  view.ShowAt(10, 5000, 4000);
  window.iconic = true;
  EXPECT_EQ(view.CalcZoomToFit(1), 1);
  EXPECT_EQ(view.OriginX(), 5000);
  view.OnZoomAuto();
  EXPECT_EQ(view.Zoom(), 1);
  EXPECT_EQ(view.OriginX(), 5000);
  EXPECT_EQ(OriginAtPaint(), (Origin{5000, 4000}));
}

TEST_F(SheetViewTest, FitWithoutAClientAreaOrOfASheetSmallerThanItsMarginsEnds) {
  SetClient(0, 0);
  view.OnZoomAuto();
  EXPECT_EQ(view.Zoom(), 100);
  SetClient(800, 600);
  SetDrawable(100, 100);
  document.Header().setMargins(100, 100, 100, 100);
  document.SetRowsColumns();
  ASSERT_LT(document.Frame().width, 0);
  view.OnZoomAuto();
  EXPECT_EQ(view.Zoom(), 1);
  EXPECT_EQ(window.horizontal.maximum, 0);
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(SheetViewTest, RedrawHandsTheSymbolTheTransformAndRepaints) {
  view.ShowAt(7, 700, 1400);
  window.log.clear();
  view.m_bRubberBand = true;
  view.OnRedraw();
  EXPECT_FALSE(view.m_bRubberBand);
  EXPECT_EQ(view.Symbol().ViewOriginX(), 700);
  EXPECT_EQ(window.log, (std::vector<std::string>{"invalidate all erase"}));
}

// ---- Scroll.

class SheetViewScroll : public SheetViewTest {
 protected:
  // Zoom 10 on the default sheet (29,300 x 20,800) in 800 x 600: bar ends
  // 293 and 208, page steps 4,000 and 3,000, limits 21,500 and 14,800.
  void SetUp() override {
    view.ShowAt(10, 0, 0);
    window.hasUpdate = false;  // painted
  }

  Origin Step(int32_t bar, uint32_t code, int32_t thumb = 0) {
    window.log.clear();
    if (bar == kv::SB_HORZ) {
      view.OnHScroll(code, thumb);
    } else {
      view.OnVScroll(code, thumb);
    }
    return {view.OriginX(), view.OriginY()};
  }
};

TEST_F(SheetViewScroll, LineAndPageStepsByTheTable) {
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_LINERIGHT), (Origin{200, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_PAGERIGHT), (Origin{4200, 0}));
  EXPECT_EQ(Step(kv::SB_VERT, kv::SB_LINEDOWN), (Origin{4200, 200}));
  EXPECT_EQ(Step(kv::SB_VERT, kv::SB_PAGEDOWN), (Origin{4200, 3200}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_LINELEFT), (Origin{4000, 3200}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_PAGELEFT), (Origin{0, 3200}));
  EXPECT_EQ(window.horizontal.position, 0);
  EXPECT_EQ(window.vertical.position, 32);
}

TEST_F(SheetViewScroll, StepsBackEndAtZero) {
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_LINELEFT), (Origin{0, 0}));
  Step(kv::SB_HORZ, kv::SB_LINERIGHT);
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_PAGELEFT), (Origin{0, 0}));  // below one page
}

TEST_F(SheetViewScroll, ForwardStepsStopAtTheLimitAndNeverMoveBack) {
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_THUMBPOSITION, 200), (Origin{20000, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_PAGERIGHT), (Origin{21500, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_PAGERIGHT), (Origin{21500, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_THUMBPOSITION, 290), (Origin{29000, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_LINERIGHT), (Origin{29000, 0}));
  EXPECT_EQ(Step(kv::SB_HORZ, kv::SB_LINELEFT), (Origin{28800, 0}));
}

TEST_F(SheetViewScroll, TheThumbIsBoundedByTheBarsRangeOnly) {
  EXPECT_EQ(Step(kv::SB_VERT, kv::SB_THUMBPOSITION, 1000), (Origin{0, 20800}));
  EXPECT_EQ(window.vertical.position, 208);
}

TEST_F(SheetViewScroll, TrackingTheEndsAndTheEndOfScrollingMoveNothing) {
  for (const uint32_t code : {kv::SB_THUMBTRACK, kv::SB_TOP, kv::SB_BOTTOM, kv::SB_ENDSCROLL}) {
    EXPECT_EQ(Step(kv::SB_HORZ, code, 100), (Origin{0, 0})) << code;
    EXPECT_TRUE(window.log.empty()) << code;
  }
}

TEST_F(SheetViewScroll, HorizontalMovesThePixelsInsideAOnePixelInsetAndPaintsTheStripAndTheInsetAtOnce) {
  Step(kv::SB_HORZ, kv::SB_LINERIGHT);
  EXPECT_EQ(window.log, (std::vector<std::string>{"scroll -20,0 clip 1,1,799,599",
                                                  "invalidate 777,-1,801,601 erase", "invalidate 0,0,800,1 erase",
                                                  "invalidate 0,599,800,600 erase", "invalidate 0,0,1,600 erase",
                                                  "invalidate 799,0,800,600 erase", "update"}));
}

TEST_F(SheetViewScroll, VerticalMovesTheWholeClientAreaAndLeavesThePaintForLater) {
  Step(kv::SB_VERT, kv::SB_LINEDOWN);
  EXPECT_EQ(window.log, (std::vector<std::string>{"scroll 0,-20"}));
}

TEST_F(SheetViewScroll, WithTheCrosshairEverythingIsRepaintedAfterAStep) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kCursorMode, kv::kCursorCrosshair);
  Step(kv::SB_VERT, kv::SB_LINEDOWN);
  EXPECT_EQ(window.log, (std::vector<std::string>{"scroll 0,-20", "invalidate all erase"}));
}

// ---- Rulers.

TEST_F(SheetViewTest, TheRulersFollowEveryZoomAndGetTheirLabelsAtTheInitialUpdate) {
  kvtest::FakeRulers rulers;
  window.rulers = &rulers;
  kvtest::RecordingTabBar bar;
  document.Header().setColumns(3);
  document.Header().setRows(2);
  document.SetRowsColumns();
  view.OnInitialUpdate();
  const kv::ReferenceFrame& frame = document.Frame();
  const std::string z = std::to_string(view.Zoom());
  // The fit sets the bars with the origin at (0, 0) first, then for its zoom.
  std::vector<std::string> expected{"ruler 11 0,0 10", "ruler 22 0,0 10", "ruler 11 0,0 " + z, "ruler 22 0,0 " + z};
  expected.push_back("divisions 11 1 0@" + std::to_string(frame.columns[0]) + " 1@" +
                     std::to_string(frame.columns[1]) + " 2@" + std::to_string(frame.columns[2]));
  expected.push_back("ruler 11 0,0 " + z);
  expected.push_back("divisions 22 2 0@" + std::to_string(frame.rows[0]) + " 1@" + std::to_string(frame.rows[1]));
  expected.push_back("ruler 22 0,0 " + z);
  EXPECT_EQ(bar.calls, expected);

  bar.calls.clear();
  view.OnZoomIn();
  const std::string origin = std::to_string(view.OriginX()) + "," + std::to_string(view.OriginY());
  const std::string zoom = std::to_string(view.Zoom());
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"ruler 11 " + origin + " " + zoom, "ruler 22 " + origin + " " + zoom}));
}

TEST_F(SheetViewTest, WithoutAFrameThatHasRulersNothingIsSent) {
  kvtest::RecordingTabBar bar;
  view.OnInitialUpdate();
  view.OnZoomIn();
  view.OnHScroll(kv::SB_LINERIGHT, 0);
  EXPECT_TRUE(bar.calls.empty());
}

}  // namespace
