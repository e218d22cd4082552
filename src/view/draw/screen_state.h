#pragma once
// What the sheet view holds for its screen drawers: the screen transform
// (zoom and origin) and the current pen and fill colours, which the element
// painter sets for every element and the texts draw in. The view owns one;
// the painter, the texts and the view's own drawing share it.

#include <cstdint>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi_geometry.h"
#include "view/draw/saturate.h"

namespace kv {

constexpr int32_t kInitialZoom = 10;

// Document point (x, y) is shown at device ((x - originX) / zoom, (y -
// originY) / zoom), integer division truncating toward zero; a zoom below
// 1 counts as 1. Zoom: document units per pixel.
struct ScreenTransform {
  int32_t zoom = kInitialZoom;
  int32_t originX = 0;
  int32_t originY = 0;

  int32_t Divisor() const { return zoom < 1 ? 1 : zoom; }
  // Coordinates are taken in 64 bits so that sums such as x - r or a symbol's
  // position plus an offset can be passed without wrapping.
  int32_t ToDeviceX(int64_t x) const { return Scale(x - originX); }
  int32_t ToDeviceY(int64_t y) const { return Scale(y - originY); }
  Point ToDevice(int64_t x, int64_t y) const { return {ToDeviceX(x), ToDeviceY(y)}; }
  // A length in document units as pixels.
  int32_t ToDeviceLength(int64_t length) const { return Scale(length); }

 private:
  // Only a zoom of 1 with an origin far from the point leaves int32.
  int32_t Scale(int64_t units) const { return SaturateInt32(units / Divisor()); }
};

struct ScreenState {
  ScreenTransform transform;
  ColorRef crPen = 0;   // outlines and texts
  ColorRef crFill = 0;  // fills
};

}  // namespace kv
