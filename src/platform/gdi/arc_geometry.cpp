/*
 * Turns the start and end points of an arc into a start angle and a counter-clockwise span on the
 * ellipse inscribed in a box.
 */
#include "platform/gdi/arc_geometry.h"

#include <cmath>

namespace kv {

namespace {

// The ellipse parameter of the ray from the centre toward (x, y).
double RayParameter(double cx, double cy, double rx, double ry, Point p) {
  const double dx = p.x - cx;
  const double up = cy - p.y;  // device y grows downward
  if (dx == 0 && up == 0) return 0;
  // Scaling by the opposite radius gives the ellipse parameter instead of the plain angle: with rx
  // 20 and ry 10, a point 20 right and 10 up gives 45 degrees.
  return std::atan2(up * rx, dx * ry);
}

}  // namespace

ArcSweep ArcSweepFor(const Rect& box, Point start, Point end) {
  const double cx = (static_cast<double>(box.left) + box.right - 1) / 2;
  const double cy = (static_cast<double>(box.top) + box.bottom - 1) / 2;
  const double rx = std::max(0.5, (static_cast<double>(box.right) - 1 - box.left) / 2);
  const double ry = std::max(0.5, (static_cast<double>(box.bottom) - 1 - box.top) / 2);
  const double from = RayParameter(cx, cy, rx, ry, start);
  const double to = RayParameter(cx, cy, rx, ry, end);
  constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
  // Adding 720 keeps fmod's operand positive: from 90 to 0 degrees gives 630, hence a span of 270.
  double span = std::fmod((to - from) * kDegreesPerRadian + 720.0, 360.0);
  if (span <= 1e-9) span = 360.0;
  double startDegrees = std::fmod(from * kDegreesPerRadian + 360.0, 360.0);
  return {startDegrees, span};
}

}  // namespace kv
