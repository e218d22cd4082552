#pragma once
// The pixels of an ellipse and of a rounded rectangle as the device context
// draws them, row by row. The shape lies in its box (right and bottom edges
// outside): its rows and columns reach every edge pixel of the box, and it
// is the same under both mirrors of the box.
//
// An ellipse runs through the centres of the box's outer pixels; a pixel is
// inside when its centre lies within half a pixel of the ellipse, along its
// row or along its column. A rounded rectangle is such an ellipse of the
// corner's size, cut in its middle and pulled apart to the box's size.
//
// With a pen of width w the outline is a band w pixels wide centred on the
// box's edge pixels (w / 2 outside, (w - 1) / 2 inside) and the fill is what
// lies inside the band: the two never share a pixel, and nothing of the fill
// lies outside the outline. Without a pen the fill covers the whole shape.

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_geometry.h"

namespace kv {

// The pixels left up to, not including, right of one row; empty when
// right <= left.
struct PixelRun {
  int64_t left = 0;
  int64_t right = 0;
  bool IsEmpty() const { return right <= left; }
};

// Pixels of an outline in one row, in the order a dashed pen runs over
// them: `count` pixels from x on, stepping by `step` (1 or -1); the first is
// the `index`-th pixel of the whole outline in that order.
struct OutlineRun {
  int64_t y = 0;
  int64_t x = 0;
  int64_t count = 0;
  int32_t step = 1;
  uint64_t index = 0;
};

// The most rows of a shape whose outline is counted row by row to place a
// dashed pen's pattern, some tens of milliseconds' work. The outline of a
// taller shape is numbered as though it were only what lies in the clip, so
// that its pattern starts afresh where the outline enters the clip's bounds.
constexpr int64_t kMaxCountedOutlineRows = int64_t{1} << 21;

// One shape without its pen: an ellipse, or a rounded rectangle whose
// corners are quarters of a `corner`-sized ellipse (sizes beyond the box's
// count as the box's; 0 or 1 gives square corners).
class RoundShape {
 public:
  static RoundShape Ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom);
  static RoundShape RoundRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerWidth,
                              int64_t cornerHeight);

  // The pixels of row y; empty outside the box.
  PixelRun Row(int64_t y) const;
  int64_t left() const { return left_; }
  int64_t top() const { return top_; }
  int64_t right() const { return right_; }
  int64_t bottom() const { return bottom_; }
  friend bool operator==(const RoundShape&, const RoundShape&) = default;

 private:
  RoundShape(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerWidth, int64_t cornerHeight);

  int64_t left_, top_, right_, bottom_;
  int64_t cornerWidth_, cornerHeight_;
};

// A shape with the pen it is drawn with: the fill and the outline of each row.
class PennedRoundShape {
 public:
  // `penWidth` 0 is the null pen: no outline. A box is normalised.
  static PennedRoundShape Ellipse(const Rect& box, int32_t penWidth);
  static PennedRoundShape RoundRect(const Rect& box, Size corner, int32_t penWidth);

  struct RowParts {
    PixelRun fill;
    PixelRun outline[2];  // left and right of the fill (the first alone when the fill is empty)
  };
  RowParts Row(int64_t y) const;
  // The rows that hold pixels, outline included: top up to, not including, bottom.
  int64_t top() const { return outer_.top(); }
  int64_t bottom() const { return outer_.bottom(); }
  bool HasOutline() const { return hasPen_; }

  // The pixels of a one-pixel pen's outline that lie in `within` (right and
  // bottom outside), as runs in the order in which a dashed pen runs:
  // counter-clockwise as seen on the device from the 3 o'clock direction
  // about the box's centre, pixels at the same angle in the order of their
  // rows and columns. Costs the pixels in `within` and a count over the
  // shape's rows (up to kMaxCountedOutlineRows; see there).
  std::vector<OutlineRun> OutlineRunsInOrder(const Rect& within) const;
  // The box of every pixel, outline included.
  int64_t left() const { return outer_.left(); }
  int64_t right() const { return outer_.right(); }

 private:
  static PennedRoundShape Make(const Rect& box, int64_t cornerWidth, int64_t cornerHeight, int32_t penWidth);
  PennedRoundShape(RoundShape outer, RoundShape inner, bool hasPen, int64_t twiceCentreX, int64_t twiceCentreY)
      : outer_(outer), inner_(inner), hasPen_(hasPen), twiceCentreX_(twiceCentreX), twiceCentreY_(twiceCentreY) {}

  RoundShape outer_;
  RoundShape inner_;
  bool hasPen_;
  int64_t twiceCentreX_, twiceCentreY_;  // the box's centre in half pixels
};

}  // namespace kv
