/*
 * Draws one-pixel lines, ellipses and rounded rectangles straight into the memory of a 32-bit
 * image. PenPixels settles which pixels may be touched, and the two drawing functions cut their
 * shapes to that area before writing. A running dash position is carried past whatever is clipped
 * away. The rectangles passed in must already be cut to the output rows, since the inner writes do
 * not check that again.
 */
#include "platform/qt/image_pixels.h"

#include <QRect>
#include <algorithm>

#include "platform/qt/qpainter_terms.h"

namespace kv {

// The clip is held by reference, so the region must outlive this object. An empty clip gives empty
// bounds, which stops both drawing functions early. With a single rectangle the bounds are the
// exact clip, so the Contains test for each pixel can be skipped.
PenPixels::PenPixels(ImageBits image, const ClipRegion& clip, const std::optional<Rect>& output, int32_t rop,
                     bool opaque, uint32_t penPixel, uint32_t gapPixel)
    : image_(image), clip_(clip), rop_(rop), opaque_(opaque), penPixel_(penPixel), gapPixel_(gapPixel) {
  const std::span<const Rect> rects = clip.rects();
  oneRect_ = rects.size() == 1;
  bounds_ = rects.empty() ? Rect{} : oneRect_ ? rects[0] : clip.Bounds();
  if (output) bounds_ = bounds_.Intersected(*output);
}

void TraceImagePolyline(const PenPixels& pixels, std::span<const Rect> rects, std::span<const Point> points,
                        bool closed, std::span<const uint8_t> dashRuns, std::vector<LineSteps>& scratch) {
  if (rects.empty() || pixels.Empty() || points.size() < 2) return;
  const Rect bounds = rects.size() == 1 ? rects[0] : pixels.Bounds();
  // PutInside checks no bounds, so a step outside the rectangles would be written outside the
  // clip.
  auto plot = [&pixels](int32_t x, int32_t y, bool on) { pixels.PutInside(x, y, on); };
  // One cursor serves all segments, so the pattern carries on round each corner instead of
  // starting afresh.
  DashCursor dash(dashRuns);
  auto trace = [&](Point from, Point to) {
    const CosmeticLine line(from, to);
    const LineSteps inBounds = line.StepsInside(bounds);
    // A segment wholly outside the bounds is still traced, with no steps to plot, so that the dash
    // moves on by its length.
    if (rects.size() == 1 || inBounds.IsEmpty()) {
      line.Trace(inBounds, dash, plot);
      return;
    }
    line.StepsInside(rects, scratch);
    line.Trace(scratch, dash, plot);
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) trace(points[i], points[i + 1]);
  if (closed) trace(points.back(), points.front());
}

namespace {

// The fill runs of the rows firstRow..endRow - 1 through the painter; rows
// with the same run go as one rectangle.
void FillRowsWithPainter(QPainter& painter, const PennedRoundShape& shape, int64_t firstRow, int64_t endRow,
                         const Rect& bounds) {
  int64_t runTop = firstRow;
  PixelRun pending;
  auto flush = [&](int64_t y) {
    if (pending.IsEmpty() || y <= runTop) return;
    painter.drawRect(QRect(static_cast<int>(pending.left), static_cast<int>(runTop),
                           static_cast<int>(pending.right - pending.left), static_cast<int>(y - runTop)));
  };
  for (int64_t y = firstRow; y < endRow; ++y) {
    const PixelRun fill = shape.Row(y).fill;
    const PixelRun run{std::max<int64_t>(fill.left, bounds.left), std::min<int64_t>(fill.right, bounds.right)};
    // Example: rows 10 to 12 share the run 5..20 and row 13 has 4..21. At y = 13 one rectangle at
    // (5, 10), 15 wide and 3 high, is drawn, and runTop becomes 13.
    if (run.left != pending.left || run.right != pending.right) {
      flush(y);
      runTop = y;
      pending = run;
    }
  }
  flush(endRow);
}

}  // namespace

void WriteImageRoundShape(const PennedRoundShape& shape, const DevicePen& pen, const BrushDesc& brush,
                          const PenPixels& pixels, std::span<const Rect> rects, int32_t rop, ImageBits image,
                          QPainter* hatchPainter) {
  const Rect& bounds = pixels.Bounds();
  if (rop == kRop2Nop || bounds.IsEmpty()) return;
  const bool solidFill = brush.style == kBrushSolid;
  const bool dashed = shape.HasOutline() && pen.IsCosmetic() && !DashRuns(pen.style).empty();
  const bool solidOutline = shape.HasOutline() && !dashed;
  const int64_t firstRow = std::max<int64_t>(shape.top(), bounds.top);
  const int64_t endRow = std::min<int64_t>(shape.bottom(), bounds.bottom);
  // Hatches come from the painter, aligned to the device as every hatch is.
  if (brush.style == kBrushHatched && hatchPainter) FillRowsWithPainter(*hatchPainter, shape, firstRow, endRow, bounds);

  if (solidFill || solidOutline) {
    const uint32_t fillPixel = ToPixel(ColorBits(brush.color));
    const uint32_t penPixel = ToPixel(pen.color);
    auto write = [&](int64_t y, PixelRun run, const Rect& part, uint32_t source) {
      const int64_t from = std::max<int64_t>(run.left, part.left), to = std::min<int64_t>(run.right, part.right);
      uint32_t* row = image.bits + y * image.stride;
      if (rop == kRop2CopyPen) {
        // A run that misses the part gives to < from, as run 5..8 does with part.left 10; the max
        // makes that an empty range, which std::fill needs.
        std::fill(row + from, row + std::max(from, to), source);
        return;
      }
      for (int64_t x = from; x < to; ++x) row[x] = 0xFF000000u | ApplyRop2(rop, source, row[x]);
    };
    for (const Rect& part : rects) {
      for (int64_t y = std::max<int64_t>(firstRow, part.top); y < std::min<int64_t>(endRow, part.bottom); ++y) {
        const PennedRoundShape::RowParts parts = shape.Row(y);
        if (solidFill) write(y, parts.fill, part, fillPixel);
        if (solidOutline) {
          for (const PixelRun& run : parts.outline) write(y, run, part, penPixel);
        }
      }
    }
  }
  if (dashed) {
    DashCursor dash(DashRuns(pen.style));
    uint64_t at = 0;
    for (const OutlineRun& run : shape.OutlineRunsInOrder(bounds)) {
      // Runs must come with rising indexes, as the difference is unsigned. Example: after a run at
      // index 0 with 4 pixels, at is 4; a next run at index 10 skips 6 dash steps.
      dash.Skip(run.index - at);
      // The runs were cut to the bounds alone, so each pixel goes through the call that also tests
      // the clip.
      for (int64_t i = 0, x = run.x; i < run.count; ++i, x += run.step) pixels(x, run.y, dash.Step());
      at = run.index + static_cast<uint64_t>(run.count);
    }
  }
}

}  // namespace kv
