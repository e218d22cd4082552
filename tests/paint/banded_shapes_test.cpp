// Each band of a banded paint writes the pixels of its own rows as the whole
// paint writes them: lines, dashed round shapes and fills that cross many
// bands, in a clip of several rectangles, with raster operations.

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/worker_threads.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/banded_image.h"
#include "platform/qt/qpainter_dc.h"

namespace {

constexpr int32_t kWidth = 300, kHeight = 230;
// 23 rows each; an even count, so that a raster operation done by every
// band over the same pixels does not come out as done once.
constexpr size_t kBands = 10;

// A draw function runs on the Dc of the whole paint and again on those of the bands, so it selects
// the pens, brushes and modes it needs itself and carries nothing over from one call to the next.
struct Drawing {
  std::string name;
  std::function<void(kv::Dc&)> draw;
};

void DashedPen(kv::Dc& dc, int32_t style, kv::ColorRef color) { dc.SelectObject(dc.CreatePen(style, 0, color)); }

const std::vector<Drawing>& Drawings() {
  static const std::vector<Drawing> drawings = {
      {"a dashed line across every band",
       [](kv::Dc& dc) {
         DashedPen(dc, kv::kPenDashDot, kv::RgbColor(0, 0, 200));
         // Both ends lie outside the image: the line enters at the top near x = 34 and leaves at
         // the bottom near x = 278, so the dashes must keep their phase through all 230 rows.
         dc.MoveTo(-40, -70);
         dc.LineTo(310, 260);
       }},
      {"a dotted line reaching far beyond the image",
       [](kv::Dc& dc) {
         DashedPen(dc, kv::kPenDot, kv::RgbColor(200, 0, 0));
         // The ends are 4,000,000,000 apart, more than an int32_t holds. Within the image the line
         // is practically level at y = 30 + 170 / 2 = 115, the first row of the sixth band (5 *
         // 23).
         dc.MoveTo(-2000000000, 30);
         dc.LineTo(2000000000, 200);
       }},
      {"an opaque dashed polyline",
       [](kv::Dc& dc) {
         dc.SetBkMode(kv::kBkOpaque);
         dc.SetBkColor(kv::RgbColor(0, 180, 0));
         DashedPen(dc, kv::kPenDash, 0);
         const kv::Point points[] = {{10, 10}, {290, 40}, {20, 220}, {280, 200}};
         dc.Polyline(points);
       }},
      {"a dashed circle much larger than the image",
       [](kv::Dc& dc) {
         DashedPen(dc, kv::kPenDashDotDot, 0);
         dc.SelectStockObject(kv::kStockNullBrush);
         // The box is centred on (-2000, 1115) with half axes 2150 and 3150, so just a piece of
         // its right side shows, from about x = 11 at the top to x = 63 at the bottom.
         dc.Ellipse(-4150, -2035, 150, 4265);
       }},
      {"filled ellipses and a rounded rectangle",
       [](kv::Dc& dc) {
         dc.SelectObject(dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(0, 0, 0)));
         dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(250, 200, 0)));
         dc.Ellipse(20, 20, 281, 211);
         dc.SelectObject(dc.CreatePen(kv::kPenSolid, 7, kv::RgbColor(0, 90, 0)));
         dc.RoundRect(60, 49, 240, 177, 60, 51);
         // The hatch has to run on across the borders; a pattern begun anew at the top of a band
         // would differ from the whole paint.
         dc.SelectObject(dc.CreateHatchBrush(kv::kHatchDiagCross, kv::RgbColor(0, 0, 255)));
         dc.Ellipse(100, 25, 180, 226);
       }},
      {"shapes drawn with a raster operation over others",
       [](kv::Dc& dc) {
         dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(0, 120, 240)));
         dc.Rectangle(0, 0, 300, 230);
         // Set after the rectangle, so that the XOR meets a known colour: the brush (255, 0, 255)
         // over (0, 120, 240) gives (255, 120, 15).
         dc.SetROP2(kv::kRop2XorPen);
         dc.SelectObject(dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(255, 255, 255)));
         dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 255)));
         dc.Ellipse(30, 3, 270, 227);
         dc.MoveTo(0, 115);
         dc.LineTo(300, 116);
         dc.SetROP2(kv::kRop2Not);
         dc.RoundRect(10, 10, 290, 220, 40, 40);
       }},
      {"texts and pixels on the band borders",
       [](kv::Dc& dc) {
         kv::LogFont font;
         kv::InitLogFont(font, "Arial", 40);
         dc.SelectObject(dc.CreateFontIndirect(font));
         dc.SetBkMode(kv::kBkOpaque);
         dc.SetBkColor(kv::RgbColor(220, 220, 255));
         dc.TextOut(5, 12, "Band 12 / 25");
         // In tenths of a degree: the text runs straight up from y = 220, through several bands.
         font.lfEscapement = 900;
         dc.SelectObject(dc.CreateFontIndirect(font));
         dc.TextOut(150, 220, "Turned");
         // One pixel in each row, so the rows on both sides of a border, such as 22 and 23, have
         // one.
         for (int32_t y = 0; y < kHeight; ++y) dc.SetPixelV(y, y, kv::RgbColor(255, 0, 0));
         dc.PatBlt(200, 20, 60, 190, kv::kDstInvert);
       }},
  };
  return drawings;
}

// Three rectangles: side by side in some rows, with a gap between them.
kv::ClipRegion PaintClip() {
  // The layout changes at rows 60 and 170, inside bands (rows 46 to 68 and 161 to 183) rather than
  // on their borders.
  const kv::Rect rects[] = {{0, 0, 300, 60}, {0, 60, 120, 170}, {170, 60, 300, 170}, {40, 170, 260, 230}};
  return kv::ClipRegion::FromRects(rects);
}

QImage Blank() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(BandedShapes, EveryBandWritesItsRowsAsTheWholePaint) {
  kv::WorkerThreads workers(3);
  for (const Drawing& drawing : Drawings()) {
    for (const bool clipped : {false, true}) {
      const std::string what = drawing.name + (clipped ? " in a clip of several rectangles" : "");
      QImage whole = Blank();
      {
        kv::QPainterDc dc(whole);
        if (clipped) dc.SetVisibleRegion(PaintClip());
        drawing.draw(dc);
      }
      QImage banded = Blank();
      size_t bands = 0;
      {
        kv::QPainterDc paintDc(banded);
        if (clipped) paintDc.SetVisibleRegion(PaintClip());
        // The callback ignores the band's number and rectangle and issues the complete drawing
        // each time; paintDc supplies the clip and is not drawn on here.
        bands = kv::DrawImageInBands(banded, paintDc, kBands, workers,
                                     [&drawing](kv::Dc& band, size_t, const kv::Rect&) { drawing.draw(band); });
      }
      // With fewer bands the comparison below would prove less than it claims.
      ASSERT_EQ(bands, kBands) << what;
      EXPECT_TRUE(whole == banded) << what;
      // Two blank images would also be equal.
      EXPECT_FALSE(whole == Blank()) << what << " drew nothing";
    }
  }
}

}  // namespace
