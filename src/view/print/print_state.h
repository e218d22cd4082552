#pragma once
// What the print renderer keeps while it prints a page: the page's mapping
// (page_mapping.h) with the sheet header's margins as they are at that
// moment (0 on a fitted page), the colour mode and the colours of the
// element being printed, after their conversion. The sheet printer owns one.

#include <cstdint>
#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi_geometry.h"
#include "view/print/page_mapping.h"

namespace kv {

// A colour by the print colour mode (g_printColorMode): 0 as it is, 1 black,
// 2 the grey of the mean of its red, green and blue with flag byte 0. Other
// modes: nothing, and the previous colours stay.
std::optional<ColorRef> PrintColor(ColorRef color, int32_t colorMode);

struct PrintState {
  PageMapping mapping;     // m_dPrintScale, m_dPrintOffsetX/Y, m_bPrintFlipY
  int32_t leftMargin = 0;  // added to sheet x before the mapping
  int32_t topMargin = 0;
  int32_t colorMode = 0;
  ColorRef crPen = 0;   // m_crPen: outlines and texts
  ColorRef crFill = 0;  // m_crFill: fills

  Point ToDevice(int64_t x, int64_t y) const { return mapping.ToDevice(x, y, leftMargin, topMargin); }
  // The corners of a sheet rectangle, each mapped, not normalised.
  Rect RectToDevice(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
    const Point a = ToDevice(x1, y1);
    const Point b = ToDevice(x2, y2);
    return {a.x, a.y, b.x, b.y};
  }
  int32_t ToDeviceLength(int64_t length) const { return mapping.ToDevice(length); }

  // The placed symbol's print origin: the sheet point that lands on page 0.
  double SymbolOriginX() const { return mapping.offsetX - leftMargin; }
  double SymbolOriginY() const { return mapping.offsetY - topMargin; }
};

}  // namespace kv
