#pragma once
// The order in which a dashed one-pixel pen runs round an ellipse or a
// rounded rectangle, worked out the slow way: every pixel of the outline's
// rows sorted by its angle about the box's centre.

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_geometry.h"
#include "platform/gdi/round_shape.h"

namespace kvtest {

struct NumberedPixel {
  int64_t x = 0, y = 0;
  uint64_t index = 0;  // its place in the order
  friend bool operator==(const NumberedPixel&, const NumberedPixel&) = default;
};

// The outline's pixels in rows firstRow..endRow - 1, sorted by their angle
// from 3 o'clock counter-clockwise about the centre of `box` as seen on the
// device, pixels at the same angle in the order of their rows and columns,
// and numbered in that order.
std::vector<NumberedPixel> OutlineByAngle(const kv::PennedRoundShape& shape, const kv::Rect& box, int64_t firstRow,
                                          int64_t endRow);
inline std::vector<NumberedPixel> OutlineByAngle(const kv::PennedRoundShape& shape, const kv::Rect& box) {
  return OutlineByAngle(shape, box, shape.top(), shape.bottom());
}

// Those of `pixels` that lie in `within`, in their order.
std::vector<NumberedPixel> PixelsInside(const std::vector<NumberedPixel>& pixels, const kv::Rect& within);

}  // namespace kvtest
