#pragma once
// A device-independent bitmap already decoded to 32-bit pixels, as a Dc
// draws it: 0x00RRGGBB (in memory B, G, R, then a byte that is not used),
// the top row first, rows of `width` pixels back to back.

#include <cstdint>
#include <span>

namespace kv {

struct DibPixels {
  int32_t width = 0;
  int32_t height = 0;
  std::span<const uint32_t> pixels;

  bool IsValid() const {
    return width > 0 && height > 0 &&
           pixels.size() >= static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  }
};

}  // namespace kv
