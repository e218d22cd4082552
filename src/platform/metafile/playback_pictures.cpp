// The texts and bitmaps of a playback.

#include <algorithm>
#include <cmath>

#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/playback.h"
#include "platform/metafile/playback_units.h"

namespace kv {

namespace {

// The source pixels [u0, u1) along one axis that land inside [g0, g1] on
// the device, when source pixel 0 starts at d0 and pixel `span` at d1; lo
// and hi bound them to the bitmap.
bool VisibleSpan(double d0, double d1, double g0, double g1, double span, double lo, double hi, int64_t* u0,
                 int64_t* u1) {
  // A destination of zero length gives nothing to divide by, and an overflowing one no usable
  // scale. On false, u0 and u1 stay unset, so a caller must not read them.
  if (d1 == d0 || !std::isfinite(d1 - d0)) return false;
  // With d0 = 100, d1 = 300, span = 50 and a visible range of 120 to 200, a is 5 and b is 25, so
  // source pixels 5 to 24 are needed.
  const double a = (g0 - d0) * span / (d1 - d0);
  const double b = (g1 - d0) * span / (d1 - d0);
  // A mirrored destination (d1 < d0) makes a larger than b, hence the min and max. Rounding
  // outwards keeps source pixels that are only partly visible.
  const double from = std::max(lo, std::floor(std::min(a, b)));
  const double to = std::min(hi, std::ceil(std::max(a, b)));
  if (!(to > from)) return false;
  *u0 = static_cast<int64_t>(from);
  *u1 = static_cast<int64_t>(to);
  return true;
}

// Output size of a resampled bitmap: no more pixels than the source area
// nor than the device area, and at most kMaxBitmapPixels.
void OutputSize(int64_t sourceWidth, int64_t sourceHeight, double deviceWidth, double deviceHeight, int32_t* width,
                int32_t* height) {
  // std::clamp needs its lower bound to be no larger than its upper one, so the source sides must
  // be at least 1; VisibleSpan succeeds only for such spans. 4000 source pixels shown on 300.2
  // device pixels become 301, while 10 source pixels stay 10.
  double w = std::clamp(std::ceil(std::abs(deviceWidth)), 1.0, static_cast<double>(sourceWidth));
  double h = std::clamp(std::ceil(std::abs(deviceHeight)), 1.0, static_cast<double>(sourceHeight));
  const double limit = static_cast<double>(kMaxBitmapPixels);
  if (w * h > limit) {
    // The area shrinks with the square of the factor, hence the root: four times the limit gives
    // 0.5 for both sides, which keeps the proportions.
    const double factor = std::sqrt(limit / (w * h));
    w = std::max(1.0, std::floor(w * factor));
    h = std::max(1.0, std::floor(h * factor));
  }
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
}

}  // namespace

// The work is charged before anything is drawn. The opaque box then goes down first, the clip is
// narrowed if asked for, and the text comes last on top.
void Playback::TextOut(PointD reference, std::string_view text, uint32_t options,
                       std::optional<std::pair<PointD, PointD>> rect) {
  if (InPath() || (options & kEtoGlyphIndex) != 0) return;  // glyph numbers name no characters
  // Longer text is cut, not refused, and the charge below counts only the characters that are
  // kept.
  if (text.size() > kMaxTextChars) text = text.substr(0, kMaxTextChars);
  if (!Prepare(false, false, true)) return;
  // A text covers at most a square around its reference point as long as the run of its cells.
  const PointD around = ToDevice((state_.textAlign & kTaUpdateCp) != 0 ? state_.position : reference);
  // Nine characters at a font height of -20 give a reach of 200. The extra cell keeps the box from
  // vanishing for an empty text, which may still have an opaque box to fill.
  const double reach = (static_cast<double>(text.size()) + 1) * std::abs(static_cast<double>(RealizedFontHeight()));
  if (!Afford(Rect{DevicePixel(around.x - reach), DevicePixel(around.y - reach), DevicePixel(around.x + reach),
                   DevicePixel(around.y + reach)},
              kWorkPerCharacter * static_cast<double>(text.size()))) {
    return;
  }
  if (rect && (options & kEtoOpaque) != 0) {
    // Limiting the box to the clip's bounds means that only pixels which could show are charged
    // and filled.
    const Rect box = DeviceBox(rect->first, rect->second).Intersected(effectiveClip_.Bounds());
    const GdiObject fill = dc_.CreateSolidBrush(ColorBits(state_.bkColor));
    if (!box.IsEmpty() && fill && Afford(box)) {
      const GdiObject previous = dc_.SelectObject(fill);
      dc_.PatBlt(box.left, box.top, static_cast<int32_t>(box.Width()), static_cast<int32_t>(box.Height()), kPatCopy);
      // The earlier brush goes back first, because a brush must not be deleted while it is
      // selected into a device context.
      dc_.SelectObject(previous);
    }
    if (fill) dc_.DeleteObject(fill);
  }
  // Checked only here, so an empty text still gets its opaque box.
  if (text.empty()) return;
  const bool clipped = rect && (options & kEtoClipped) != 0;
  if (clipped) {
    if (!Spend(ClipWork(effectiveClip_))) return;
    // The copy is narrowed, so effectiveClip_ keeps the clip that applies to later drawing.
    ClipRegion inside = effectiveClip_;
    inside.Intersect(DeviceBox(rect->first, rect->second));
    dc_.SelectClipRgn(&inside);
    // The device context now holds a narrower clip than effectiveClip_; the flag records this for
    // the Prepare call at the end.
    clipDirty_ = true;
  }
  // In this mode the reference point is ignored: the device context advances its own position
  // while drawing, and that position is mapped back to logical units. Without an inverse transform
  // the logical position stays where it was.
  if ((state_.textAlign & kTaUpdateCp) != 0) {
    const Point from = DevicePoint(ToDevice(state_.position));
    dc_.MoveTo(from.x, from.y);
    dc_.TextOut(from.x, from.y, text);
    const Point to = dc_.GetCurrentPosition();
    if (const std::optional<Affine> back = total_.Inverse()) {
      state_.position = back->Apply({static_cast<double>(to.x), static_cast<double>(to.y)});
    }
  } else {
    const PointD at = ToDevice(reference);
    if (FitsDevice({at})) {
      const Point p = DevicePoint(at);
      dc_.TextOut(p.x, p.y, text);
    }
  }
  if (clipped) Prepare(false, false, false);
}

// Works out which source pixels can be seen, resamples just those to about their device size and
// stretches the result into place, so the cost follows the visible part and not the whole bitmap.
void Playback::DrawBitmap(PointD origin, PointD size, const DibFormat& format, const MetafileBytes& bits,
                          const Rect& source, uint32_t rop) {
  if (InPath() || source.IsEmpty()) return;
  if (rop != kSrcCopy && rop != kSrcPaint && rop != kSrcAnd && rop != kSrcInvert) return;
  // The two corners are not sorted: last may lie left of or above first, which is how a mirrored
  // picture is carried through to StretchDib.
  PointD first = ToDevice(origin);
  PointD last = ToDevice({origin.x + size.x, origin.y + size.y});
  if (!total_.KeepsAxes()) {
    // Turned or sheared: the bitmap fills the box around its corners, unturned.
    const Rect box = DeviceBox(origin, {origin.x + size.x, origin.y + size.y});
    first = {static_cast<double>(box.left), static_cast<double>(box.top)};
    last = {static_cast<double>(box.right), static_cast<double>(box.bottom)};
  }
  if (!Prepare(false, false, false)) return;
  const Rect visible = effectiveClip_.Bounds();
  const double width = static_cast<double>(source.Width()), height = static_cast<double>(source.Height());
  const double left = source.left, top = source.top;
  int64_t u0, u1, v0, v1;
  // The source rectangle may reach beyond the bitmap. With left = -10, width 50 and a bitmap 30
  // wide, the bounds are 10 and 40, which select bitmap columns 0 to 29.
  if (!VisibleSpan(first.x, last.x, visible.left, visible.right, width, std::max(0.0, -left),
                   std::min(width, format.width - left), &u0, &u1) ||
      !VisibleSpan(first.y, last.y, visible.top, visible.bottom, height, std::max(0.0, -top),
                   std::min(height, format.height - top), &v0, &v1)) {
    return;
  }
  // Maps a source pixel back to the device, the reverse of VisibleSpan: pixel 5 of 50 between 100
  // and 300 lands at 120. Using the rounded pixel edges keeps the cropped part at the same place
  // and scale as in the full picture.
  auto edge = [](double d0, double d1, double span, int64_t u) { return d0 + (d1 - d0) * static_cast<double>(u) / span; };
  const double x0 = edge(first.x, last.x, width, u0), x1 = edge(first.x, last.x, width, u1);
  const double y0 = edge(first.y, last.y, height, v0), y1 = edge(first.y, last.y, height, v1);
  int32_t outWidth, outHeight;
  OutputSize(u1 - u0, v1 - v0, x1 - x0, y1 - y0, &outWidth, &outHeight);
  // Inside the bitmap by the bounds given to VisibleSpan.
  const Rect area{static_cast<int32_t>(source.left + u0), static_cast<int32_t>(source.top + v0),
                  static_cast<int32_t>(source.left + u1), static_cast<int32_t>(source.top + v1)};
  // One source pixel can be stretched far past the clip, so the edges are bounded before they
  // become integers.
  const Point a = DevicePoint({std::clamp(x0, -kMaxDeviceCoordinate, kMaxDeviceCoordinate),
                               std::clamp(y0, -kMaxDeviceCoordinate, kMaxDeviceCoordinate)});
  const Point b = DevicePoint({std::clamp(x1, -kMaxDeviceCoordinate, kMaxDeviceCoordinate),
                               std::clamp(y1, -kMaxDeviceCoordinate, kMaxDeviceCoordinate)});
  std::vector<uint32_t> pixels;
  // The order matters: Afford comes first, so no pixels are sampled for a picture that the budget
  // refuses.
  if (!Afford(Rect{a.x, a.y, b.x, b.y}, static_cast<double>(outWidth) * outHeight) ||
      !SampleDib(format, bits, area, outWidth, outHeight, &pixels)) {
    return;
  }
  // The extents are negative for a mirrored picture.
  dc_.StretchDib(a.x, a.y, b.x - a.x, b.y - a.y, DibPixels{outWidth, outHeight, pixels}, rop);
}

}  // namespace kv
