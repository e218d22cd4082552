#pragma once
// The measures of texts in realised fonts: their widths, kept per thread
// (the same labels and names are measured at every paint, to place a
// centred text or to see whether one left of the window reaches into it,
// and shaping them again costs more than drawing many of them), and a
// font's metrics in logical units.

#include <cstdint>
#include <string_view>

#include "platform/core/log_font.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text_metrics.h"
#include "platform/qt/font_realizer.h"

namespace kv {

// The advance of the cp1252 text in `font`, the realisation of `deviceFont`.
int32_t TextWidth(const LogFont& deviceFont, const RealizedFont& font, std::string_view text);

// The metrics of `font` (realised from the logical font `logical`) in the
// logical units of the mapping.
TextMetrics LogicalMetrics(const RealizedFont& font, const LogFont& logical, const Mapping& mapping);

}  // namespace kv
