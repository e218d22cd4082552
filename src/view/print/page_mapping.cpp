/*
 * Maps document coordinates to the page by an offset, a division by the scale and an optional
 * change of sign in y. FitToPage and AtGivenScale build the mapping; its scale counts document
 * units per device unit, so a larger one prints smaller.
 */
#include "view/print/page_mapping.h"

#include <cmath>

#include "view/draw/saturate.h"

namespace kv {

Point PageMapping::ToDevice(int64_t x, int64_t y, int32_t leftMargin, int32_t topMargin) const {
  const double sx = static_cast<double>(x + leftMargin);
  const double sy = static_cast<double>(y + topMargin);
  const int32_t dx = TruncateInt32((sx - offsetX) / scale);
  int32_t dy = TruncateInt32((sy - offsetY) / scale);
  // Negated in 64 bits, as -2147483648 has no positive 32-bit counterpart.
  if (flipY != 0) dy = SaturateInt32(-int64_t{dy});
  return {dx, dy};
}

int32_t PageMapping::ToDevice(int64_t length) const { return TruncateInt32(static_cast<double>(length) / scale); }

std::optional<PageMapping> FitToPage(const Rect& page, int32_t drawableWidth, int32_t drawableHeight) {
  const int64_t pw = int64_t{page.right} - page.left;
  const int64_t ph = std::llabs(int64_t{page.bottom} - page.top);
  if (pw == 0 || ph == 0) return std::nullopt;
  const double w = drawableWidth;
  const double h = drawableHeight;
  const double a = (w + 100) / static_cast<double>(std::llabs(pw));
  const double b = (h + 100) / static_cast<double>(ph);
  PageMapping mapping;
  // The larger ratio lets both sides fit: a 1900 by 900 drawing on a 1000 by 1000 page gives 2 and
  // 1, so 2 is used.
  mapping.scale = a > b ? a : b;
  mapping.offsetX = page.left - (static_cast<double>(pw) * mapping.scale - (w + 50)) / 2;
  mapping.offsetY = page.top - (static_cast<double>(ph) * mapping.scale - (h + 50)) / 2;
  mapping.flipY = 1;
  return mapping;
}

PageMapping AtGivenScale(double scale, double offsetXmm, double offsetYmm) {
  // Avoids the division by zero below.
  if (scale == 0.0) scale = 1.0;
  PageMapping mapping;
  mapping.scale = 10.0 / scale;
  mapping.offsetX = -offsetXmm * 100 * scale;
  mapping.offsetY = -offsetYmm * 100 * scale;
  mapping.flipY = 1;
  return mapping;
}

}  // namespace kv
