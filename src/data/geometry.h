#pragma once
// Shared geometry and unit formatting: the coordinate display's text of a
// length, the angle of a line, a point on a circle in whole degrees, the
// rotation of an integer point and the compact font record of the old-file
// converters.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/log_font.h"

namespace kv {

// The text of `value` (document units) in the sheet's unit: decimals index 0
// is the plain integer; 1..4 give 2, 3, 5 and 5 decimals of value x factor,
// with trailing zeros cut (the point itself stays: "12."). Formatted in the C
// locale whatever the user's locale. Stored in `out` and returned.
std::string FormatUnitValue(std::string& out, int32_t value, int32_t decimalsIndex, int32_t unitFactor);

// Direction from (x1, y1) to (x2, y2) in radians, -pi..pi. A vertical line
// (also a single point) gives +-1.5707963267949 by the sign of y2 - y1.
double LineAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The point at `degrees` on the circle around (cx, cy), pi taken as 3.14 and
// each offset cut toward zero.
void PolarPoint(int32_t cx, int32_t cy, int32_t radius, int32_t degrees, int32_t& outX, int32_t& outY);

// Turns (x, y) by `angle` radians (x' = x cos - y sin, y' = y cos + x sin),
// each result rounded half away from zero.
void RotatePoint(int32_t& x, int32_t& y, double angle);

// The compact font record: the 28 leading bytes of the font description
// (height, width, escapement, orientation, weight, then italic, underline,
// strike-out, character set, output and clip precision, quality, pitch and
// family) and the caller's code byte at 28. Bytes 29..31 of the slot are not
// written. Returns the slot.
constexpr size_t kCompactFontSlotBytes = 32;
constexpr size_t kCompactFontCodeOffset = 28;
uint8_t* PackLogFont(std::span<uint8_t, kCompactFontSlotBytes> record, uint8_t code, const LogFont& font);

}  // namespace kv
