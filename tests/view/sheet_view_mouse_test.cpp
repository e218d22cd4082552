// The sheet view's mouse and tools on a fake window: snapping, the two
// corners of the zoom-window tool, the inverted rubber band and crosshair
// (every shape drawn is drawn again to remove it), the right button, the
// double click, the grid toggle, the cursor, and what the tab bar is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/gdi/dc_op.h"
#include "platform/gdi/gdi_constants.h"
#include "sheet_view_fixture.h"
#include "support/recording_tab_bar.h"

namespace {

using kv::Point;

class SheetViewMouse : public kvtest::SheetViewTest {
 protected:
  void SetUp() override {
    SetDrawable(30000, 20000);
    document.Header().setGridStep(100);
    SetClient(500, 400);
    view.SetScrollBars();  // zoom 10, origin (0, 0)
  }

  static void SetSnap(bool on) { kv::g_config.Set<uint8_t>(kv::config_offset::kSnapToGrid, on ? 1 : 0); }
  static void SetCursorMode(uint8_t mode) { kv::g_config.Set<uint8_t>(kv::config_offset::kCursorMode, mode); }

  void Click(Point p) {
    view.OnLButtonDown(kv::MK_LBUTTON, p);
    view.OnLButtonUp(0, p);
  }

  // The shapes drawn on window Dcs with the inverting raster operation, as
  // text, in order.
  std::vector<std::string> InvertedShapes() const {
    std::vector<std::string> shapes;
    for (const kv::DcCall& call : window.WindowDcCalls()) {
      if (call.state.rop2 != kv::kRop2Not || !kv::IsDrawingOp(call.op) || call.op == kv::DcOp::kMoveTo) continue;
      shapes.push_back(kv::FormatDcCall(call));
    }
    return shapes;
  }
  // Shapes drawn an odd number of times: what stays on the screen.
  std::vector<std::string> ShapesLeftOnScreen() const {
    std::map<std::string, int> counts;
    for (const std::string& shape : InvertedShapes()) ++counts[shape];
    std::vector<std::string> left;
    for (const auto& [shape, count] : counts) {
      if (count % 2 != 0) left.push_back(shape);
    }
    return left;
  }
  // The tab bar's calls that start with `prefix`.
  std::vector<std::string> BarCalls(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& call : bar.calls) {
      if (call.rfind(prefix, 0) == 0) matching.push_back(call);
    }
    return matching;
  }

  kvtest::RecordingTabBar bar;
  kvtest::RecordingTrace trace;
};

// ---- Snapping.

TEST_F(SheetViewMouse, SnappingRoundsToTheNearestGridMultipleHalvesUp) {
  SetSnap(true);
  struct Case {
    int32_t in, out;
  };
  for (const Case& c : std::vector<Case>{{149, 100}, {150, 200}, {0, 0}, {49, 0}, {50, 100}, {1234, 1200}}) {
    int32_t x = c.in;
    int32_t y = c.in;
    view.SnapToGrid(x, y);
    EXPECT_EQ(x, c.out) << c.in;
    EXPECT_EQ(y, c.out) << c.in;
  }
}

TEST_F(SheetViewMouse, WithoutSnappingOrWithAGridStepOfZeroThePointStays) {
  int32_t x = 149;
  int32_t y = 151;
  view.SnapToGrid(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(149, 151));
  SetSnap(true);
  document.Header().setGridStep(0);
  view.SnapToGrid(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(149, 151));
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(SheetViewMouse, AMousePixelIsTheZoomTimesThePixelPlusTheOrigin) {
  view.ShowAt(7, 1400, 2800);
  struct Case {
    bool snap;
    Point client, document;
  };
  for (const Case& c : std::vector<Case>{{false, {0, 0}, {1400, 2800}},
                                         {false, {13, 5}, {1491, 2835}},
                                         {true, {13, 5}, {1500, 2800}},
                                         {true, {22, 10}, {1600, 2900}}}) {
    SetSnap(c.snap);
    const Point p = view.SnappedDocumentPoint(c.client);
    EXPECT_EQ(p.x, c.document.x) << c.client.x << "," << c.client.y << " snap " << c.snap;
    EXPECT_EQ(p.y, c.document.y) << c.client.x << "," << c.client.y << " snap " << c.snap;
  }
}

// ---- The zoom-window tool.

TEST_F(SheetViewMouse, TwoClicksZoomToTheRectangleInEitherOrderOfTheCorners) {
  // At zoom 10 from (0, 0): (123, 56) is (1230, 560), (450, 380) is (4500, 3800).
  struct Case {
    Point first, second;
  };
  for (const Case& c : std::vector<Case>{{{123, 56}, {450, 380}}, {{450, 380}, {123, 56}},
                                         {{123, 380}, {450, 56}}}) {
    view.ShowAt(10, 0, 0);
    const kv::Point p = view.SnappedDocumentPoint(c.second);
    view.OnZoomWindow();
    Click(c.first);
    EXPECT_FALSE(view.m_bToolIdle);
    view.OnMouseMove(0, {300, 200});
    Click(c.second);
    // Origin (1200, 500) on the grid below the corners; zoom max(3270 / 500,
    // 3240 / 400) = 8.
    EXPECT_EQ(view.Zoom(), 8);
    EXPECT_EQ(view.OriginX(), 1200);
    EXPECT_EQ(view.OriginY(), 500);
    EXPECT_TRUE(view.m_bToolIdle);
    EXPECT_FALSE(view.m_bRubberBand);
    EXPECT_EQ(view.m_bZoomPending, 0);
    EXPECT_EQ(kv::g_currentTool, kv::kToolZoomWindow);
    EXPECT_EQ(document.m_rcTool, (std::array<int32_t, 4>{p.x, p.y, p.x, p.y}));
  }
}

TEST_F(SheetViewMouse, TheToolPromptsFollowTheCornersAndTheBarSeesTheTool) {
  view.OnZoomWindow();
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"view 30000 46", "prompt 9004"}));
  bar.calls.clear();
  Click({100, 100});
  view.OnMouseMove(0, {200, 150});
  Click({200, 150});
  EXPECT_EQ(bar.calls,
            (std::vector<std::string>{"prompt 9005", "delta 2000,1500 0", "delta 2000,1500 0", "prompt 9004"}));
}

TEST_F(SheetViewMouse, TheSelectToolOnlyRecordsTheCornersAndDrawsNothing) {
  Click({10, 20});
  view.OnLButtonDown(kv::MK_LBUTTON, {30, 40});
  view.OnMouseMove(kv::MK_LBUTTON, {50, 60});
  // The select tool is always idle: each press starts the rectangle anew.
  EXPECT_EQ(document.m_rcTool, (std::array<int32_t, 4>{300, 400, 500, 600}));
  view.OnLButtonUp(0, {50, 60});
  EXPECT_TRUE(InvertedShapes().empty());
  EXPECT_EQ(view.Zoom(), 10);
  EXPECT_EQ(BarCalls("prompt"), (std::vector<std::string>{"prompt 9001", "prompt 9001"}));
  EXPECT_EQ(BarCalls("cursor"), (std::vector<std::string>{"cursor 500,600"}));
}

TEST_F(SheetViewMouse, TheRubberBandIsDrawnInvertedAndEachBandIsDrawnAgainToRemoveIt) {
  view.OnZoomWindow();
  Click({10, 10});
  view.OnMouseMove(0, {40, 30});
  view.OnMouseMove(0, {60, 50});
  EXPECT_TRUE(view.m_bRubberBand);
  // One band on the screen: the last one.
  ASSERT_FALSE(ShapesLeftOnScreen().empty());
  const std::vector<std::string> shapesWhileDragging = ShapesLeftOnScreen();
  view.OnMouseMove(0, {80, 70});
  EXPECT_NE(ShapesLeftOnScreen(), shapesWhileDragging);
  Click({80, 70});
  EXPECT_TRUE(ShapesLeftOnScreen().empty());
  EXPECT_EQ(window.openDcs, 0);
  EXPECT_EQ(BarCalls("delta"), (std::vector<std::string>{"delta 400,300 0", "delta 600,500 0", "delta 800,700 0",
                                                         "delta 800,700 0"}));
}

TEST_F(SheetViewMouse, TheBandIsAnOutlineInTheSelectColourWithTheFirstCornerFixed) {
  kv::g_colorSlots[kv::kColorSelect] = 0x00FF00;
  view.OnZoomWindow();
  Click({10, 10});
  view.OnMouseMove(0, {40, 30});
  EXPECT_EQ(view.Screen().crPen, 0x00FF00u);
  EXPECT_EQ(view.Screen().crFill, 0x00FF00u);
  const std::vector<std::string> shapes = InvertedShapes();
  ASSERT_FALSE(shapes.empty());
  for (const kv::DcCall& call : window.WindowDcCalls()) {
    if (call.state.rop2 == kv::kRop2Not && kv::IsDrawingOp(call.op) && call.op != kv::DcOp::kMoveTo) {
      EXPECT_TRUE(call.op == kv::DcOp::kLineTo || call.op == kv::DcOp::kPolyline || call.op == kv::DcOp::kRectangle)
          << kv::FormatDcCall(call);
    }
  }
  EXPECT_EQ(document.m_rcTool, (std::array<int32_t, 4>{100, 100, 400, 300}));
}

TEST_F(SheetViewMouse, ARightClickBetweenTheCornersCancelsTheRectangleAndKeepsTheTool) {
  view.OnZoomWindow();
  Click({10, 10});
  view.OnMouseMove(0, {40, 30});
  bar.calls.clear();
  view.OnRButtonDown(kv::MK_RBUTTON, {40, 30});
  EXPECT_TRUE(view.m_bToolIdle);
  EXPECT_FALSE(view.m_bRubberBand);
  EXPECT_TRUE(ShapesLeftOnScreen().empty());
  EXPECT_EQ(kv::g_currentTool, kv::kToolZoomWindow);
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"prompt 9004"}));
  EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "popup 209 at 40,30"), 0);
  EXPECT_EQ(view.Zoom(), 10);
}

TEST_F(SheetViewMouse, ARightClickWhileIdleOpensTheFloatMenuOrTracesItsAbsence) {
  struct Case {
    bool loads;
    std::vector<std::string> traces;
  };
  for (const Case& c : std::vector<Case>{{true, {"Drawing: Float Menu|"}},
                                         {false, {"Drawing: Float Menu|", "Drawing: Float Menu->Failed|"}}}) {
    window.log.clear();
    kvtest::RecordingTrace::events().clear();
    window.menusLoad = c.loads;
    view.OnRButtonDown(kv::MK_RBUTTON, {40, 30});
    EXPECT_EQ(window.log, (std::vector<std::string>{"activate frame", "popup 209 at 40,30"}));
    EXPECT_EQ(kvtest::RecordingTrace::events(), c.traces);
    EXPECT_TRUE(prompter.texts.empty());
  }
}

TEST_F(SheetViewMouse, ADoubleClickTakesItsFirstClickThenRemovesTheBandAndSelects) {
  view.OnZoomWindow();
  // The first click of the pair takes the first corner, as a press does.
  view.OnLButtonDown(kv::MK_LBUTTON, {10, 10});
  view.OnLButtonUp(0, {10, 10});
  view.OnMouseMove(0, {30, 30});
  bar.calls.clear();
  view.OnLButtonDblClk(kv::MK_LBUTTON, {30, 30});
  view.OnLButtonUp(0, {30, 30});
  EXPECT_EQ(kv::g_currentTool, kv::kToolSelect);
  EXPECT_TRUE(view.m_bToolIdle);
  EXPECT_FALSE(view.m_bRubberBand);
  EXPECT_TRUE(ShapesLeftOnScreen().empty());
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"view 30000 0", "prompt 9001"}));
  EXPECT_EQ(view.Zoom(), 10);
  EXPECT_EQ(kvtest::RecordingTrace::events().back(), "Drawing: Change Tool:|0-0");
}

TEST_F(SheetViewMouse, TheButtonCapturesTheMouseUntilItIsReleased) {
  view.OnLButtonDown(kv::MK_LBUTTON, {10, 10});
  EXPECT_TRUE(window.captured);
  EXPECT_EQ(view.m_bButtonDown, 1);
  view.OnLButtonUp(0, {10, 10});
  EXPECT_FALSE(window.captured);
  EXPECT_EQ(view.m_bButtonDown, 0);
  // Without a window Dc the button-up still lets the mouse go.
  view.OnLButtonDown(kv::MK_LBUTTON, {10, 10});
  window.noWindowDc = true;
  view.OnLButtonUp(0, {10, 10});
  EXPECT_FALSE(window.captured);
}

TEST_F(SheetViewMouse, WhileAZoomIsPendingTheMouseDoesOnlyItsBaseHandling) {
  view.OnZoomWindow();
  view.m_bZoomPending = 1;
  Click({10, 10});
  view.OnMouseMove(0, {40, 30});
  EXPECT_TRUE(view.m_bToolIdle);
  EXPECT_TRUE(BarCalls("cursor").empty());
  EXPECT_TRUE(InvertedShapes().empty());
  EXPECT_FALSE(window.captured);
}

TEST_F(SheetViewMouse, AFailedZoomToTheRectangleLeavesTheViewTakingClicks) {
  document.Header().setGridStep(0);
  view.OnZoomWindow();
  Click({10, 10});
  Click({60, 50});
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kZoomWindowFailure}));
  EXPECT_EQ(view.m_bZoomPending, 0);
  EXPECT_FALSE(window.captured);
  Click({10, 10});
  EXPECT_FALSE(view.m_bToolIdle);
}

// ---- The crosshair.

TEST_F(SheetViewMouse, TheCrosshairFollowsTheMouseAndNeverLeavesTwoCrosses) {
  SetCursorMode(kv::kCursorCrosshair);
  const std::vector<Point> moves{{10, 20}, {30, 40}, {30, 45}};
  for (const Point& p : moves) {
    view.OnMouseMove(0, p);
    EXPECT_TRUE(view.m_bCrosshairShown);
    EXPECT_EQ(view.m_ptCrosshair.x, p.x);
    EXPECT_EQ(view.m_ptCrosshair.y, p.y);
    std::vector<std::string> cross{"LineTo(" + std::to_string(p.x) + ",1600)",
                                   "LineTo(1600," + std::to_string(p.y) + ")"};
    std::sort(cross.begin(), cross.end());
    EXPECT_EQ(ShapesLeftOnScreen(), cross) << p.x << "," << p.y;
  }
  // Removed first, then drawn: old cross, new cross.
  EXPECT_EQ(InvertedShapes(), (std::vector<std::string>{"LineTo(1600,20)", "LineTo(10,1600)", "LineTo(1600,20)",
                                                        "LineTo(10,1600)", "LineTo(1600,40)", "LineTo(30,1600)",
                                                        "LineTo(1600,40)", "LineTo(30,1600)", "LineTo(1600,45)",
                                                        "LineTo(30,1600)"}));
  EXPECT_EQ(BarCalls("cursor"), (std::vector<std::string>{"cursor 100,200", "cursor 300,400", "cursor 300,450"}));
}

TEST_F(SheetViewMouse, TheCrosshairSitsOnTheSnappedPoint) {
  SetCursorMode(kv::kCursorCrosshair);
  SetSnap(true);
  view.OnMouseMove(0, {14, 26});  // (140, 260) snaps to (100, 300)
  EXPECT_EQ(view.m_ptCrosshair.x, 10);
  EXPECT_EQ(view.m_ptCrosshair.y, 30);
  EXPECT_EQ(BarCalls("cursor"), (std::vector<std::string>{"cursor 100,300"}));
}

TEST_F(SheetViewMouse, TheBandAndTheCrosshairTogetherLeaveOnlyTheLastOfEach) {
  SetCursorMode(kv::kCursorCrosshair);
  view.OnZoomWindow();
  Click({10, 10});
  view.OnMouseMove(0, {40, 30});
  view.OnMouseMove(0, {60, 50});
  const std::vector<std::string> left = ShapesLeftOnScreen();
  EXPECT_EQ(std::count(left.begin(), left.end(), "LineTo(60,1600)"), 1);
  EXPECT_EQ(std::count(left.begin(), left.end(), "LineTo(40,1600)"), 0);
  Click({60, 50});
  EXPECT_TRUE(ShapesLeftOnScreen().empty());
  EXPECT_FALSE(view.m_bCrosshairShown);
}

TEST_F(SheetViewMouse, WithoutTheCrosshairModeNoCrossIsDrawn) {
  view.OnMouseMove(0, {10, 20});
  EXPECT_FALSE(view.m_bCrosshairShown);
  EXPECT_TRUE(InvertedShapes().empty());
  EXPECT_EQ(window.openDcs, 0);
}

// ---- The grid, the cursor, keys, the command state.

TEST_F(SheetViewMouse, TogglingTheGridTwiceRestoresItAndAnyOtherByteBecomesOne) {
  struct Case {
    uint8_t before, after;
  };
  for (const Case& c : std::vector<Case>{{0, 1}, {1, 0}, {2, 1}, {3, 0}}) {
    kv::g_config.setGridShown(c.before);
    view.OnViewGrid();
    EXPECT_EQ(kv::g_config.gridShown(), c.after) << int{c.before};
  }
  kv::g_config.setGridShown(1);
  window.log.clear();
  bar.calls.clear();
  view.m_bRubberBand = true;
  view.OnViewGrid();
  view.OnViewGrid();
  EXPECT_EQ(kv::g_config.gridShown(), 1);
  EXPECT_FALSE(view.m_bRubberBand);
  EXPECT_EQ(window.log, (std::vector<std::string>{"invalidate all erase", "focus", "invalidate all erase", "focus"}));
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"view 30000 0", "view 30000 0"}));
}

TEST_F(SheetViewMouse, TheCursorIsTheToolCursorOnlyInModeOne) {
  struct Case {
    uint8_t mode;
    kv::ViewCursor current, shown;
  };
  using C = kv::ViewCursor;
  for (const Case& c : std::vector<Case>{{1, C::Tool, C::Tool},
                                         {1, C::Arrow, C::Arrow},
                                         {0, C::Tool, C::Arrow},
                                         {0, C::IBeam, C::IBeam},
                                         {2, C::Tool, C::Arrow}}) {
    SetCursorMode(c.mode);
    kv::g_currentToolCursor = c.current;
    EXPECT_FALSE(view.OnSetCursor());
    EXPECT_EQ(window.cursor, c.shown) << int{c.mode};
  }
  // A tool change puts the arrow back.
  kv::g_currentToolCursor = C::Tool;
  view.OnZoomWindow();
  EXPECT_EQ(kv::g_currentToolCursor, C::Arrow);
}

TEST_F(SheetViewMouse, KeysDoNothing) {
  view.OnKeyDown('A', 1, 0);
  EXPECT_TRUE(window.log.empty());
  EXPECT_TRUE(bar.calls.empty());
}

TEST_F(SheetViewMouse, TheZoomWindowCommandShowsARadioMarkWhileItIsTheTool) {
  kv::CommandUi ui(kv::ID_ZOOM_WINDOW);
  view.OnUpdateZoomWindow(ui);
  EXPECT_TRUE(ui.enabled());
  EXPECT_TRUE(ui.radio());
  EXPECT_EQ(ui.check(), 0);
  view.OnZoomWindow();
  view.OnUpdateZoomWindow(ui);
  EXPECT_EQ(ui.check(), 1);
  view.OnSelectObject();
  view.OnUpdateZoomWindow(ui);
  EXPECT_EQ(ui.check(), 0);
  EXPECT_EQ(BarCalls("prompt"), (std::vector<std::string>{"prompt 9004", "prompt 9001"}));
}

TEST_F(SheetViewMouse, ChangingTheToolTracesItAndGivesTheViewTheFocus) {
  kvtest::RecordingTrace::events().clear();
  view.OnZoomWindow();
  EXPECT_EQ(kvtest::RecordingTrace::events(), (std::vector<std::string>{"Drawing: Change Tool:|46-0"}));
  EXPECT_EQ(window.log, (std::vector<std::string>{"focus"}));
}

}  // namespace
