#pragma once
// The shape rules that the screen's and the printer's symbol canvases share
// once their points are mapped.

#include <cstdint>

#include "view/draw/device_shapes.h"
#include "view/draw/shape_rules.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

// Between device corners a and b, widened: styles 4 and 24 a rectangle, 23
// and 27 a rounded one; other styles draw nothing.
inline void DrawSymbolRect(DeviceShapes& shapes, Point a, Point b, uint8_t style) {
  const Rect rect = WidenedRect(a, b);
  switch (style) {
    case kSymbolRectOutline:
    case kSymbolRectFilled: shapes.Rectangle(rect); break;
    case kSymbolRectRoundFilled:
    case kSymbolRectRoundOutline: shapes.RoundRect(rect, RoundRectCorner(a, b)); break;
    default: break;  // not drawn
  }
}

}  // namespace kv
