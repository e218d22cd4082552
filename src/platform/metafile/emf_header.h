#pragma once
// The header record of an enhanced metafile.

#include <cstdint>
#include <span>

#include "platform/gdi/gdi_geometry.h"

namespace kv {

struct EmfHeader {
  uint32_t headerBytes = 0;  // the size of the header record; the next record starts there
  Rect bounds;               // reference-device pixels, inclusive
  Rect frame;                // 0.01 mm, inclusive
  uint32_t bytes = 0;        // the metafile's stated size
  uint32_t records = 0;
  uint16_t handles = 0;      // object table entries, index 0 kept for the metafile itself
  Size devicePixels;         // the reference device
  Size deviceMillimeters;
};

// True for data that starts with an enhanced-metafile header lying wholly
// inside it, with a reference device of positive size.
bool ReadEmfHeader(std::span<const uint8_t> data, EmfHeader* header);

}  // namespace kv
