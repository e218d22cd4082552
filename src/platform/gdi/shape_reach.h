#pragma once
// Where an ellipse or a rounded rectangle of a bounding box stands against
// the box around a clip, so that a huge one costs what can be seen of it:
// wholly outside the clip, all around it (the clip lies in its inside, too
// far from its outline for the outline to show), or crossing it. Both
// shapes are convex, so the clip lies inside when the corners of the clip
// widened by a margin do; the margin covers the pen, the rounding of the
// outline to pixels and the approximation of curves by a rasteriser.

#include <cstdint>

#include "platform/gdi/gdi_geometry.h"

namespace kv {

enum class ShapeReach : uint8_t { kOutside, kAroundClip, kCrossing };

// `box` is normalised with its right and bottom edges outside, as the Dc
// hands shapes to its device; `clipBounds` the box around the clip.
ShapeReach EllipseReach(const Rect& box, const Rect& clipBounds, int32_t penWidth);
// `corner`: the corner ellipse's width and height (diameters).
ShapeReach RoundRectReach(const Rect& box, Size corner, const Rect& clipBounds, int32_t penWidth);

}  // namespace kv
