#pragma once
// Curves turned into line segments in device space: cubic Béziers and arcs
// of ellipses. The number of segments follows the curve's size on the
// device and is bounded (metafile_limits.h); the output never grows past
// `limit` points.

#include <cstddef>
#include <vector>

#include "platform/metafile/affine.h"

namespace kv {

// Appends the points after p0 of the cubic p0, c1, c2, p3 (all device).
void FlattenBezier(PointD p0, PointD c1, PointD c2, PointD p3, std::vector<PointD>& out, size_t limit);

// An ellipse inscribed in a logical box; angles are the ellipse's own
// parameter t, the point at t being (cx + rx cos t, cy - ry sin t), so that
// growing t runs counter-clockwise when y grows downward.
struct EllipseArc {
  PointD centre;
  double rx = 0;
  double ry = 0;
  double startAngle = 0;  // radians
  double sweep = 0;       // radians, negative clockwise

  // The arc from the ray through `start` to the ray through `end`, counter-
  // clockwise or clockwise; rays in the same direction give the whole turn.
  static EllipseArc FromRays(double left, double top, double right, double bottom, PointD start, PointD end,
                             bool counterClockwise);
  PointD At(double angle) const;
  PointD StartPoint() const { return At(startAngle); }
  PointD EndPoint() const { return At(startAngle + sweep); }
};

// Appends the points of the arc, its start point included, mapped to the
// device by `toDevice`.
void FlattenArc(const EllipseArc& arc, const Affine& toDevice, std::vector<PointD>& out, size_t limit);

}  // namespace kv
