#pragma once
// The pen of an element's line-type byte on the screen: style and width of
// the line type, a dashed style one pixel wide, a solid one width / zoom
// pixels and at least 1. On paper a solid one is width / scale printer units,
// at least 1.

#include <cstdint>

#include "data/config/config_tables.h"
#include "platform/gdi/dc.h"

namespace kv {

// Entry `index` of g_lineTypes; a byte beyond the 40 entries uses the first.
const LineType& LineTypeAt(uint8_t index);

// The pen width in pixels of a line type shown at `zoom` document units per
// pixel (a zoom below 1 counts as 1); 0 for every style but solid.
int32_t ScreenPenWidth(const LineType& type, int32_t zoom);

// A new pen of the line type in `color`, for the zoom; no object when the
// Dc refuses the stored style.
GdiObject CreateLineTypePen(Dc& dc, uint8_t lineType, int32_t zoom, ColorRef color);

// The pen width in printer units of a line type printed at `scale` sheet
// units per printer unit (truncated); 0 for every style but solid.
int32_t PrintPenWidth(const LineType& type, double scale);

// A new pen of the line type in `color` for the printer.
GdiObject CreatePrintLineTypePen(Dc& dc, uint8_t lineType, double scale, ColorRef color);

}  // namespace kv
