#pragma once
// The printer's page mapping and colours as the print renderer and the
// placed symbol see them. A sheet point (x, y) lies on the page at
// (trunc((x + left margin - offset x) / scale), trunc((y + top margin -
// offset y) / scale)), the y value negated when flipY is set; a length at
// trunc(length / scale). Division is in floating point; results beyond
// int32 are held at its ends.

#include <cstdint>
#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi_geometry.h"
#include "view/saturate.h"

namespace kv {

struct PrintPageMapping {
  double scale = 1;    // sheet units per printer unit
  double offsetX = 0;  // sheet units
  double offsetY = 0;
  int32_t leftMargin = 0;  // the sheet header's margins at the moment of printing
  int32_t topMargin = 0;
  int32_t flipY = 0;  // non-zero: printer y values are negated

  int32_t ToDeviceX(int64_t x) const { return TruncateInt32((static_cast<double>(x + leftMargin) - offsetX) / scale); }
  int32_t ToDeviceY(int64_t y) const {
    const int32_t v = TruncateInt32((static_cast<double>(y + topMargin) - offsetY) / scale);
    return flipY != 0 ? SaturateInt32(-static_cast<int64_t>(v)) : v;
  }
  Point ToDevice(int64_t x, int64_t y) const { return {ToDeviceX(x), ToDeviceY(y)}; }
  // The corners of a sheet rectangle, each mapped, not normalised.
  Rect RectToDevice(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
    return {ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2), ToDeviceY(y2)};
  }
  int32_t ToDeviceLength(int64_t length) const { return TruncateInt32(static_cast<double>(length) / scale); }

  // The placed symbol's print origin: the sheet point that lands on page 0.
  double SymbolOriginX() const { return offsetX - leftMargin; }
  double SymbolOriginY() const { return offsetY - topMargin; }
};

// A colour by the print colour mode (g_printColorMode): 0 as it is, 1 black,
// 2 the grey of the mean of its red, green and blue with flag byte 0. Other
// modes: nothing, and the previous colours stay.
std::optional<ColorRef> PrintColor(ColorRef color, int32_t colorMode);

// What the print renderer keeps while it prints: the page mapping, the
// colour mode and the colours of the element being printed, after their
// conversion. The view owns one for its printing.
struct PrintState {
  PrintPageMapping page;
  int32_t colorMode = 0;
  ColorRef crPen = 0;   // outlines and texts
  ColorRef crFill = 0;  // fills
};

}  // namespace kv
