/*
 * Turns cubic curves and elliptical arcs into runs of points, spaced by how large the shape is on
 * the device. A cubic arrives already in device space, while an arc stays in its own logical units
 * until FlattenArc maps each sampled point through the transform. An EllipseArc is built from a
 * box and two rays, then evaluated by angle. Both flatteners append to the caller's vector and
 * stop once it holds `limit` points.
 */
#include "platform/metafile/curve_flattening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/metafile/metafile_limits.h"

namespace kv {

namespace {

double Distance(PointD a, PointD b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Segments so that a chord strays at most a quarter pixel from a circle of
// radius r over the given sweep.
int32_t ArcSegments(double radius, double sweep, int32_t cap) {
  const double turn = std::abs(sweep);
  double segments = static_cast<double>(cap);
  if (!std::isfinite(radius)) {
    segments = static_cast<double>(cap);
  } else if (radius <= 0.25) {
    // Under a quarter pixel the formula below breaks down: for radii below 0.125 the argument of
    // acos falls under -1. A fixed step of 1.5 radians gives 5 segments for a full turn, before
    // the cap.
    segments = std::ceil(turn / 1.5);
  } else {
    // A radius of 100 and a full turn give 2 * acos(0.9975), about 0.1414 radians a step, so 45
    // segments.
    segments = std::ceil(turn / (2 * std::acos(1 - 0.25 / radius)));
  }
  if (!(segments >= 1)) segments = 1;  // also when the quotient was not a number
  return static_cast<int32_t>(std::min(segments, static_cast<double>(cap)));
}

}  // namespace

void FlattenBezier(PointD p0, PointD c1, PointD c2, PointD p3, std::vector<PointD>& out, size_t limit) {
  const double length = Distance(p0, c1) + Distance(c1, c2) + Distance(c2, p3);
  int32_t segments = kMaxBezierSegments;
  // A control polygon 50 pixels long gives 10 segments, one of 200 gives 20. A length that is not
  // finite keeps the maximum, since converting NaN to an integer is undefined.
  if (std::isfinite(length)) {
    segments = static_cast<int32_t>(std::clamp(std::ceil(std::sqrt(2 * length)), 1.0, double{kMaxBezierSegments}));
  }
  for (int32_t i = 1; i <= segments && out.size() < limit; ++i) {
    const double t = static_cast<double>(i) / segments;
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    out.push_back({a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y});
  }
}

EllipseArc EllipseArc::FromRays(double left, double top, double right, double bottom, PointD start, PointD end,
                                bool counterClockwise) {
  EllipseArc arc;
  arc.centre = {(left + right) / 2, (top + bottom) / 2};
  arc.rx = std::abs(right - left) / 2;
  arc.ry = std::abs(bottom - top) / 2;
  // Dividing by the radii yields the ellipse's parameter, not the visual angle: in a box 200 by
  // 100 the top right corner is at pi/4.
  auto angleOf = [&arc](PointD p) {
    const double ux = arc.rx > 0 ? (p.x - arc.centre.x) / arc.rx : p.x - arc.centre.x;
    const double uy = arc.ry > 0 ? -(p.y - arc.centre.y) / arc.ry : -(p.y - arc.centre.y);
    return (ux == 0 && uy == 0) ? 0.0 : std::atan2(uy, ux);
  };
  const double a0 = angleOf(start);
  const double a1 = angleOf(end);
  constexpr double kTurn = 2 * std::numbers::pi;
  // From 0 to pi/2 the sweep is pi/2 counter-clockwise but 3 pi/2 clockwise, stored negative.
  // Equal angles start at 0 and become a whole turn.
  double sweep = counterClockwise ? a1 - a0 : a0 - a1;
  while (sweep <= 0) sweep += kTurn;
  while (sweep > kTurn) sweep -= kTurn;
  arc.startAngle = a0;
  arc.sweep = counterClockwise ? sweep : -sweep;
  return arc;
}

PointD EllipseArc::At(double angle) const {
  return {centre.x + rx * std::cos(angle), centre.y - ry * std::sin(angle)};
}

void FlattenArc(const EllipseArc& arc, const Affine& toDevice, std::vector<PointD>& out, size_t limit) {
  if (!std::isfinite(arc.sweep) || !std::isfinite(arc.startAngle)) return;
  const double radius = std::max(arc.rx * toDevice.ScaleX(), arc.ry * toDevice.ScaleY());
  const double turns = std::min(std::abs(arc.sweep) / (2 * std::numbers::pi), 1.0);
  // The segment budget is shared out by sweep: a quarter turn may use a quarter of the maximum,
  // though at least 4.
  const int32_t cap = std::max(4, static_cast<int32_t>(kMaxEllipseSegments * turns));
  const int32_t segments = ArcSegments(radius, arc.sweep, cap);
  for (int32_t i = 0; i <= segments && out.size() < limit; ++i) {
    out.push_back(toDevice.Apply(arc.At(arc.startAngle + arc.sweep * i / segments)));
  }
}

}  // namespace kv
