#pragma once
// Handles of the pens, brushes and fonts a device context creates, and the
// descriptions they stand for.

#include <cstdint>

#include "platform/gdi/color.h"

namespace kv {

enum class GdiObjectKind : uint8_t { kNone, kPen, kBrush, kFont };

// A pen, brush or font of one device context; value 0 is no object (a
// failed creation or selection).
struct GdiObject {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(const GdiObject&, const GdiObject&) = default;
};

struct PenDesc {
  int32_t style = 0;  // kPen*
  int32_t width = 0;  // logical units; 0 = one device pixel
  ColorRef color = 0;
  friend bool operator==(const PenDesc&, const PenDesc&) = default;
};

struct BrushDesc {
  int32_t style = 0;  // kBrush*
  int32_t hatch = 0;  // kHatch*, for hatched brushes
  ColorRef color = 0;
  friend bool operator==(const BrushDesc&, const BrushDesc&) = default;
};

}  // namespace kv
