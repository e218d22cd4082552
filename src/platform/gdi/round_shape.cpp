#include "platform/gdi/round_shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kv {

namespace {

// How far in from each side the shape starts in row j of an ellipse `width`
// x `height` pixels. Distances are counted in half pixels from the centre,
// so that a row and its mirror (and a column and its mirror) get the same
// answer.
int64_t EllipseInset(int64_t width, int64_t height, int64_t j) {
  if (width <= 1 || height <= 1) return 0;
  const double a = (width - 1) / 2.0;   // semi-axes through the outer pixels' centres
  const double b = (height - 1) / 2.0;
  const double dy = static_cast<double>(std::llabs(2 * j - (height - 1))) / 2.0;
  // The ellipse's half width at a distance d from its centre row; negative
  // beyond its top and bottom.
  auto halfWidth = [&](double d) {
    const double t = 1.0 - (d / b) * (d / b);
    return t < 0 ? -1.0 : a * std::sqrt(t);
  };
  // Reached along the row (the row's centre line meets the ellipse within
  // half a pixel) or along a column (the column meets it within half a
  // pixel of the row's centre).
  double reach = -1;
  if (const double along = halfWidth(dy); along >= 0) reach = along + 0.5;
  reach = std::max(reach, halfWidth(std::max(0.0, dy - 0.5)));
  // Columns lie at odd or even half-pixel distances, as the width is even or odd.
  int64_t twice = static_cast<int64_t>(std::floor(2 * reach + 1e-9 * std::max(1.0, 2 * a)));
  if ((twice - (width - 1)) % 2 != 0) --twice;
  twice = std::clamp<int64_t>(twice, 0, width - 1);
  return (width - 1 - twice) / 2;
}

PixelRun Intersect(PixelRun a, PixelRun b) { return {std::max(a.left, b.left), std::min(a.right, b.right)}; }

// The fill and outline of a row of the outer shape, `whole`, from the inner
// shape's rows above it, at it and below it: the fill is the inner shape's
// pixels whose four neighbours are all inside it.
PennedRoundShape::RowParts PartsOf(bool hasPen, PixelRun whole, PixelRun innerAbove, PixelRun innerRow,
                                   PixelRun innerBelow) {
  PennedRoundShape::RowParts parts;
  if (!hasPen) {
    parts.fill = whole;
    return parts;
  }
  if (!innerAbove.IsEmpty() && !innerRow.IsEmpty() && !innerBelow.IsEmpty()) {
    const PixelRun interior = Intersect(Intersect({innerRow.left + 1, innerRow.right - 1}, innerAbove), innerBelow);
    parts.fill = Intersect(interior, whole);
  }
  if (parts.fill.IsEmpty()) {
    parts.fill = {};
    parts.outline[0] = whole;
  } else {
    parts.outline[0] = {whole.left, parts.fill.left};
    parts.outline[1] = {parts.fill.right, whole.right};
  }
  return parts;
}

}  // namespace

RoundShape::RoundShape(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerWidth,
                       int64_t cornerHeight)
    : left_(left),
      top_(top),
      right_(std::max(left, right)),
      bottom_(std::max(top, bottom)),
      cornerWidth_(std::clamp<int64_t>(cornerWidth, 0, right_ - left_)),
      cornerHeight_(std::clamp<int64_t>(cornerHeight, 0, bottom_ - top_)) {}

RoundShape RoundShape::Ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return RoundShape(left, top, right, bottom, right - left, bottom - top);
}

RoundShape RoundShape::RoundRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerWidth,
                                 int64_t cornerHeight) {
  return RoundShape(left, top, right, bottom, cornerWidth, cornerHeight);
}

PixelRun RoundShape::Row(int64_t y) const {
  if (y < top_ || y >= bottom_) return {};
  const int64_t height = bottom_ - top_;
  const int64_t k = y - top_;
  // The corner ellipse's upper half makes the top rows, its lower half the
  // bottom rows; the rows between run the box's whole width.
  const int64_t half = cornerHeight_ / 2;
  int64_t inset = 0;
  if (k < half) {
    inset = EllipseInset(cornerWidth_, cornerHeight_, k);
  } else if (k >= height - half) {
    inset = EllipseInset(cornerWidth_, cornerHeight_, k - (height - cornerHeight_));
  }
  return {left_ + inset, right_ - inset};
}

PennedRoundShape PennedRoundShape::Ellipse(const Rect& box, int32_t penWidth) {
  return Make(box, box.Width(), box.Height(), penWidth);
}

PennedRoundShape PennedRoundShape::RoundRect(const Rect& box, Size corner, int32_t penWidth) {
  return Make(box, corner.cx, corner.cy, penWidth);
}

PennedRoundShape PennedRoundShape::Make(const Rect& box, int64_t cornerWidth, int64_t cornerHeight,
                                        int32_t penWidth) {
  const int64_t twiceCentreX = int64_t{box.left} + box.right - 1;
  const int64_t twiceCentreY = int64_t{box.top} + box.bottom - 1;
  auto shape = [&](int64_t grow) {
    return RoundShape::RoundRect(box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                                 std::max<int64_t>(0, cornerWidth + 2 * grow), std::max<int64_t>(0, cornerHeight + 2 * grow));
  };
  if (penWidth <= 0) return PennedRoundShape(shape(0), shape(0), false, twiceCentreX, twiceCentreY);
  const int64_t outside = penWidth / 2;
  const int64_t inside = (penWidth - 1) / 2;
  return PennedRoundShape(shape(outside), shape(-inside), true, twiceCentreX, twiceCentreY);
}

PennedRoundShape::RowParts PennedRoundShape::Row(int64_t y) const {
  if (!hasPen_) return PartsOf(false, outer_.Row(y), {}, {}, {});
  return PartsOf(true, outer_.Row(y), inner_.Row(y - 1), inner_.Row(y), inner_.Row(y + 1));
}

namespace {

// x / 2 rounded down.
int64_t FloorHalf(int64_t x) { return x >> 1; }

// A stretch of the outline over which the pen runs row by row, one way
// along each row: the outline's pixels in some rows and columns.
struct Stretch {
  int64_t rowFrom, rowTo;  // rows rowFrom up to, not including, rowTo
  int64_t columnFrom, columnTo;
  bool upward;    // from the bottom row to the top one
  bool leftward;  // from the right along each row
};

// The pixels of the outline's runs of a row that lie in columns from..to - 1.
uint64_t CountIn(const PennedRoundShape::RowParts& parts, int64_t from, int64_t to) {
  int64_t count = 0;
  for (const PixelRun& run : parts.outline) {
    count += std::max<int64_t>(0, std::min(run.right, to) - std::max(run.left, from));
  }
  return static_cast<uint64_t>(count);
}

// The parts of a penned shape's rows one after another from a first row
// down, each row of the inner shape worked out once.
class RowWalk {
 public:
  RowWalk(const RoundShape& outer, const RoundShape& inner, int64_t first)
      : outer_(outer), inner_(inner), sameShapes_(outer == inner), y_(first), above_(inner.Row(first - 1)),
        row_(inner.Row(first)) {}
  PennedRoundShape::RowParts Next() {
    const PixelRun below = inner_.Row(y_ + 1);
    const PennedRoundShape::RowParts parts = PartsOf(true, sameShapes_ ? row_ : outer_.Row(y_), above_, row_, below);
    ++y_;
    above_ = row_;
    row_ = below;
    return parts;
  }

 private:
  const RoundShape& outer_;
  const RoundShape& inner_;
  bool sameShapes_;
  int64_t y_;
  PixelRun above_, row_;
};

// Pixels of the outline right of the centre column and in it.
struct SideCounts {
  uint64_t right = 0;
  uint64_t centre = 0;
};

}  // namespace

std::vector<OutlineRun> PennedRoundShape::OutlineRunsInOrder(const Rect& within) const {
  std::vector<OutlineRun> runs;
  if (!hasPen_ || within.IsEmpty()) return runs;
  // Seen from the centre, the pixels of a one-pixel outline follow one
  // another within a quadrant as its rows do, and along each row as its
  // columns do. Pixels on the axes through the centre share their angle
  // with the others on the same half axis and come in the order of their
  // rows and columns. Columns left of the centre are x < belowX, right of it
  // x >= aboveX, the centre column between (none for an even width); rows
  // likewise.
  const int64_t belowX = FloorHalf(twiceCentreX_ + 1), aboveX = FloorHalf(twiceCentreX_) + 1;
  const int64_t belowY = FloorHalf(twiceCentreY_ + 1), aboveY = FloorHalf(twiceCentreY_) + 1;
  const Stretch stretches[] = {
      {belowY, aboveY, belowX, right(), false, false},  // 3 o'clock: the centre row from the centre on
      {top(), belowY, aboveX, right(), true, true},      // the upper right quarter
      {top(), belowY, belowX, aboveX, false, false},     // 12 o'clock: the centre column down to the centre
      {top(), belowY, left(), belowX, false, true},      // the upper left quarter
      {belowY, aboveY, left(), belowX, false, false},    // 9 o'clock: the centre row up to the centre
      {aboveY, bottom(), left(), belowX, false, false},  // the lower left quarter
      {aboveY, bottom(), belowX, aboveX, false, false},  // 6 o'clock: the centre column below the centre
      {aboveY, bottom(), aboveX, right(), true, false},  // the lower right quarter
  };
  constexpr size_t kStretches = std::size(stretches);
  int64_t seenFrom[kStretches], seenTo[kStretches];  // the rows of each stretch in `within`
  for (size_t s = 0; s < kStretches; ++s) {
    seenFrom[s] = std::max<int64_t>(stretches[s].rowFrom, within.top);
    seenTo[s] = std::min<int64_t>(stretches[s].rowTo, within.bottom);
  }

  // Each stretch's first pixel, and how many of its pixels the pen runs
  // over before it reaches the stretch's rows in `within`.
  uint64_t first[kStretches] = {}, before[kStretches] = {};
  const bool counted = bottom() - top() <= kMaxCountedOutlineRows;
  if (counted) {
    // The outline is the same under both mirrors of the box (row y's mirror
    // is twiceCentreY_ - y), so the pixels of the upper rows right of the
    // centre column and in it, counted down to a few rows, tell every count:
    // the upper right quarter runs up from the centre to its rows in
    // `within`; the 12 o'clock column and the upper left quarter run down
    // from the top; the lower left quarter and the 6 o'clock column run down
    // from the centre, over the mirrors of the upper rows from lowerStart
    // on; the lower right quarter runs up from the bottom, over the mirrors
    // of the upper rows above lowerEnd.
    const int64_t lowerStart = twiceCentreY_ - seenFrom[5] + 1, lowerEnd = twiceCentreY_ - seenTo[7] + 1;
    int64_t marks[] = {seenTo[1], seenFrom[2], lowerStart, lowerEnd};
    SideCounts atMark[std::size(marks)];
    for (int64_t& mark : marks) mark = std::clamp(mark, top(), belowY);
    SideCounts total;
    RowWalk walk(outer_, inner_, top());
    for (int64_t y = top();; ++y) {
      for (size_t m = 0; m < std::size(marks); ++m) {
        if (marks[m] == y) atMark[m] = total;
      }
      if (y >= belowY) break;
      const RowParts parts = walk.Next();
      total.right += CountIn(parts, aboveX, right());
      total.centre += CountIn(parts, belowX, aboveX);
    }
    const RowParts centreRow = belowY < aboveY ? Row(belowY) : RowParts{};
    const uint64_t quarter = total.right, halfAxis = total.centre;
    const uint64_t sizes[kStretches] = {CountIn(centreRow, belowX, right()), quarter, halfAxis, quarter,
                                        CountIn(centreRow, left(), belowX), quarter, halfAxis, quarter};
    for (size_t s = 1; s < kStretches; ++s) first[s] = first[s - 1] + sizes[s - 1];
    before[1] = quarter - atMark[0].right;
    before[2] = atMark[1].centre;
    before[3] = atMark[1].right;
    before[5] = quarter - atMark[2].right;
    before[6] = halfAxis - atMark[2].centre;
    before[7] = atMark[3].right;
  }

  // The rows in `within`, which up to three stretches share.
  const int64_t shownTop = std::max<int64_t>(top(), within.top);
  std::vector<RowParts> shown;
  RowWalk walk(outer_, inner_, shownTop);
  for (int64_t y = shownTop; y < std::min<int64_t>(bottom(), within.bottom); ++y) shown.push_back(walk.Next());

  uint64_t next = 0;  // without the counts, the pixels in `within` are numbered from 0
  for (size_t s = 0; s < kStretches; ++s) {
    const Stretch& stretch = stretches[s];
    uint64_t at = counted ? first[s] + before[s] : next;
    for (int64_t i = seenFrom[s]; i < seenTo[s]; ++i) {
      const int64_t y = stretch.upward ? seenTo[s] - 1 - (i - seenFrom[s]) : i;
      const RowParts& parts = shown[static_cast<size_t>(y - shownTop)];
      for (size_t k = 0; k < 2; ++k) {
        const PixelRun& run = parts.outline[stretch.leftward ? 1 - k : k];
        const int64_t from = std::max(run.left, stretch.columnFrom), to = std::min(run.right, stretch.columnTo);
        if (to <= from) continue;
        const int64_t shownFrom = std::max<int64_t>(from, within.left), shownTo = std::min<int64_t>(to, within.right);
        if (shownFrom < shownTo) {
          const int64_t ahead = counted ? (stretch.leftward ? to - shownTo : shownFrom - from) : 0;
          runs.push_back({y, stretch.leftward ? shownTo - 1 : shownFrom, shownTo - shownFrom,
                          stretch.leftward ? -1 : 1, at + static_cast<uint64_t>(ahead)});
        }
        at += static_cast<uint64_t>(counted ? to - from : std::max<int64_t>(0, shownTo - shownFrom));
      }
    }
    next = at;
  }
  return runs;
}

}  // namespace kv
