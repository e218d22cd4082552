#include "platform/gdi/cosmetic_line.h"

#include <algorithm>
#include <numeric>

#include "platform/gdi/gdi_constants.h"

namespace kv {

namespace {

// Each table has an even count, so wrapping round goes from a gap to a dash.
constexpr uint8_t kDash[] = {18, 6};
constexpr uint8_t kDot[] = {3, 3};
constexpr uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// The products of the walk reach 2^66: they are taken in 128 bits.
using Wide = __int128;

// a / b rounded up, for b > 0.
Wide CeilDiv(Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

}  // namespace

std::span<const uint8_t> DashRuns(int32_t penStyle) {
  switch (penStyle) {
    case kPenDash: return kDash;
    case kPenDot: return kDot;
    case kPenDashDot: return kDashDot;
    case kPenDashDotDot: return kDashDotDot;
    default: return {};
  }
}

void DashCursor::Skip(uint64_t pixels) {
  if (runs_.empty()) return;
  const uint64_t period = std::accumulate(runs_.begin(), runs_.end(), uint64_t{0});
  for (pixels %= period; pixels > 0; --pixels) Step();
}

CosmeticLine::CosmeticLine(Point from, Point to) : from_(from) {
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
  xMajor_ = ax >= ay;
  major_ = xMajor_ ? ax : ay;
  minor_ = xMajor_ ? ay : ax;
  const int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  alongStep_ = xMajor_ ? sx : sy;
  acrossStep_ = xMajor_ ? sy : sx;
}

// The walk starts its error at -major, adds 2 minor per step and moves
// across (taking 2 major off) whenever the error turns positive, so before
// step i it has moved floor((2 minor i + major - 1) / (2 major)) times.
int64_t CosmeticLine::MinorMovesAt(int64_t step) const {
  if (major_ == 0) return 0;
  return static_cast<int64_t>((2 * Wide{minor_} * step + major_ - 1) / (2 * Wide{major_}));
}

int64_t CosmeticLine::ErrorAt(int64_t step) const {
  return static_cast<int64_t>(-Wide{major_} + 2 * Wide{minor_} * step - 2 * Wide{major_} * MinorMovesAt(step));
}

int64_t CosmeticLine::FirstStepWithMoves(int64_t moves) const {
  if (moves <= 0) return 0;
  if (minor_ == 0) return major_;
  const Wide step = CeilDiv(2 * Wide{major_} * moves - major_ + 1, 2 * Wide{minor_});
  return static_cast<int64_t>(std::min<Wide>(step, major_));
}

LineSteps CosmeticLine::StepsInside(const Rect& box) const {
  if (major_ == 0 || box.IsEmpty()) return {};
  const int64_t alongFrom = xMajor_ ? box.left : box.top, alongTo = xMajor_ ? box.right : box.bottom;
  const int64_t acrossFrom = xMajor_ ? box.top : box.left, acrossTo = xMajor_ ? box.bottom : box.right;
  const int64_t along = xMajor_ ? from_.x : from_.y;
  const int64_t across = xMajor_ ? from_.y : from_.x;
  // Steps whose major coordinate lies in the box, then whose minor one does
  // (the minor moves only grow with the steps); both as first..last-1.
  const int64_t alongFirst = alongStep_ > 0 ? alongFrom - along : along - (alongTo - 1);
  const int64_t alongLast = (alongStep_ > 0 ? alongTo - 1 - along : along - alongFrom) + 1;
  const int64_t fewestMoves = acrossStep_ > 0 ? acrossFrom - across : across - (acrossTo - 1);
  const int64_t mostMoves = acrossStep_ > 0 ? acrossTo - 1 - across : across - acrossFrom;
  const int64_t first = std::max({int64_t{0}, alongFirst, FirstStepWithMoves(fewestMoves)});
  const int64_t last = std::min({major_, alongLast, FirstStepWithMoves(mostMoves + 1)});
  if (last <= first) return {};
  return {first, last};
}

void CosmeticLine::StepsInside(std::span<const Rect> boxes, std::vector<LineSteps>& runs) const {
  runs.clear();
  if (major_ == 0) return;
  // The box around the line's pixels, which most boxes of a large region miss.
  const int64_t alongEnd = int64_t{xMajor_ ? from_.x : from_.y} + alongStep_ * (major_ - 1);
  const int64_t acrossEnd = int64_t{xMajor_ ? from_.y : from_.x} + acrossStep_ * MinorMovesAt(major_ - 1);
  const int64_t endX = xMajor_ ? alongEnd : acrossEnd, endY = xMajor_ ? acrossEnd : alongEnd;
  const int64_t left = std::min<int64_t>(from_.x, endX), right = std::max<int64_t>(from_.x, endX);
  const int64_t top = std::min<int64_t>(from_.y, endY), bottom = std::max<int64_t>(from_.y, endY);
  for (const Rect& box : boxes) {
    if (box.right <= left || box.left > right || box.bottom <= top || box.top > bottom) continue;
    if (const LineSteps steps = StepsInside(box); !steps.IsEmpty()) runs.push_back(steps);
  }
  std::sort(runs.begin(), runs.end(), [](const LineSteps& a, const LineSteps& b) { return a.first < b.first; });
  // Runs that overlap or touch become one.
  size_t kept = 0;
  for (const LineSteps& steps : runs) {
    if (kept > 0 && steps.first <= runs[kept - 1].last) {
      runs[kept - 1].last = std::max(runs[kept - 1].last, steps.last);
    } else {
      runs[kept++] = steps;
    }
  }
  runs.resize(kept);
}

}  // namespace kv
