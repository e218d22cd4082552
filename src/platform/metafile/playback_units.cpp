/*
 * Converts the playback's double coordinates to int32 device pixels and rescales and rotates
 * logical fonts. The functions keep no state, and each brings its result into range before
 * narrowing it to an integer.
 */
#include "platform/metafile/playback_units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/metafile/metafile_limits.h"

namespace kv {

namespace {

constexpr double kPixelLimit = 1 << 30;

int32_t DeviceLength(int32_t logical, double scale) {
  if (logical == 0) return 0;
  double pixels = std::round(std::abs(static_cast<double>(logical)) * scale);
  // Written as a negation so that NaN also becomes 1. A height of -12 at scale 0.02 rounds to 0,
  // is raised to 1 and returns as -1.
  if (!(pixels >= 1)) pixels = 1;
  const auto magnitude = static_cast<int32_t>(std::min(pixels, double{kMaxFontPixels}));
  return logical < 0 ? -magnitude : magnitude;
}

}  // namespace

int32_t DevicePixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

Point DevicePoint(PointD p) { return {DevicePixel(p.x), DevicePixel(p.y)}; }

LogFont DeviceFontOf(const LogFont& logical, const Affine& toDevice) {
  LogFont device = logical;
  device.lfHeight = DeviceLength(logical.lfHeight, toDevice.ScaleY());
  device.lfWidth = DeviceLength(logical.lfWidth, toDevice.ScaleX());
  // The baseline runs counter-clockwise from +x with y growing downward.
  const double angle = (logical.lfEscapement % 3600) / 10.0 * std::numbers::pi / 180;
  const PointD along = toDevice.ApplyVector({std::cos(angle), -std::sin(angle)});
  int32_t tenths = 0;
  if (along.x != 0 || along.y != 0) {
    const double turned = std::atan2(-along.y, along.x) * 1800 / std::numbers::pi;
    // With an unchanged transform, 900 gives the vector (0, -1) and comes back as 900. A result of
    // -900 becomes 2700 below, keeping angles in 0..3599.
    tenths = std::isfinite(turned) ? static_cast<int32_t>(std::lround(turned)) % 3600 : 0;
    if (tenths < 0) tenths += 3600;
  }
  device.lfEscapement = tenths;
  device.lfOrientation = tenths;
  return device;
}

}  // namespace kv
