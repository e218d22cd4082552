#pragma once
// Where an arc runs on the ellipse inscribed in a device rectangle: from the
// ray through the start point to the ray through the end point, counter-
// clockwise as seen on the device; rays in the same direction give the
// whole ellipse.

#include "platform/gdi/gdi_geometry.h"

namespace kv {

// Angles in degrees, counter-clockwise from the 3 o'clock direction,
// measured as the ellipse's own parameter (the point at angle t is
// (cx + rx cos t, cy - ry sin t)), span in (0, 360].
struct ArcSweep {
  double startDegrees = 0;
  double spanDegrees = 360;
};

// `box` is normalised with its right and bottom edges outside: the ellipse
// fills the pixels left..right-1 and top..bottom-1.
ArcSweep ArcSweepFor(const Rect& box, Point start, Point end);

}  // namespace kv
