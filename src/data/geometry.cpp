#include "data/geometry.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/byte_order.h"

namespace kv {

namespace {

constexpr int kDecimalsByIndex[] = {0, 2, 3, 5, 5};
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPiApprox = 3.14;

// A double cut toward zero into int32, held at the ends of the range.
int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int32_t WrapToInt32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

std::string FormatUnitValue(std::string& out, int32_t value, int32_t decimalsIndex, int32_t unitFactor) {
  char buffer[64];
  std::to_chars_result result;
  if (decimalsIndex < 1 || decimalsIndex > 4) {
    // Index 0, and indexes outside the table, show the integer itself.
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  } else {
    const int decimals = kDecimalsByIndex[decimalsIndex];
    // The product is kept in 64 bits: a value that would overflow int32 is
    // shown as it is rather than wrapped.
    const int64_t product = static_cast<int64_t>(value) * unitFactor;
    const double quotient = static_cast<double>(product) / std::pow(10.0, decimals);
    result = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::fixed, decimals);
  }
  std::string text(buffer, result.ptr);
  const size_t point = text.find('.');
  if (point != std::string::npos) {
    const size_t lastKept = text.find_last_not_of('0');
    text.erase(lastKept + 1);  // never before the point: the point is not '0'
  }
  out = text;
  return out;
}

double LineAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 != x2) {
    return std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
  }
  return y2 > y1 ? kHalfPi : -kHalfPi;
}

void PolarPoint(int32_t cx, int32_t cy, int32_t radius, int32_t degrees, int32_t& outX, int32_t& outY) {
  const double angle = degrees * kPiApprox / 180;
  outX = WrapToInt32(static_cast<int64_t>(cx) + TruncateToInt32(std::cos(angle) * radius));
  outY = WrapToInt32(static_cast<int64_t>(cy) + TruncateToInt32(radius * std::sin(angle)));
}

void RotatePoint(int32_t& x, int32_t& y, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double turnedX = x * c - y * s;
  const double turnedY = y * c + x * s;
  auto roundHalfAway = [](double v) { return TruncateToInt32(v > 0 ? v + 0.5 : v - 0.5); };
  x = roundHalfAway(turnedX);
  y = roundHalfAway(turnedY);
}

uint8_t* PackLogFont(std::span<uint8_t, kCompactFontSlotBytes> record, uint8_t code, const LogFont& font) {
  uint8_t* out = record.data();
  StoreLE<int32_t>(out + 0, font.lfHeight);
  StoreLE<int32_t>(out + 4, font.lfWidth);
  StoreLE<int32_t>(out + 8, font.lfEscapement);
  StoreLE<int32_t>(out + 12, font.lfOrientation);
  StoreLE<int32_t>(out + 16, font.lfWeight);
  out[20] = font.lfItalic;
  out[21] = font.lfUnderline;
  out[22] = font.lfStrikeOut;
  out[23] = font.lfCharSet;
  out[24] = font.lfOutPrecision;
  out[25] = font.lfClipPrecision;
  out[26] = font.lfQuality;
  out[27] = font.lfPitchAndFamily;
  out[kCompactFontCodeOffset] = code;
  return out;
}

}  // namespace kv
