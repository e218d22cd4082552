#pragma once
// Where a record's drawing can reach on the screen, whatever the zoom and
// the origin: a box in document units (both edges inside) and a number of
// pixels by which the drawing may pass it on the device (the rounding of
// points to pixels, the ends of one-pixel pens, glyphs rounded to pixels).

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

struct DrawnBox {
  int64_t left = std::numeric_limits<int64_t>::max();
  int64_t top = std::numeric_limits<int64_t>::max();
  int64_t right = std::numeric_limits<int64_t>::min();
  int64_t bottom = std::numeric_limits<int64_t>::min();
  int32_t slackPixels = 0;

  bool Empty() const { return left > right || top > bottom; }

  // The box from (x0, y0) to (x1, y1) in either order, `reach` units
  // further out on every side, and `slack` pixels beyond that.
  void Add(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t reach, int32_t slack) {
    left = std::min(left, std::min(x0, x1) - reach);
    top = std::min(top, std::min(y0, y1) - reach);
    right = std::max(right, std::max(x0, x1) + reach);
    bottom = std::max(bottom, std::max(y0, y1) + reach);
    slackPixels = std::max(slackPixels, slack);
  }
};

}  // namespace kv
