#pragma once
// The binary raster operations on 24-bit colours: each of the sixteen codes
// is the truth table of (pen bit, destination bit), code - 1 read as four
// bits: bit 0 for (0, 0), bit 1 for (0, 1), bit 2 for (1, 0), bit 3 for (1, 1).

#include <cstdint>

namespace kv {

inline uint32_t ApplyRop2(int32_t rop, uint32_t pen, uint32_t destination) {
  constexpr uint32_t kAll = 0x00FFFFFF;
  const uint32_t table = static_cast<uint32_t>(rop - 1);
  const uint32_t p = pen & kAll;
  const uint32_t d = destination & kAll;
  uint32_t out = 0;
  if (table & 1) out |= ~p & ~d;
  if (table & 2) out |= ~p & d;
  if (table & 4) out |= p & ~d;
  if (table & 8) out |= p & d;
  return out & kAll;
}

}  // namespace kv
