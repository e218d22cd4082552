#pragma once
// One-pixel lines the way the device context draws them: the start pixel is
// drawn, the end pixel is not, and dashed pens step their pattern once per
// pixel along the line.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gdi/gdi_geometry.h"

namespace kv {

// The runs of a dashed pen style in pixels, on and off in turn: dash 18/6,
// dot 3/3, dash-dot 9-6-3-6, dash-dot-dot 9-3-3-3-3-3. Empty for solid.
std::span<const uint8_t> DashRuns(int32_t penStyle);

// The position in a pen's pattern; a solid pen is always on.
class DashCursor {
 public:
  explicit DashCursor(std::span<const uint8_t> runs) : runs_(runs), left_(runs.empty() ? 0 : runs[0]) {}
  // Whether the current pixel is in a dash; moves on by one pixel.
  bool Step() {
    if (runs_.empty()) return true;
    const bool on = (index_ & 1) == 0;
    if (--left_ == 0) {
      index_ = index_ + 1 == runs_.size() ? 0 : index_ + 1;
      left_ = runs_[index_];
    }
    return on;
  }

 private:
  std::span<const uint8_t> runs_;
  size_t index_ = 0;
  int left_;
};

// Calls plot(x, y, on) for every pixel from `from` up to, not including,
// `to`, along the major axis; the minor coordinate is the nearest to the
// ideal line, halves toward the start. A line to its own start plots nothing.
template <class Plot>
void TraceCosmeticLine(Point from, Point to, DashCursor& dash, Plot&& plot) {
  const int64_t dx = static_cast<int64_t>(to.x) - from.x;
  const int64_t dy = static_cast<int64_t>(to.y) - from.y;
  const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
  const int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int32_t x = from.x, y = from.y;
  // Step along the major axis; the error term says when to step across.
  const bool xMajor = ax >= ay;
  const int64_t major = xMajor ? ax : ay, minor = xMajor ? ay : ax;
  int32_t& along = xMajor ? x : y;
  int32_t& across = xMajor ? y : x;
  const int32_t alongStep = xMajor ? sx : sy, acrossStep = xMajor ? sy : sx;
  int64_t error = -major;
  for (int64_t i = 0; i < major; ++i) {
    plot(x, y, dash.Step());
    along += alongStep;
    error += 2 * minor;
    if (error > 0) {
      across += acrossStep;
      error -= 2 * major;
    }
  }
}

}  // namespace kv
