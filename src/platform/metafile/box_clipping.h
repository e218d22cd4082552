#pragma once
// Shapes in device space cut at a box, so that coordinates far outside the
// drawing area never reach the device while everything inside the box
// stays where it was.

#include <vector>

#include "platform/metafile/affine.h"

namespace kv {

struct BoxD {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool Contains(PointD p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// The closed polygon cut at the box (the part of its area inside the box,
// with edges along the box where it was cut).
std::vector<PointD> ClipPolygonToBox(const std::vector<PointD>& polygon, const BoxD& box);

// The open polyline cut at the box: the runs of it that lie inside.
std::vector<std::vector<PointD>> ClipPolylineToBox(const std::vector<PointD>& polyline, const BoxD& box);

}  // namespace kv
