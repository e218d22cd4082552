/*
 * Converts a colour by the print colour mode.
 */
#include "view/print/print_state.h"

#include "data/config/config_tables.h"

namespace kv {

std::optional<ColorRef> PrintColor(ColorRef color, int32_t colorMode) {
  switch (colorMode) {
    case kPrintNoChange: return color;
    case kPrintAllColorsBlack: return ColorRef{0};
    case kPrintGrayScale: {
      // Integer mean: red 255, green 128 and blue 0 give 383 / 3 = 127.
      const uint32_t grey = ((color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF)) / 3;
      return ColorRef{grey | grey << 8 | grey << 16};
    }
    default: return std::nullopt;
  }
}

}  // namespace kv
