#pragma once
// The device window of the clipped primitives. A shape wholly beyond one of
// its sides is not drawn, and coordinates are held within bounds that scale
// with it. The window is 0 to 1,600 pixels on each axis, or the device's
// larger side when that is bigger: a fixed 1,600 would leave the rest of
// today's larger windows blank.

#include <algorithm>
#include <cstdint>

#include "platform/gdi/dc.h"

namespace kv {

constexpr int32_t kMinClipWindow = 1600;
// The coordinate bounds are this many windows: a rectangle's |l|+|t|+|r|+|b|
// and a polygon corner's coordinates (32,000 for the 1,600-pixel window).
constexpr int32_t kClipBoundWindows = 20;
// Keeps the bounds within int32.
constexpr int32_t kMaxClipWindow = INT32_MAX / kClipBoundWindows;

struct ClipWindow {
  int32_t extent = kMinClipWindow;  // the window is 0 to extent on each axis, both ends inside

  int32_t bound() const { return extent * kClipBoundWindows; }

  static ClipWindow ForSize(int32_t width, int32_t height) {
    return {std::clamp(std::max(width, height), kMinClipWindow, kMaxClipWindow)};
  }
  static ClipWindow Of(const Dc& dc) {
    return ForSize(dc.GetDeviceCaps().widthPixels, dc.GetDeviceCaps().heightPixels);
  }
};

}  // namespace kv
