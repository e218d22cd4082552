#pragma once
// Device pixels from the playback's floating-point coordinates, and fonts
// sized and turned for the device.

#include <cstdint>

#include "platform/core/log_font.h"
#include "platform/gdi/gdi_geometry.h"
#include "platform/metafile/affine.h"

namespace kv {

// Rounded to the nearest pixel and held within +-2^30 (0 for not a number).
int32_t DevicePixel(double v);
Point DevicePoint(PointD p);

// A logical font as the device must draw it under `toDevice`: heights and
// widths in pixels (sign kept, at most kMaxFontPixels, never 0 when they
// were not), the escapement turned with the baseline.
LogFont DeviceFontOf(const LogFont& logical, const Affine& toDevice);

}  // namespace kv
