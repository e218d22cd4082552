#pragma once
// The 3,456-byte header of version-2 sheets and its conversion into the
// sheet header. The old drawing is moved by 400 units in x and y, and the
// sheet made 800 units larger, which leaves room for the reference frame.
//
// Old header (offsets within it; fields not listed are not read):
//      0  uint8 size code, 1 uint8 label style, 2 uint8 frame sides
//      3  int32 width, 7 int32 height, 11 int32[4] frame insets
//     27  int32 grid step, 31 unit factor, 35 decimals index
//     39  int32 columns, 43 rows, 47 and 51 two values nothing reads
//     59  int32 first row, 63 first column, 67 a value nothing reads
//     71  int32 running total of %f, 75 the %b text (zero-terminated)
//    111  int32 origin x, 115 origin y
//    896  uint8[256] layer flags, 1152 char[256][9] layer names

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/sheet/sheet_header.h"

namespace kv {

constexpr size_t kOldSheetHeaderBytes = 3456;
constexpr int32_t kOldSheetShift = 400;
constexpr int32_t kOldSheetGrowth = 2 * kOldSheetShift;

inline int32_t ShiftOldX(int32_t x) { return static_cast<int32_t>(int64_t{x} + kOldSheetShift); }
inline int32_t ShiftOldY(int32_t y) { return static_cast<int32_t>(int64_t{y} + kOldSheetShift); }

// Fills the sheet header from an old header over the values it holds (the
// defaults of a new sheet): frame-label font height 6 and face "Arial",
// margins 0, the old fields copied, the %w text and the two converter texts
// emptied. The layer colours stay.
void ConvertOldSheetHeader(SheetHeader& header, std::span<const uint8_t, kOldSheetHeaderBytes> old);

}  // namespace kv
