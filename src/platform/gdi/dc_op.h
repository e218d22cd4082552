#pragma once
// The calls of a device context, as the recording Dc lists them.

#include <cstdint>
#include <string_view>

namespace kv {

enum class DcOp : uint8_t {
  kCreatePen,
  kCreateSolidBrush,
  kCreateHatchBrush,
  kCreateFontIndirect,
  kGetStockObject,
  kSelectObject,
  kDeleteObject,
  kSetTextAlign,
  kSetTextColor,
  kSetBkColor,
  kSetBkMode,
  kSetROP2,
  kSetPolyFillMode,
  kSetMapperFlags,
  kSetGraphicsMode,
  kSetMapMode,
  kSetWindowOrg,
  kSetWindowExt,
  kSetViewportOrg,
  kSetViewportExt,
  kSaveDC,
  kRestoreDC,
  kIntersectClipRect,
  kSelectClipRgn,
  kGetClipBox,
  kRectVisible,
  kMoveTo,
  kLineTo,
  kPolyline,
  kPolygon,
  kPolyPolygon,
  kRectangle,
  kRoundRect,
  kEllipse,
  kArc,
  kTextOut,
  kSetPixelV,
  kPatBlt,
  kStretchDib,
  kGetTextExtentPoint32,
  kGetTextMetrics,
};

std::string_view DcOpName(DcOp op);

// Calls that put something on the device.
bool IsDrawingOp(DcOp op);

}  // namespace kv
