// The view's retained image: the update region, the order of erase and
// draw, the clip to the region, inverting feedback outside a paint, and
// scrolling the pixels.

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/gdi/gdi_constants.h"

namespace {

using kv::Rect;
using kvtest::RecordingView;

// Shows a recording view at 200 x 150, changes its update region or its pixels, and checks what
// the view does next. The evidence comes from two places: the log of handler calls, and the
// colours in the backing image. The fixture runs the first update and then clears the log, so a
// test starts with a painted white view and an empty log. Tests that need content either set the
// view's draw hook and force an update, or paint directly through PaintAll.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

// Fills the whole client area red (the clip keeps it inside the region).
void FillRed(kv::Dc& dc) {
  // A GDI colour keeps red in its low byte, while a QRgb keeps it in bits 16 to 23, so 0x000000FF
  // here matches kRed.
  const kv::GdiObject brush = dc.CreateSolidBrush(0x000000FF);
  const kv::GdiObject old = dc.SelectObject(brush);
  dc.PatBlt(0, 0, 1000, 1000, kv::kPatCopy);
  // The old brush goes back before the deletion, because a brush that is still selected stays in
  // use by the Dc.
  dc.SelectObject(old);
  dc.DeleteObject(brush);
}

class ShownView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::ShowAt(view, 200, 150));
    // Runs the first paint now, so that its entries are in the log before it is cleared and cannot
    // mix with those of a test.
    view.UpdateWindow();
    view.log.clear();
  }
  RecordingView view;
};

TEST_F(ShownView, TheImageIsTheClientSize) {
  EXPECT_EQ(view.GetClientRect(), (Rect{0, 0, 200, 150}));
  EXPECT_EQ(view.BackingImage().size(), QSize(200, 150));
  // This format has no alpha, so pixel() gives 0xFF in the top byte. The expected colours
  // therefore all begin with FF.
  EXPECT_EQ(view.BackingImage().format(), QImage::Format_RGB32);
}

TEST_F(ShownView, UpdateErasesThenPreparesThenDrawsClippedToTheRegion) {
  const Rect a{10, 10, 30, 20};
  const Rect b{50, 40, 60, 80};
  view.InvalidateRect(&a, false);
  // One request with erase is enough for the whole region: the first rectangle came without it,
  // yet the erase logged below spans both.
  view.InvalidateRect(&b, true);
  Rect box;
  ASSERT_TRUE(view.GetUpdateRect(&box));
  // The box surrounds both rectangles: left and top come from the first (10, 10), right and bottom
  // from the second (60, 80).
  EXPECT_EQ(box, (Rect{10, 10, 60, 80}));
  view.draw = FillRed;
  view.UpdateWindow();
  EXPECT_EQ(view.log, (std::vector<std::string>{"erase 10,10,60,80", "prepare", "draw 10,10,60,80"}));
  const QImage& image = view.BackingImage();
  EXPECT_EQ(image.pixel(10, 10), kRed);
  EXPECT_EQ(image.pixel(29, 19), kRed);
  EXPECT_EQ(image.pixel(30, 19), kWhite);  // right edge outside
  EXPECT_EQ(image.pixel(55, 60), kRed);
  EXPECT_EQ(image.pixel(40, 30), kWhite);  // inside the box, outside the region
  // The update has used up the region, so nothing is left to paint.
  EXPECT_FALSE(view.GetUpdateRect(&box));
}

TEST_F(ShownView, WithoutEraseOnlyDraws) {
  view.Invalidate(false);
  view.UpdateWindow();
  EXPECT_EQ(view.log, (std::vector<std::string>{"prepare", "draw 0,0,200,150"}));
}

TEST_F(ShownView, TheUpdateRunsFromTheEventLoopOnce) {
  const Rect a{0, 0, 5, 5};
  view.InvalidateRect(&a, true);
  // A null rectangle stands for the whole client area and swallows the small one before it. Both
  // requests end in a single draw, and the second round of events finds nothing more to do.
  view.InvalidateRect(nullptr, true);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(view.Only("draw"), (std::vector<std::string>{"draw 0,0,200,150"}));
}

TEST_F(ShownView, AnEmptyRectangleAddsNothing) {
  // Left equals right, so the rectangle has a height but no pixel. Even the erase flag must not
  // cause an update.
  const Rect empty{20, 20, 20, 40};
  view.InvalidateRect(&empty, true);
  view.UpdateWindow();
  EXPECT_TRUE(view.log.empty());
}

TEST_F(ShownView, InvertingTwiceThroughAWindowDcRestoresThePixels) {
  view.PaintAll([](kv::Dc& dc) {
    dc.SetPixelV(20, 30, 0x0000FF00);
    dc.SetPixelV(100, 30, 0x00123456);
  });
  // A deep copy, independent of the live image that the loop draws into.
  const QImage before = view.BackingImage().copy();
  for (int pass = 0; pass < 2; ++pass) {
    kv::Dc* dc = view.GetDC();
    ASSERT_NE(dc, nullptr);
    // NOT works on the destination alone, so the pen colour plays no part: white becomes black,
    // 00FF00 becomes FF00FF, and a second pass brings both back.
    dc->SetROP2(kv::kRop2Not);
    dc->MoveTo(0, 30);
    dc->LineTo(200, 30);
    if (pass == 0) {
      // Read before ReleaseDC: the line must already be in the image while the context is still
      // held.
      const QImage& during = view.BackingImage();
      EXPECT_EQ(during.pixel(50, 30), 0xFF000000u);           // white inverted
      EXPECT_EQ(during.pixel(20, 30), 0xFFFF00FFu);           // green inverted
    }
    EXPECT_EQ(view.ReleaseDC(dc), 1);
  }
  EXPECT_EQ(view.BackingImage(), before);
  EXPECT_EQ(view.ReleaseDC(nullptr), 0);
}

TEST_F(ShownView, AnUpdateInsideAWindowDcSharesItsPainter) {
  kv::Dc* outer = view.GetDC();
  // This mode has to survive the nested update below. If FillRed's paint left its own state
  // behind, the line at y = 5 would not invert red FF0000 to 00FFFF.
  outer->SetROP2(kv::kRop2Not);
  view.draw = FillRed;
  view.Invalidate(false);
  view.UpdateWindow();  // as the crosshair does after drawing
  outer->MoveTo(0, 5);
  outer->LineTo(200, 5);
  view.ReleaseDC(outer);
  EXPECT_EQ(view.BackingImage().pixel(50, 5), 0xFF00FFFFu);  // red, then inverted
  EXPECT_EQ(view.BackingImage().pixel(50, 6), kRed);
}

TEST_F(ShownView, ScrollWindowMovesThePixelsAndThePendingRegion) {
  view.PaintAll([](kv::Dc& dc) { dc.SetPixelV(50, 60, 0x000000FF); });
  const Rect pending{100, 100, 110, 110};
  view.InvalidateRect(&pending, false);
  // The red pixel goes from (50, 60) to (30, 70) and the pending square to (80, 110, 90, 120). The
  // uncovered strips are x 180 to 200 and y 0 to 10, and their joint box is the whole client area.
  view.ScrollWindow(-20, 10);
  const QImage& image = view.BackingImage();
  EXPECT_EQ(image.pixel(30, 70), kRed);
  EXPECT_EQ(image.pixel(50, 60), kWhite);
  Rect box;
  ASSERT_TRUE(view.GetUpdateRect(&box));
  // The moved pending square, the uncovered strips on the right and at the top.
  EXPECT_EQ(box, (Rect{0, 0, 200, 150}));
  view.draw = nullptr;
  view.UpdateWindow();
  // The pending square was added without erase, so the request to erase comes from the scroll
  // itself.
  EXPECT_EQ(view.log.front(), "erase 0,0,200,150");
}

TEST_F(ShownView, ScrollWindowWithAClipRectangleLeavesTheBorderAlone) {
  view.PaintAll([](kv::Dc& dc) {
    dc.SetPixelV(0, 50, 0x000000FF);
    dc.SetPixelV(30, 50, 0x000000FF);
  });
  const Rect clip{1, 1, 199, 149};
  // The clip limits where pixels land, not where they come from: x = 0 lies outside it, but its
  // red is copied to x = 10. What is uncovered inside the clip is x 1 to 10, the box checked
  // below.
  view.ScrollWindow(10, 0, nullptr, &clip);
  const QImage& image = view.BackingImage();
  EXPECT_EQ(image.pixel(0, 50), kRed);   // outside the clip: unchanged
  EXPECT_EQ(image.pixel(10, 50), kRed);  // the border pixel moved in
  EXPECT_EQ(image.pixel(40, 50), kRed);
  EXPECT_EQ(image.pixel(30, 50), kWhite);
  Rect box;
  ASSERT_TRUE(view.GetUpdateRect(&box));
  EXPECT_EQ(box, (Rect{1, 1, 10, 149}));
}

TEST_F(ShownView, AResizeKeepsTheImageTheClientSizeAndRepaintsAll) {
  view.resize(260, 90);
  // The image has its new size before any update runs. The update then draws the whole area, not
  // just the part gained in width.
  EXPECT_EQ(view.BackingImage().size(), QSize(260, 90));
  EXPECT_EQ(view.Only("size"), (std::vector<std::string>{"size 0 260x90"}));
  view.UpdateWindow();
  EXPECT_EQ(view.Only("draw"), (std::vector<std::string>{"draw 0,0,260,90"}));
}

TEST_F(ShownView, PaintOnlyCopiesTheImage) {
  view.PaintAll(FillRed);
  // A widget repaint must be served from the image alone. Had it called the erase, prepare or draw
  // handlers, the log would not be empty.
  view.viewport()->repaint();
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(view.viewport()->grab().toImage().pixel(5, 5), kRed);
}

}  // namespace
