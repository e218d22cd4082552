#pragma once
// The text-alignment flags of the alignment codes 0 to 11 of every text
// (the element's alignment byte taken as a signed 8-bit value). Codes 3 to 5
// and 9 to 11 are 0 to 2 and 6 to 8 mirrored left to right.

#include <array>
#include <cstdint>

#include "platform/gdi/gdi_constants.h"

namespace kv {

// The alignment byte of a text is taken as a signed 8-bit code.
constexpr int32_t AlignmentCode(uint8_t stored) { return static_cast<int8_t>(stored); }

constexpr int32_t kTextAlignCodes = 12;

inline constexpr std::array<uint32_t, kTextAlignCodes> g_textAlign = {
    kTaBaseline | kTaLeft,   kTaBaseline | kTaCenter, kTaBaseline | kTaRight,  // 0 1 2
    kTaBaseline | kTaRight,  kTaBaseline | kTaCenter, kTaBaseline | kTaLeft,   // 3 4 5
    kTaTop | kTaLeft,        kTaTop | kTaCenter,      kTaTop | kTaRight,       // 6 7 8
    kTaTop | kTaRight,       kTaTop | kTaCenter,      kTaTop | kTaLeft,        // 9 10 11
};

// The flags of an alignment code; a code outside 0 to 11 (the table has no
// entry for it) is placed as code 0, at the left end of the baseline.
constexpr uint32_t TextAlignFlags(int32_t code) {
  return code >= 0 && code < kTextAlignCodes ? g_textAlign[static_cast<size_t>(code)] : g_textAlign[0];
}

static_assert(g_textAlign[0] == 0x18 && g_textAlign[1] == 0x1E && g_textAlign[2] == 0x1A);
static_assert(g_textAlign[6] == 0x00 && g_textAlign[7] == 0x06 && g_textAlign[8] == 0x02);

}  // namespace kv
