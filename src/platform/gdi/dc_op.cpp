/*
 * Two stateless lookups over DcOp, one turning a call into its printable name and the other
 * telling whether it is of the kind that draws. Both are plain switches that must be kept in step
 * with the enum by hand, and they treat a forgotten enumerator differently.
 */
#include "platform/gdi/dc_op.h"

namespace kv {

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them. The switch has no default on purpose of coverage: compilers that check enum switches can
// then warn when a new DcOp has no case.
std::string_view DcOpName(DcOp op) {
  switch (op) {
    case DcOp::kCreatePen: return "CreatePen";
    case DcOp::kCreateSolidBrush: return "CreateSolidBrush";
    case DcOp::kCreateHatchBrush: return "CreateHatchBrush";
    case DcOp::kCreateFontIndirect: return "CreateFontIndirect";
    case DcOp::kGetStockObject: return "GetStockObject";
    case DcOp::kSelectObject: return "SelectObject";
    case DcOp::kDeleteObject: return "DeleteObject";
    case DcOp::kSetTextAlign: return "SetTextAlign";
    case DcOp::kSetTextColor: return "SetTextColor";
    case DcOp::kSetBkColor: return "SetBkColor";
    case DcOp::kSetBkMode: return "SetBkMode";
    case DcOp::kSetROP2: return "SetROP2";
    case DcOp::kSetPolyFillMode: return "SetPolyFillMode";
    case DcOp::kSetMapperFlags: return "SetMapperFlags";
    case DcOp::kSetGraphicsMode: return "SetGraphicsMode";
    case DcOp::kSetMapMode: return "SetMapMode";
    case DcOp::kSetWindowOrg: return "SetWindowOrg";
    case DcOp::kSetWindowExt: return "SetWindowExt";
    case DcOp::kSetViewportOrg: return "SetViewportOrg";
    case DcOp::kSetViewportExt: return "SetViewportExt";
    case DcOp::kSaveDC: return "SaveDC";
    case DcOp::kRestoreDC: return "RestoreDC";
    case DcOp::kIntersectClipRect: return "IntersectClipRect";
    case DcOp::kSelectClipRgn: return "SelectClipRgn";
    case DcOp::kGetClipBox: return "GetClipBox";
    case DcOp::kRectVisible: return "RectVisible";
    case DcOp::kMoveTo: return "MoveTo";
    case DcOp::kLineTo: return "LineTo";
    case DcOp::kPolyline: return "Polyline";
    case DcOp::kPolygon: return "Polygon";
    case DcOp::kPolyPolygon: return "PolyPolygon";
    case DcOp::kRectangle: return "Rectangle";
    case DcOp::kRoundRect: return "RoundRect";
    case DcOp::kEllipse: return "Ellipse";
    case DcOp::kArc: return "Arc";
    case DcOp::kTextOut: return "TextOut";
    case DcOp::kSetPixelV: return "SetPixelV";
    case DcOp::kPatBlt: return "PatBlt";
    case DcOp::kStretchDib: return "StretchDib";
    case DcOp::kGetTextExtentPoint32: return "GetTextExtentPoint32";
    case DcOp::kGetTextMetrics: return "GetTextMetrics";
  }
  // Reached only for a value outside the enumerators, such as a number cast to DcOp.
  return "?";
}

// Judges by the kind of call alone, not its outcome: a LineTo wholly outside the clip still gives
// true.
bool IsDrawingOp(DcOp op) {
  switch (op) {
    // kMoveTo is absent because it only sets the current position.
    case DcOp::kLineTo:
    case DcOp::kPolyline:
    case DcOp::kPolygon:
    case DcOp::kPolyPolygon:
    case DcOp::kRectangle:
    case DcOp::kRoundRect:
    case DcOp::kEllipse:
    case DcOp::kArc:
    case DcOp::kTextOut:
    case DcOp::kSetPixelV:
    case DcOp::kPatBlt:
    case DcOp::kStretchDib:
      return true;
    // A new drawing call must be added above, or it silently counts as not drawing.
    default:
      return false;
  }
}

}  // namespace kv
