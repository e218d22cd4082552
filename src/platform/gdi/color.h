#pragma once
// Colours as stored in the model: 0x00BBGGRR, with a flag byte on top (0x02
// marks a palette-relative colour) that drawing ignores.

#include <cstdint>

namespace kv {

using ColorRef = uint32_t;

constexpr ColorRef kColorBitsMask = 0x00FFFFFF;

constexpr ColorRef RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 | static_cast<ColorRef>(blue) << 16;
}

// The colour without its flag byte.
constexpr ColorRef ColorBits(ColorRef color) { return color & kColorBitsMask; }

constexpr uint8_t RedOf(ColorRef color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GreenOf(ColorRef color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(ColorRef color) { return static_cast<uint8_t>(color >> 16); }

}  // namespace kv
