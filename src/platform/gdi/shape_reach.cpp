#include "platform/gdi/shape_reach.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Pixels beyond the pen that an outline may reach by rounding.
constexpr double kRoundingPixels = 2;
// A rasteriser may stray this share of a radius from the true curve.
constexpr double kCurveShare = 1.0 / 1024;

// The shape's outline as the device traces it: from the left edge to the
// right edge less one, and so down.
struct Outline {
  double left, top, right, bottom;
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
  double RadiusX() const { return (right - left) / 2; }
  double RadiusY() const { return (bottom - top) / 2; }
};

Outline OutlineOf(const Rect& box) {
  return {static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.right) - 1,
          static_cast<double>(box.bottom) - 1};
}

bool Apart(const Rect& box, const Rect& clipBounds, int32_t penWidth) {
  const double reach = penWidth + kRoundingPixels;
  return box.left - reach >= clipBounds.right || box.right + reach <= clipBounds.left ||
         box.top - reach >= clipBounds.bottom || box.bottom + reach <= clipBounds.top;
}

// Whether (x, y) lies inside the ellipse of centre (cx, cy) and radii (rx, ry).
bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double u = (x - cx) / rx, v = (y - cy) / ry;
  return u * u + v * v < 1;
}

// Whether `inside(x, y)` holds at the four corners of the clip widened by `margin`.
template <class Inside>
bool CornersInside(const Rect& clipBounds, double margin, Inside inside) {
  const double left = clipBounds.left - margin, right = clipBounds.right + margin;
  const double top = clipBounds.top - margin, bottom = clipBounds.bottom + margin;
  return inside(left, top) && inside(right, top) && inside(left, bottom) && inside(right, bottom);
}

}  // namespace

ShapeReach EllipseReach(const Rect& box, const Rect& clipBounds, int32_t penWidth) {
  if (clipBounds.IsEmpty() || Apart(box, clipBounds, penWidth)) return ShapeReach::kOutside;
  const Outline o = OutlineOf(box);
  const double rx = o.RadiusX(), ry = o.RadiusY();
  if (rx < 1 || ry < 1) return ShapeReach::kCrossing;
  const double margin = penWidth + kRoundingPixels + (rx + ry) * kCurveShare;
  const bool around = CornersInside(clipBounds, margin, [&](double x, double y) {
    return InEllipse(x, y, o.CentreX(), o.CentreY(), rx, ry);
  });
  return around ? ShapeReach::kAroundClip : ShapeReach::kCrossing;
}

ShapeReach RoundRectReach(const Rect& box, Size corner, const Rect& clipBounds, int32_t penWidth) {
  if (clipBounds.IsEmpty() || Apart(box, clipBounds, penWidth)) return ShapeReach::kOutside;
  const Outline o = OutlineOf(box);
  const double rx = std::min<double>(corner.cx, o.right - o.left) / 2;
  const double ry = std::min<double>(corner.cy, o.bottom - o.top) / 2;
  if (o.RadiusX() < 1 || o.RadiusY() < 1) return ShapeReach::kCrossing;
  const double margin = penWidth + kRoundingPixels + (rx + ry) * kCurveShare;
  const bool around = CornersInside(clipBounds, margin, [&](double x, double y) {
    if (x <= o.left || x >= o.right || y <= o.top || y >= o.bottom) return false;
    // In a corner's square the point must lie inside that corner's ellipse.
    const double cx = std::clamp(x, o.left + rx, o.right - rx), cy = std::clamp(y, o.top + ry, o.bottom - ry);
    if (cx == x || cy == y) return true;
    return rx >= 1 && ry >= 1 && InEllipse(x, y, cx, cy, rx, ry);
  });
  return around ? ShapeReach::kAroundClip : ShapeReach::kCrossing;
}

}  // namespace kv
