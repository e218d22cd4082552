/*
 * Converts points, lengths and text angles between logical and device units in integer arithmetic.
 * SetMode, or the extent setters in the anisotropic mode, fix a window and a viewport extent, and
 * the conversions scale by their ratio through MulDivRound. No setter stores a zero extent, so
 * either one can be the divisor, in ToDevice and in ToLogical alike.
 */
#include "platform/gdi/mapping.h"

#include <cstdlib>
#include <limits>

#include "platform/gdi/gdi_constants.h"

namespace kv {

namespace {

// Logical units per inch of the fixed metric modes.
int32_t UnitsPerInch(int32_t mode) {
  switch (mode) {
    case kMmLoMetric: return 254;
    case kMmHiMetric: return 2540;
    case kMmLoEnglish: return 100;
    case kMmHiEnglish: return 1000;
    case kMmTwips: return 1440;
    // 0 marks a mode without fixed units; SetMode tests for it.
    default: return 0;
  }
}

int32_t Sign(int64_t v) { return v < 0 ? -1 : 1; }

int32_t ClampToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

int32_t MulDivRound(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return 0;
  __int128 product = static_cast<__int128>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  if (product < 0) product = -product;
  // Widened before the negation, since the lowest int64 has no positive counterpart in 64 bits.
  const __int128 divisor = c < 0 ? -static_cast<__int128>(c) : c;
  // Adding half the divisor before the cut rounds the magnitude: 5 x 1 / 2 gives (5 + 1) / 2 = 3,
  // and -5 gives -3 because the sign is put back afterwards.
  __int128 quotient = (product + divisor / 2) / divisor;
  if (negative) quotient = -quotient;
  if (quotient > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (quotient < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(quotient);
}

bool Mapping::SetMode(int32_t mode, const DeviceCaps& caps) {
  if (mode == kMmText) {
    windowExt_ = {1, 1};
    viewportExt_ = {1, 1};
  } else if (const int32_t units = UnitsPerInch(mode)) {
    windowExt_ = {units, units};
    // At 96 dpi kMmLoMetric maps 254 units to 96 pixels, with y reversed: 254 units up are 96
    // pixels up. The fallback of 96 keeps a device without a resolution from giving a zero extent.
    viewportExt_ = {caps.dpiX > 0 ? caps.dpiX : 96, -(caps.dpiY > 0 ? caps.dpiY : 96)};
  } else if (mode != kMmAnisotropic) {
    return false;
  }
  mode_ = mode;
  return true;
}

bool Mapping::SetWindowExt(Size extent) {
  if (mode_ != kMmAnisotropic || extent.cx == 0 || extent.cy == 0) return false;
  windowExt_ = extent;
  return true;
}

bool Mapping::SetViewportExt(Size extent) {
  if (mode_ != kMmAnisotropic || extent.cx == 0 || extent.cy == 0) return false;
  viewportExt_ = extent;
  return true;
}

Point Mapping::ToDevice(Point logical) const {
  // With extents 1:1 the whole sum is formed in 64 bits and clamped once, at the end.
  if (mode_ == kMmText) {
    return {ClampToInt32(static_cast<int64_t>(logical.x) - windowOrg_.x + viewportOrg_.x),
            ClampToInt32(static_cast<int64_t>(logical.y) - windowOrg_.y + viewportOrg_.y)};
  }
  const int64_t x = MulDivRound(static_cast<int64_t>(logical.x) - windowOrg_.x, viewportExt_.cx, windowExt_.cx);
  const int64_t y = MulDivRound(static_cast<int64_t>(logical.y) - windowOrg_.y, viewportExt_.cy, windowExt_.cy);
  return {ClampToInt32(x + viewportOrg_.x), ClampToInt32(y + viewportOrg_.y)};
}

Point Mapping::ToLogical(Point device) const {
  const int64_t x = MulDivRound(static_cast<int64_t>(device.x) - viewportOrg_.x, windowExt_.cx, viewportExt_.cx);
  const int64_t y = MulDivRound(static_cast<int64_t>(device.y) - viewportOrg_.y, windowExt_.cy, viewportExt_.cy);
  return {ClampToInt32(x + windowOrg_.x), ClampToInt32(y + windowOrg_.y)};
}

int32_t Mapping::WidthToDevice(int32_t width) const {
  return MulDivRound(width, std::llabs(viewportExt_.cx), std::llabs(windowExt_.cx));
}

int32_t Mapping::HeightToDevice(int32_t height) const {
  // Absolute extents keep a mirrored axis from flipping the sign: in kMmTwips at 96 dpi a height
  // of -240 becomes -240 x 96 / 1440 = -16, although the y extent is negative.
  return MulDivRound(height, std::llabs(viewportExt_.cy), std::llabs(windowExt_.cy));
}

int32_t Mapping::WidthToLogical(int32_t width) const {
  return MulDivRound(width, std::llabs(windowExt_.cx), std::llabs(viewportExt_.cx));
}

int32_t Mapping::HeightToLogical(int32_t height) const {
  return MulDivRound(height, std::llabs(windowExt_.cy), std::llabs(viewportExt_.cy));
}

int32_t Mapping::SignX() const { return Sign(viewportExt_.cx) * Sign(windowExt_.cx); }
int32_t Mapping::SignY() const { return Sign(viewportExt_.cy) * Sign(windowExt_.cy); }

int32_t Mapping::EscapementToDevice(int32_t tenths) const {
  // The direction (cos a, -sin a) in logical units, mapped: a mirrored axis
  // turns the angle the other way, the glyphs stay upright.
  int64_t angle = tenths % 3600;
  // With x mirrored 300 becomes 1500; with y mirrored it becomes -300, then 3300; with both it
  // becomes 2100, half a turn from 300.
  if (SignX() < 0) angle = 1800 - angle;
  if (SignY() < 0) angle = -angle;
  angle %= 3600;
  if (angle < 0) angle += 3600;
  return static_cast<int32_t>(angle);
}

}  // namespace kv
