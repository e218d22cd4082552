#pragma once
// The page mapping of a printed sheet: sheet units (0.01 mm, y downwards) to
// printer units (0.1 mm, MM_LOMETRIC, y upwards), either fitted to the
// printable area or at a given scale and offset. s is the number of sheet
// units per printer unit: s = 10 prints the sheet at its true size.

#include <cstdint>
#include <optional>

#include "platform/gdi/dc.h"

namespace kv {

struct PageMapping {
  double scale = 1.0;    // s
  double offsetX = 0.0;  // sheet units, subtracted before the division by s
  double offsetY = 0.0;
  int32_t flipY = 0;     // not 0: the printer y is negated

  // trunc((x + margin - offset) / s) on each axis, y negated when flipped;
  // the sums are made in 64 bits and results beyond int32 are held at its
  // ends.
  Point ToDevice(int64_t x, int64_t y, int32_t leftMargin, int32_t topMargin) const;
  // trunc(length / s).
  int32_t ToDevice(int64_t length) const;
};

// The smallest scale at which W + 100 sheet units fit the page's width and
// H + 100 its height, the drawable area centred 25 units before the page's
// midpoint. `page` is the printable area in printer units (left and top 0,
// bottom the negated height). Nothing for a page of no width or no height.
std::optional<PageMapping> FitToPage(const Rect& page, int32_t drawableWidth, int32_t drawableHeight);

// s = 10 / scale and offsets of -offset mm x 100 x scale. A scale of 0
// prints at 1.0, as the print dialog stores it.
PageMapping AtGivenScale(double scale, double offsetXmm, double offsetYmm);

}  // namespace kv
