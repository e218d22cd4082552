// The sheet view on a screen of device-pixel ratio 2: it draws its image at
// the screen's device pixels, fits the sheet into the client area counted in
// device pixels, and a mouse point lands on the sheet point it shows.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/config_block.h"
#include "platform/core/command_ids.h"
#include "viewwindow/sample_sheet_fixture.h"

namespace {

constexpr QRgb kBorderBlack = 0xFF000000;

class HiDpiSheetWindow : public kvtest::SheetWindowTest {
 protected:
  kv::CSchView* OpenFitted(const std::string& name) {
    kv::CSchView* view = Open(name);
    if (!view) return nullptr;
    Settle(*view);
    view->OnZoomAuto();  // for the client area the scroll bars leave
    Settle(*view);
    return view;
  }

  // A move to a logical point of the client area, as the window system reports it.
  static void MoveMouse(kv::CSchView& view, QPointF logical) {
    QWidget* area = view.viewport();
    QMouseEvent move(QEvent::MouseMove, logical, area->mapToGlobal(logical), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    Settle(view);
  }
};

TEST_F(HiDpiSheetWindow, TheSheetIsDrawnAtDevicePixelsAndFitsTheDeviceClientArea) {
  kv::CSchView* view = OpenFitted("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  QWidget* area = view->viewport();
  ASSERT_EQ(area->devicePixelRatioF(), 2.0);
  const kv::Rect client = view->GetClientRect();
  const int32_t cw = static_cast<int32_t>(client.Width());
  const int32_t ch = static_cast<int32_t>(client.Height());
  EXPECT_EQ(cw, 2 * area->width());
  EXPECT_EQ(ch, 2 * area->height());
  EXPECT_EQ(view->BackingImage().size(), QSize(cw, ch));

  // The fit: from the estimate max(W / cw, H / ch) up to the first zoom at
  // which the drawable area is smaller than the client area on both axes.
  const kv::CSchDoc* document = view->GetDocument();
  ASSERT_NE(document, nullptr);
  const int32_t w = document->Frame().width;
  const int32_t h = document->Frame().height;
  int32_t fit = std::max({w / cw, h / ch, 1});
  while (w / fit >= cw || h / fit >= ch) ++fit;
  EXPECT_EQ(view->Core().Zoom(), fit);
  EXPECT_EQ(view->BackingImage().pixel(w / fit - 1, 5 + 400 / fit), kBorderBlack);  // the border's right edge

  // The screen shows the image's pixels one to one: twice as sharp, not enlarged.
  const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), view->BackingImage().size());
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != view->BackingImage().pixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(HiDpiSheetWindow, AMousePointLandsOnTheSheetPointItShowsAsAtRatioOne) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kCursorMode, kv::kCursorCrosshair);
  kv::CSchView* view = OpenFitted("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  kv::SchViewCore& core = view->Core();
  // Zoom 10 on device pixels shows 20 sheet units per logical pixel, as zoom
  // 20 does at ratio 1: the logical point (40, 30) is the sheet point (800, 600).
  core.ShowAt(10, 0, 0);
  Settle(*view);
  const QImage clean = view->BackingImage().copy();
  MoveMouse(*view, QPointF(40, 30));
  EXPECT_EQ(core.m_ptCrosshair, (kv::Point{80, 60}));
  EXPECT_EQ(core.OriginX() + core.m_ptCrosshair.x * core.Zoom(), 40 * 20);
  EXPECT_EQ(core.OriginY() + core.m_ptCrosshair.y * core.Zoom(), 30 * 20);
  // The crosshair is inverted through the device pixel under the mouse.
  EXPECT_EQ(view->BackingImage().pixel(80, 100) & 0xFFFFFF, ~clean.pixel(80, 100) & 0xFFFFFF);
  EXPECT_EQ(view->BackingImage().pixel(81, 100), clean.pixel(81, 100));
  // Half a logical pixel is a whole device pixel.
  MoveMouse(*view, QPointF(40.5, 30.75));
  EXPECT_EQ(core.m_ptCrosshair, (kv::Point{81, 61}));
}

TEST_F(HiDpiSheetWindow, TheZoomWindowToolTakesItsCornersAndItsZoomInDevicePixels) {
  kv::CSchView* view = OpenFitted("Sheet1.sch");
  ASSERT_NE(view, nullptr);
  kv::SchViewCore& core = view->Core();
  const kv::Rect client = view->GetClientRect();
  const int32_t cw = static_cast<int32_t>(client.Width());
  const int32_t ch = static_cast<int32_t>(client.Height());
  EXPECT_TRUE(view->OnCommand(kv::ID_ZOOM_WINDOW));
  const QPoint first(60, 40), second(200, 150);  // logical
  const kv::Point p1 = core.SnappedDocumentPoint({2 * first.x(), 2 * first.y()});
  const kv::Point p2 = core.SnappedDocumentPoint({2 * second.x(), 2 * second.y()});
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first);
  QTest::mouseMove(view->viewport(), second);
  Settle(*view);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
  Settle(*view);
  EXPECT_EQ(core.Zoom(), std::max({(p2.x - p1.x) / cw, (p2.y - p1.y) / ch, 1}));
  const int32_t g = view->GetDocument()->Header().gridStep();
  const int32_t unit = 10 * core.Zoom();
  EXPECT_EQ(core.OriginX(), p1.x / g * g / unit * unit);
  EXPECT_EQ(core.OriginY(), p1.y / g * g / unit * unit);
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
