#include "support/outline_by_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvtest {

std::vector<NumberedPixel> OutlineByAngle(const kv::PennedRoundShape& shape, const kv::Rect& box, int64_t firstRow,
                                          int64_t endRow) {
  struct Placed {
    double angle;
    int64_t x, y;
  };
  const double centreX = (static_cast<double>(box.left) + box.right - 1) / 2;
  const double centreY = (static_cast<double>(box.top) + box.bottom - 1) / 2;
  std::vector<Placed> placed;
  for (int64_t y = std::max(firstRow, shape.top()); y < std::min(endRow, shape.bottom()); ++y) {
    for (const kv::PixelRun& run : shape.Row(y).outline) {
      for (int64_t x = run.left; x < run.right; ++x) {
        double angle = std::atan2(centreY - static_cast<double>(y), static_cast<double>(x) - centreX);
        if (angle < 0) angle += 2 * std::numbers::pi;
        placed.push_back({angle, x, y});
      }
    }
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.angle < b.angle; });
  std::vector<NumberedPixel> out;
  out.reserve(placed.size());
  for (const Placed& p : placed) out.push_back({p.x, p.y, out.size()});
  return out;
}

std::vector<NumberedPixel> PixelsInside(const std::vector<NumberedPixel>& pixels, const kv::Rect& within) {
  std::vector<NumberedPixel> out;
  for (const NumberedPixel& p : pixels) {
    if (p.x >= within.left && p.x < within.right && p.y >= within.top && p.y < within.bottom) out.push_back(p);
  }
  return out;
}

}  // namespace kvtest
