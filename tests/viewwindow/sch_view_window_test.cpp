// The sheet view in its window, offscreen: a generated sample sheet opened
// through a sheet template into a frame of the main window, fitted, zoomed
// in, scrolled right and down through its scroll bars and back, with the
// origin and zoom after each step and pixels of the painted image; then the
// zoom-window tool and the crosshair driven by real mouse events.

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "framework/framework_fixture.h"
#include "platform/core/command_ids.h"
#include "sample_sheet_fixture.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/sheet_view/view_tools.h"
#include "view/window/sch_view.h"

namespace {

// The sample's colours as the screen shows them (RGB).
constexpr QRgb kBackground = 0xFFFFFFFF;
constexpr QRgb kBorderBlack = 0xFF000000;
constexpr QRgb kWireRed = 0xFFC00000;  // the wire and the junction, 0x0000C0 stored

// The sample's first wire runs from (1,500, 6,500) to (9,500, 6,500).
constexpr int32_t kWireX = 5000;
constexpr int32_t kWireY = 6500;

// The device pixel of a document point at the view's transform.
QPoint DeviceOf(const kv::SchViewCore& core, kv::Point p) {
  return {(p.x - core.OriginX()) / core.Zoom(), (p.y - core.OriginY()) / core.Zoom()};
}

class SheetWindow : public kvtest::SheetWindowTest {
 protected:
  // The device pixel of a document point at the view's transform.
  static QRgb PixelAt(const kv::CSchView& view, int32_t x, int32_t y) {
    const kv::SchViewCore& core = view.Core();
    return view.BackingImage().pixel((x - core.OriginX()) / core.Zoom(), (y - core.OriginY()) / core.Zoom());
  }
};

TEST_F(SheetWindow, FitZoomInScrollRightAndDownAndBack) {
  kv::CSchView* view = Open("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  Settle(*view);
  kv::SchViewCore& core = view->Core();
  kv::CSchDoc* document = view->GetDocument();
  ASSERT_NE(document, nullptr);
  const int32_t w = document->Frame().width;
  const int32_t h = document->Frame().height;

  // Fit, now that the scroll bars have taken their room.
  view->OnZoomAuto();
  Settle(*view);
  const kv::Rect client = view->GetClientRect();
  const int32_t cw = static_cast<int32_t>(client.Width());
  const int32_t ch = static_cast<int32_t>(client.Height());
  const int32_t fit = core.Zoom();
  EXPECT_LT(w / fit, cw);
  EXPECT_LT(h / fit, ch);
  EXPECT_TRUE(fit == 1 || w / (fit - 1) >= cw || h / (fit - 1) >= ch) << "not the smallest: " << fit;
  EXPECT_EQ(core.OriginX(), 0);
  EXPECT_EQ(core.OriginY(), 0);
  const QImage& image = view->BackingImage();
  EXPECT_EQ(image.pixel(0, 0), kBorderBlack);                  // the border's corner
  EXPECT_EQ(image.pixel(w / fit - 1, 5 + 400 / fit), kBorderBlack);  // its right edge
  EXPECT_EQ(PixelAt(*view, kWireX, kWireY), kWireRed);
  EXPECT_EQ(PixelAt(*view, 14000, 14000), kBackground);
  EXPECT_EQ(PixelAt(*view, 1500, 18750), kBorderBlack);  // the metafile picture's frame, played
  EXPECT_EQ(PixelAt(*view, 7000, 18750), kBorderBlack);  // the OLE object's cached picture, its frame

  // Zoom in about the centre; the paint rounds the origin to the scroll unit.
  view->OnZoomIn();
  Settle(*view);
  const int32_t z = fit - 1;
  EXPECT_EQ(core.Zoom(), z);
  const int32_t ox = (cw / 2 * fit - cw / 2 * z) / 10 / z * z * 10;
  const int32_t oy = (ch / 2 * fit - ch / 2 * z) / 10 / z * z * 10;
  EXPECT_EQ(core.OriginX(), ox);
  EXPECT_EQ(core.OriginY(), oy);
  EXPECT_EQ(PixelAt(*view, kWireX, kWireY), kWireRed);

  // Deeper, so that a line step has room before the right and bottom ends.
  for (int i = 0; i < 10 && core.Zoom() > 5; ++i) view->OnZoomIn();
  Settle(*view);
  const int32_t deep = core.Zoom();
  const int32_t unit = 10 * deep;
  const int32_t x0 = core.OriginX();
  const int32_t y0 = core.OriginY();
  EXPECT_EQ(x0 % unit, 0);
  EXPECT_EQ(y0 % unit, 0);

  // One line right, then one line down, through the bars' arrows.
  const int32_t line = deep > 20 ? (deep * 10 + 200) / 200 * 200 : 200;
  ASSERT_LT(x0 + line, w - cw * deep + 200);
  ASSERT_LT(y0 + line, h - ch * deep + 200);
  view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Settle(*view);
  EXPECT_EQ(core.OriginX(), (x0 + line) / unit * unit);
  EXPECT_EQ(core.OriginY(), y0);
  EXPECT_GT(core.OriginX(), x0);
  EXPECT_EQ(view->horizontalScrollBar()->value(), core.OriginX() / unit);
  EXPECT_EQ(PixelAt(*view, kWireX, kWireY), kWireRed);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Settle(*view);
  EXPECT_EQ(core.OriginY(), (y0 + line) / unit * unit);
  EXPECT_GT(core.OriginY(), y0);
  EXPECT_EQ(PixelAt(*view, kWireX, kWireY), kWireRed);
  EXPECT_EQ(core.Zoom(), deep);

  // And back, by a line each: the origin rounds down to the scroll unit
  // again, so it lands where the line step ends, not where it started.
  const int32_t x1 = core.OriginX();
  const int32_t y1 = core.OriginY();
  view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  Settle(*view);
  view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  Settle(*view);
  EXPECT_EQ(core.OriginX(), (x1 - line) / unit * unit);
  EXPECT_EQ(core.OriginY(), (y1 - line) / unit * unit);
  EXPECT_EQ(core.Zoom(), deep);
  EXPECT_EQ(PixelAt(*view, kWireX, kWireY), kWireRed);
  // What the scrolls moved and painted is what a whole repaint paints.
  const QImage scrolled = view->BackingImage().copy();
  view->Invalidate(true);
  view->UpdateWindow();
  int differing = 0;
  for (int y = 0; y < scrolled.height(); ++y)
    for (int x = 0; x < scrolled.width(); ++x) differing += scrolled.pixel(x, y) != view->BackingImage().pixel(x, y);
  // Qt strokes the one-pixel arcs itself, and an arc cut by a strip of the
  // update region one pixel high can land a pixel aside where it is cut.
  EXPECT_LE(differing, 4);
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(SheetWindow, InBatchModeTheViewOpensMinimisedAndItsFitIsZoomOne) {
  kv::g_batchMode = 1;
  kv::CSchView* view = Open("Sheet2.sch");
  kv::ResetBatchMode();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsIconic());
  EXPECT_EQ(view->Core().Zoom(), 1);
  EXPECT_EQ(view->Core().OriginX(), 0);
}

TEST_F(SheetWindow, TheCommandsReachTheViewThroughTheCommandChain) {
  kv::CSchView* view = Open("Sheet3.sch");
  ASSERT_NE(view, nullptr);
  Settle(*view);
  view->OnZoomAuto();  // for the client area the scroll bars leave
  Settle(*view);
  const int32_t fit = view->Core().Zoom();
  ASSERT_GT(fit, 1);
  EXPECT_TRUE(view->OnCommand(kv::ID_ZOOM_IN));
  EXPECT_EQ(view->Core().Zoom(), fit - 1);
  EXPECT_TRUE(view->OnCommand(kv::ID_ZOOM_OUT));
  EXPECT_EQ(view->Core().Zoom(), fit);
  view->Core().ShowAt(5, 0, 0);
  EXPECT_TRUE(view->OnCommand(kv::ID_ZOOM_AUTO));
  EXPECT_EQ(view->Core().Zoom(), fit);
  EXPECT_TRUE(view->OnCommand(kv::ID_REDRAW));
}

TEST_F(SheetWindow, TwoClicksOfTheZoomWindowToolZoomToTheirRectangle) {
  kv::CSchView* view = Open("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  Settle(*view);
  view->OnZoomAuto();
  Settle(*view);
  kv::SchViewCore& core = view->Core();
  kv::CSchDoc* document = view->GetDocument();
  ASSERT_NE(document, nullptr);
  const int32_t fit = core.Zoom();
  const kv::Rect client = view->GetClientRect();
  const int32_t cw = static_cast<int32_t>(client.Width());
  const int32_t ch = static_cast<int32_t>(client.Height());
  ASSERT_GT(cw, 200);
  ASSERT_GT(ch, 150);

  EXPECT_TRUE(view->OnCommand(kv::ID_ZOOM_WINDOW));
  EXPECT_EQ(kv::g_currentTool, kv::kToolZoomWindow);
  QWidget* area = view->viewport();
  const QPoint first(cw / 5, ch / 5);
  const QPoint far(cw * 3 / 5, ch * 3 / 5);
  const QPoint second(cw / 2, ch / 2);
  const kv::Point p1 = core.SnappedDocumentPoint({first.x(), first.y()});
  const kv::Point pFar = core.SnappedDocumentPoint({far.x(), far.y()});
  const kv::Point p2 = core.SnappedDocumentPoint({second.x(), second.y()});

  QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, first);
  EXPECT_FALSE(core.m_bToolIdle);
  EXPECT_FALSE(view->HasCapture());

  // The band's bottom edge, once the mouse is at `far`, inverts the pixel
  // under it; moving on to `second` gives it back.
  const QPoint cornerFirst = DeviceOf(core, p1);
  const QPoint cornerFar = DeviceOf(core, pFar);
  const QPoint onFarEdge((cornerFirst.x() + cornerFar.x()) / 2, cornerFar.y());
  const QRgb before = view->BackingImage().pixel(onFarEdge);
  QTest::mouseMove(area, far);
  Settle(*view);
  EXPECT_TRUE(core.m_bRubberBand);
  EXPECT_EQ(view->BackingImage().pixel(onFarEdge) & 0xFFFFFF, ~before & 0xFFFFFF);
  QTest::mouseMove(area, second);
  Settle(*view);
  EXPECT_EQ(view->BackingImage().pixel(onFarEdge), before);

  QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, second);
  Settle(*view);
  EXPECT_TRUE(core.m_bToolIdle);
  EXPECT_FALSE(core.m_bRubberBand);
  EXPECT_EQ(kv::g_currentTool, kv::kToolZoomWindow);

  // The zoom that shows the larger side of the rectangle; the origin on the
  // grid below its top-left corner, then on the scroll unit at the paint.
  const int32_t g = document->Header().gridStep();
  ASSERT_GT(g, 0);
  const int32_t zoom = std::max({(p2.x - p1.x) / cw, (p2.y - p1.y) / ch, 1});
  EXPECT_EQ(core.Zoom(), zoom);
  EXPECT_LT(core.Zoom(), fit);
  const int32_t unit = 10 * zoom;
  EXPECT_EQ(core.OriginX(), p1.x / g * g / unit * unit);
  EXPECT_EQ(core.OriginY(), p1.y / g * g / unit * unit);
  EXPECT_EQ(view->horizontalScrollBar()->value(), core.OriginX() / unit);
  EXPECT_TRUE(prompter.texts.empty());

  // A double click brings the select tool back.
  QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, first);
  EXPECT_EQ(kv::g_currentTool, kv::kToolSelect);
}

TEST_F(SheetWindow, TheGridCommandTogglesTheGridSettingBackAndForth) {
  kv::CSchView* view = Open("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  Settle(*view);
  const uint8_t shown = kv::g_config.gridShown();
  EXPECT_TRUE(view->OnCommand(kv::ID_VIEW_GRID));
  EXPECT_EQ(kv::g_config.gridShown(), ~shown & 1);
  EXPECT_TRUE(view->OnCommand(kv::ID_VIEW_GRID));
  EXPECT_EQ(kv::g_config.gridShown(), shown & 1);
}

TEST_F(SheetWindow, TheCrosshairFollowsRealMovesAndGivesThePixelsBack) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kCursorMode, kv::kCursorCrosshair);
  kv::CSchView* view = Open("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  Settle(*view);
  const QImage clean = view->BackingImage().copy();
  QWidget* area = view->viewport();
  QTest::mouseMove(area, QPoint(40, 30));
  Settle(*view);
  const kv::Point a = view->Core().m_ptCrosshair;
  EXPECT_TRUE(view->Core().m_bCrosshairShown);
  const QPoint onA(a.x, a.y + 20);
  EXPECT_EQ(view->BackingImage().pixel(onA) & 0xFFFFFF, ~clean.pixel(onA) & 0xFFFFFF);
  QTest::mouseMove(area, QPoint(90, 70));
  Settle(*view);
  const kv::Point b = view->Core().m_ptCrosshair;
  ASSERT_NE(a.x, b.x);
  ASSERT_NE(a.y, b.y);
  // The old cross is gone, the new one is there; nothing else changed.
  EXPECT_EQ(view->BackingImage().pixel(onA), clean.pixel(onA));
  const QPoint onB(b.x + 25, b.y);
  EXPECT_EQ(view->BackingImage().pixel(onB) & 0xFFFFFF, ~clean.pixel(onB) & 0xFFFFFF);
  int changedOffTheCross = 0;
  const QImage& image = view->BackingImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      changedOffTheCross += x != b.x && y != b.y && image.pixel(x, y) != clean.pixel(x, y);
  EXPECT_EQ(changedOffTheCross, 0);
}

}  // namespace
