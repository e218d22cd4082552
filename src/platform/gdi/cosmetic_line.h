#pragma once
// One-pixel lines the way the device context draws them: the start pixel is
// drawn, the end pixel is not, and dashed pens step their pattern once per
// pixel along the line.
//
// A line may run far beyond the device (its ends anywhere in the int32
// range); tracing only the steps inside a box gives exactly the pixels, the
// order and the dash phase that tracing the whole line would give there,
// at the cost of the part inside.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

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
  // Moves on by `pixels` as that many Steps would, in at most one pattern's length.
  void Skip(uint64_t pixels);

 private:
  std::span<const uint8_t> runs_;
  size_t index_ = 0;
  int left_;
};

// Steps first..last-1 of a line (step i plots its i-th pixel).
struct LineSteps {
  int64_t first = 0;
  int64_t last = 0;
  bool IsEmpty() const { return last <= first; }
};

// The pixels from `from` up to, not including, `to`, one per step along the
// major axis; the minor coordinate is the nearest to the ideal line, halves
// toward the start. A line to its own start has no step.
class CosmeticLine {
 public:
  CosmeticLine(Point from, Point to);

  // The steps of the whole line: as many as the pattern of a dashed pen moves on.
  int64_t StepCount() const { return major_; }
  // The steps whose pixels lie inside the normalised box (right and bottom
  // outside); they follow one another, as the line enters the box once.
  LineSteps StepsInside(const Rect& box) const;
  // The steps whose pixels lie inside any of the boxes (which may overlap),
  // as runs in order with none in common, into `runs`.
  void StepsInside(std::span<const Rect> boxes, std::vector<LineSteps>& runs) const;

  // Calls plot(x, y, on) for the pixels of the runs of steps (in order, none
  // in common), `dash` standing at the line's start; afterwards `dash`
  // stands where the whole line leaves it.
  template <class Plot>
  void Trace(std::span<const LineSteps> runs, DashCursor& dash, Plot&& plot) const;
  template <class Plot>
  void Trace(LineSteps steps, DashCursor& dash, Plot&& plot) const {
    Trace(std::span<const LineSteps>(&steps, 1), dash, plot);
  }

 private:
  template <class Plot>
  void TraceRun(LineSteps steps, DashCursor& dash, Plot&& plot) const;
  // How many times the minor coordinate has moved at step i (0 <= i <= major).
  int64_t MinorMovesAt(int64_t step) const;
  // The first step at which the minor coordinate has moved `moves` times
  // (StepCount() when the line ends before).
  int64_t FirstStepWithMoves(int64_t moves) const;
  // The error term of the walk just before it plots step i.
  int64_t ErrorAt(int64_t step) const;

  Point from_;
  bool xMajor_ = true;
  int64_t major_ = 0, minor_ = 0;
  int32_t alongStep_ = 1, acrossStep_ = 1;
};

template <class Plot>
void CosmeticLine::Trace(std::span<const LineSteps> runs, DashCursor& dash, Plot&& plot) const {
  int64_t at = 0;
  for (const LineSteps& steps : runs) {
    if (steps.IsEmpty()) continue;
    dash.Skip(static_cast<uint64_t>(steps.first - at));
    TraceRun(steps, dash, plot);
    at = steps.last;
  }
  dash.Skip(static_cast<uint64_t>(major_ - at));
}

template <class Plot>
void CosmeticLine::TraceRun(LineSteps steps, DashCursor& dash, Plot&& plot) const {
  // The walk picks up at the first step as if it had come all the way:
  // same position, same error term.
  int64_t along = int64_t{xMajor_ ? from_.x : from_.y} + alongStep_ * steps.first;
  int64_t across = int64_t{xMajor_ ? from_.y : from_.x} + acrossStep_ * MinorMovesAt(steps.first);
  int64_t error = ErrorAt(steps.first);
  for (int64_t i = steps.first; i < steps.last; ++i) {
    const bool on = dash.Step();
    if (xMajor_) {
      plot(static_cast<int32_t>(along), static_cast<int32_t>(across), on);
    } else {
      plot(static_cast<int32_t>(across), static_cast<int32_t>(along), on);
    }
    along += alongStep_;
    error += 2 * minor_;
    if (error > 0) {
      across += acrossStep_;
      error -= 2 * major_;
    }
  }
}

// Every pixel of the line from `from` to `to`, calling plot(x, y, on).
template <class Plot>
void TraceCosmeticLine(Point from, Point to, DashCursor& dash, Plot&& plot) {
  const CosmeticLine line(from, to);
  line.Trace({0, line.StepCount()}, dash, plot);
}

}  // namespace kv
