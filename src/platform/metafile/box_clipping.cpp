/*
 * Cuts polygons and polylines at a box in floating-point coordinates. A polygon passes through
 * ClipEdge once per side, each pass taking the outline the last one left; a polyline is cut
 * segment by segment with ClipSegment, and the inside parts are joined into runs. Points on the
 * box's edge count as inside.
 */
#include "platform/metafile/box_clipping.h"

#include <cmath>

namespace kv {

namespace {

// One edge of the box: keeps the side where `inside` holds.
template <class Inside, class Cross>
std::vector<PointD> ClipEdge(const std::vector<PointD>& in, Inside inside, Cross cross) {
  std::vector<PointD> out;
  if (in.empty()) return out;
  out.reserve(in.size() + 4);
  // Starting from the last vertex treats the closing edge like the others.
  PointD previous = in.back();
  bool previousInside = inside(previous);
  for (const PointD& p : in) {
    const bool pInside = inside(p);
    // The crossing is computed only when the two ends lie on different sides, so their coordinates
    // differ and AtX and AtY do not divide by zero.
    if (pInside != previousInside) out.push_back(cross(previous, p));
    if (pInside) out.push_back(p);
    previous = p;
    previousInside = pInside;
  }
  return out;
}

PointD AtX(PointD a, PointD b, double x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
PointD AtY(PointD a, PointD b, double y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

// The part of the segment a-b inside the box, as parameters t0 <= t1 in
// [0, 1]; false when none of it is (Liang-Barsky).
bool ClipSegment(PointD a, PointD b, const BoxD& box, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // The segment runs parallel to this edge, so a negative q puts all of it outside.
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p means the segment comes in across this edge, a positive one that it goes out.
    // From (-10,5) to (30,5) in a box 0..20 by 0..10, t0 = 10 / 40 = 0.25 and t1 = 30 / 40 = 0.75.
    if (p[i] < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  return true;
}

}  // namespace

std::vector<PointD> ClipPolygonToBox(const std::vector<PointD>& polygon, const BoxD& box) {
  std::vector<PointD> r = ClipEdge(
      polygon, [&](PointD p) { return p.x >= box.left; }, [&](PointD a, PointD b) { return AtX(a, b, box.left); });
  r = ClipEdge(
      r, [&](PointD p) { return p.x <= box.right; }, [&](PointD a, PointD b) { return AtX(a, b, box.right); });
  r = ClipEdge(
      r, [&](PointD p) { return p.y >= box.top; }, [&](PointD a, PointD b) { return AtY(a, b, box.top); });
  r = ClipEdge(
      r, [&](PointD p) { return p.y <= box.bottom; }, [&](PointD a, PointD b) { return AtY(a, b, box.bottom); });
  return r;
}

std::vector<std::vector<PointD>> ClipPolylineToBox(const std::vector<PointD>& polyline, const BoxD& box) {
  std::vector<std::vector<PointD>> runs;
  std::vector<PointD> run;
  for (size_t i = 0; i + 1 < polyline.size(); ++i) {
    const PointD a = polyline[i], b = polyline[i + 1];
    double t0, t1;
    if (!ClipSegment(a, b, box, t0, t1)) {
      if (run.size() >= 2) runs.push_back(std::move(run));
      run.clear();
      continue;
    }
    const PointD from{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
    const PointD to{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
    // With t0 > 0 the segment came in from outside and starts a new run; otherwise a run in
    // progress already ends at its start, which is not added again.
    if (run.empty() || t0 > 0) {
      if (run.size() >= 2) runs.push_back(std::move(run));
      run.assign({from});
    }
    run.push_back(to);
    if (t1 < 1) {
      runs.push_back(std::move(run));
      run.clear();
    }
  }
  if (run.size() >= 2) runs.push_back(std::move(run));
  return runs;
}

}  // namespace kv
