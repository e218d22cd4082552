#pragma once
// The pixels the QPainter device context writes itself on a 32-bit image:
// one-pixel lines and the rows of ellipses and rounded rectangles, in a clip
// and with a ROP2. Shared with what must draw the same pixels the same way
// (the benchmarks' baseline).

#include <QPainter>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/clip_region.h"
#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/round_shape.h"

namespace kv {

struct ImageBits {
  uint32_t* bits = nullptr;
  qsizetype stride = 0;  // in pixels
};

// One-pixel pens written straight into the image: the pen's colour on a
// dash, the background colour in a gap when the background is opaque, each
// combined with the pixel by the ROP2, only inside the clip and `output`.
class PenPixels {
 public:
  PenPixels(ImageBits image, const ClipRegion& clip, const std::optional<Rect>& output, int32_t rop, bool opaque,
            uint32_t penPixel, uint32_t gapPixel);
  bool Empty() const { return bounds_.IsEmpty(); }
  // Where pixels may be written: the clip's bounds within the output rows.
  const Rect& Bounds() const { return bounds_; }
  void operator()(int64_t x, int64_t y, bool on) const {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) return;
    const Point p{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (!oneRect_ && !clip_.Contains(p)) return;
    PutInside(p.x, p.y, on);
  }
  // A pixel already known to lie inside the clip.
  void PutInside(int32_t x, int32_t y, bool on) const {
    if (!on && !opaque_) return;
    uint32_t& pixel = image_.bits[y * image_.stride + x];
    const uint32_t source = on ? penPixel_ : gapPixel_;
    pixel = rop_ == kRop2CopyPen ? source : 0xFF000000u | ApplyRop2(rop_, source, pixel);
  }

 private:
  ImageBits image_;
  const ClipRegion& clip_;
  int32_t rop_;
  bool opaque_;
  uint32_t penPixel_, gapPixel_;
  bool oneRect_ = true;
  Rect bounds_;
};

// A one-pixel polyline: only its steps inside `rects` (the clip's
// rectangles within the output rows) are traced, however far it reaches;
// the dash pattern still runs over all of it. `scratch` is reused.
void TraceImagePolyline(const PenPixels& pixels, std::span<const Rect> rects, std::span<const Point> points,
                        bool closed, std::span<const uint8_t> dashRuns, std::vector<LineSteps>& scratch);

// An ellipse or rounded rectangle with a pen of `pen` and a brush of
// `brush`, its rows within `rects` (the clip's rectangles within the output
// rows) and `pixels`' bounds. Hatches are filled through `hatchPainter`,
// which the caller set up with the brush and the clip; solid fills and
// outlines are written into the image; a dashed outline's pattern runs
// round the whole outline, wherever the clip cuts it.
void WriteImageRoundShape(const PennedRoundShape& shape, const DevicePen& pen, const BrushDesc& brush,
                          const PenPixels& pixels, std::span<const Rect> rects, int32_t rop, ImageBits image,
                          QPainter* hatchPainter);

}  // namespace kv
