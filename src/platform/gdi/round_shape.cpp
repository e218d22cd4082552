#include "platform/gdi/round_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
  const double centreX = (static_cast<double>(box.left) + box.right - 1) / 2;
  const double centreY = (static_cast<double>(box.top) + box.bottom - 1) / 2;
  auto shape = [&](int64_t grow) {
    return RoundShape::RoundRect(box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                                 std::max<int64_t>(0, cornerWidth + 2 * grow), std::max<int64_t>(0, cornerHeight + 2 * grow));
  };
  if (penWidth <= 0) return PennedRoundShape(shape(0), shape(0), false, centreX, centreY);
  const int64_t outside = penWidth / 2;
  const int64_t inside = (penWidth - 1) / 2;
  return PennedRoundShape(shape(outside), shape(-inside), true, centreX, centreY);
}

PennedRoundShape::RowParts PennedRoundShape::Row(int64_t y) const {
  if (!hasPen_) return PartsOf(false, outer_.Row(y), {}, {}, {});
  return PartsOf(true, outer_.Row(y), inner_.Row(y - 1), inner_.Row(y), inner_.Row(y + 1));
}

std::vector<ShapePixel> PennedRoundShape::OutlineInOrder(const Rect& within) const {
  struct Placed {
    double angle;
    ShapePixel p;
  };
  std::vector<Placed> placed;
  if (!hasPen_) return {};
  for (int64_t y = std::max<int64_t>(within.top, top()); y < std::min<int64_t>(within.bottom, bottom()); ++y) {
    const RowParts parts = Row(y);
    for (const PixelRun& run : parts.outline) {
      for (int64_t x = std::max<int64_t>(run.left, within.left); x < std::min<int64_t>(run.right, within.right); ++x) {
        double angle = std::atan2(centreY_ - static_cast<double>(y), static_cast<double>(x) - centreX_);
        if (angle < 0) angle += 2 * std::numbers::pi;
        placed.push_back({angle, {x, y}});
      }
    }
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.angle < b.angle; });
  std::vector<ShapePixel> order;
  order.reserve(placed.size());
  for (const Placed& p : placed) order.push_back(p.p);
  return order;
}

}  // namespace kv
