#pragma once
// The mapping from logical to device coordinates: window origin and extent
// onto viewport origin and extent,
//   device = (logical - window origin) x viewport extent / window extent
//            + viewport origin,
// in integers, each quotient rounded to the nearest (halves away from zero).

#include <cstdint>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi_geometry.h"

namespace kv {

// a x b / c rounded to the nearest, halves away from zero, with a 128-bit
// product; the result is held at the ends of the int32 range. c = 0 gives 0.
int32_t MulDivRound(int64_t a, int64_t b, int64_t c);

class Mapping {
 public:
  int32_t mode() const { return mode_; }
  Point windowOrg() const { return windowOrg_; }
  Point viewportOrg() const { return viewportOrg_; }
  Size windowExt() const { return windowExt_; }
  Size viewportExt() const { return viewportExt_; }

  // MM_TEXT: extents 1:1. The fixed metric modes: window extent in the
  // mode's units per inch, viewport extent (dpiX, -dpiY). Anisotropic keeps
  // the extents in force. Origins are kept. False for an unknown mode or
  // isotropic, which is not supported; the mapping is then unchanged.
  bool SetMode(int32_t mode, const DeviceCaps& caps);
  void SetWindowOrg(Point origin) { windowOrg_ = origin; }
  void SetViewportOrg(Point origin) { viewportOrg_ = origin; }
  // Only in the anisotropic mode; a zero extent is refused. False when
  // nothing changed.
  bool SetWindowExt(Size extent);
  bool SetViewportExt(Size extent);

  Point ToDevice(Point logical) const;
  Point ToLogical(Point device) const;

  // Lengths along x (pen widths, character widths) and y (font heights):
  // the magnitude is mapped, the sign kept.
  int32_t WidthToDevice(int32_t width) const;
  int32_t HeightToDevice(int32_t height) const;
  int32_t WidthToLogical(int32_t width) const;
  int32_t HeightToLogical(int32_t height) const;

  // +1 when device x (y) grows with logical x (y), -1 when it runs the other way.
  int32_t SignX() const;
  int32_t SignY() const;

  // An escapement (tenths of a degree, counter-clockwise from logical +x
  // toward logical -y as on a screen) as seen on the device, in 0..3599.
  int32_t EscapementToDevice(int32_t tenths) const;

 private:
  int32_t mode_ = 1;
  Point windowOrg_;
  Point viewportOrg_;
  Size windowExt_{1, 1};
  Size viewportExt_{1, 1};
};

}  // namespace kv
