#pragma once
// The metrics of the font selected into a device context, in logical units.

#include <cstdint>

namespace kv {

struct TextMetrics {
  int32_t tmHeight = 0;   // ascent + descent: the cell height
  int32_t tmAscent = 0;   // baseline to the top of the cell
  int32_t tmDescent = 0;  // baseline to the bottom of the cell
  int32_t tmInternalLeading = 0;  // cell height minus em height
  int32_t tmExternalLeading = 0;  // extra space the font asks between lines
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  int32_t tmWeight = 0;
  uint8_t tmItalic = 0;
  uint8_t tmUnderlined = 0;
  uint8_t tmStruckOut = 0;
};

}  // namespace kv
