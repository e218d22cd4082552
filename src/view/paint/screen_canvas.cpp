/*
 * Turns sheet elements given in document units into clipped GDI drawing on one Dc. The walk sets
 * the two colours through SetColors, and the drawers that follow build their pens and brushes from
 * them, so the colours must be in place before an element is drawn. A drawer maps its points
 * through the view's transform and passes device points to shapes_ or to a clipped primitive.
 * Texts, OLE items, metafiles and symbols are handed on to their own code with the same Dc.
 */
#include "view/paint/screen_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "data/config/config_block.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "view/draw/clipped_primitives.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/polygon_points.h"
#include "view/draw/saturate.h"
#include "view/draw/scoped_selection.h"
#include "view/draw/shape_rules.h"
#include "view/paint/ole_items.h"
#include "view/paint/screen_text.h"
#include "view/symbols/symbol.h"

namespace kv {

namespace {

// These styles get the null brush, so what was drawn beneath stays visible inside. A drawable
// style that is not listed here is filled by DrawRect, hatched or solid.
bool IsUnfilledRect(uint8_t style) {
  return style == kRectOutline || style == kRectRoundOutline || style == kRectOutline46 || style == kRectOutline48;
}

}  // namespace

// The colours go into the shared view state, not into the canvas: DrawText reads crPen there too,
// and they stay set after the canvas is gone.
void ScreenCanvas::SetColors(ColorRef pen, ColorRef fill) {
  view_.crPen = pen;
  view_.crFill = fill;
}

// The zoom divisor is one of the inputs, so a pen made here belongs to the zoom in force at the
// call.
GdiObject ScreenCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreateLineTypePen(dc_, lineType, transform().Divisor(), color);
}

void ScreenCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, view_.crPen));
  shapes_.Line(transform().ToDevice(x1, y1), transform().ToDevice(x2, y2));
}

void ScreenCanvas::DrawJunction(int32_t x, int32_t y, int32_t radius) {
  ScopedSelection pen(dc_, dc_.CreatePen(kPenSolid, 1, view_.crPen));
  ScopedSelection brush(dc_, dc_.CreateSolidBrush(view_.crFill));
  const ScreenTransform& t = transform();
  // The sums are taken in 64 bits, since a centre near the end of the 32-bit range plus or minus
  // the radius would overflow.
  const int32_t left = t.ToDeviceX(static_cast<int64_t>(x) - radius);
  const int32_t top = t.ToDeviceY(static_cast<int64_t>(y) - radius);
  // GDI leaves out the right and bottom edges of the box, so one pixel is added there. With the
  // centre at pixel 100 and a radius of 3 pixels the box runs from 97 to 104 and covers pixels 97
  // to 103, three on either side of the centre.
  const int32_t right = PlusOne(t.ToDeviceX(static_cast<int64_t>(x) + radius));
  const int32_t bottom = PlusOne(t.ToDeviceY(static_cast<int64_t>(y) + radius));
  // The corner spans the whole diameter, which rounds the box into something close to a disc.
  const int32_t corner = t.ToDeviceLength(2 * static_cast<int64_t>(radius));
  if (corner != 0) ClipRoundRectPts(dc_, left, top, right, bottom, corner, corner);
}

void ScreenCanvas::DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, view_.crPen));
  // The choice is made before the style is known to be drawable, so a style that ends in the
  // default case below still makes and releases a pen and a solid brush.
  const GdiObject fill = IsUnfilledRect(style)   ? dc_.GetStockObject(kStockNullBrush)
                         : style == kRectHatched ? dc_.CreateHatchBrush(kHatchBDiagonal, view_.crFill)
                                                 : dc_.CreateSolidBrush(view_.crFill);
  ScopedSelection brush(dc_, fill);
  const Point a = transform().ToDevice(x1, y1);
  const Point c = transform().ToDevice(x2, y2);
  // Only the box is widened; the corner of a rounded rectangle is worked out from the two mapped
  // points themselves.
  const Rect rect = WidenedRect(a, c);
  switch (style) {
    case kRectOutline:
    case kRectFilled:
    case kRectOutline46:
    case kRectOutline48:
    case kRectHatched: shapes_.Rectangle(rect); break;
    case kRectRoundFilled:
    case kRectRoundOutline: shapes_.RoundRect(rect, RoundRectCorner(a, c)); break;
    default: break;  // not drawn
  }
}

void ScreenCanvas::DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, view_.crPen));
  ScopedSelection brush(dc_, IsHollowCircle(style) ? dc_.GetStockObject(kStockNullBrush)
                                                     : dc_.CreateSolidBrush(view_.crFill));
  // Widened before the sign is dropped, because the absolute value of -2147483648 does not fit 32
  // bits. A radius of -50 gives the same box as 50.
  const int64_t r = std::abs(static_cast<int64_t>(radius));
  const ScreenTransform& t = transform();
  shapes_.EllipseAt(
      Rect{t.ToDeviceX(x - r), t.ToDeviceY(y - r), PlusOne(t.ToDeviceX(x + r)), PlusOne(t.ToDeviceY(y + r))});
}

void ScreenCanvas::DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
                           uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, view_.crPen));
  dc_.SelectStockObject(kStockNullBrush);
  const ScreenTransform& t = transform();
  const Point a = t.ToDevice(static_cast<int64_t>(x) - radius, static_cast<int64_t>(y) - radius);
  const Point b = t.ToDevice(static_cast<int64_t>(x) + radius, static_cast<int64_t>(y) + radius);
  const Rect rect = Widened(Rect{a.x, a.y, b.x, b.y});
  // The two points only give directions from the centre, so they need not lie on the circle. Each
  // is mapped on its own, and at a small zoom different ends can meet on one pixel.
  const Point s = t.ToDevice(start.x, start.y);
  const Point e = t.ToDevice(end.x, end.y);
  // Distinct ends on one pixel would draw a whole circle.
  if (s == e && start != end) return;
  shapes_.Arc(rect, s, e);
}

void ScreenCanvas::DrawPolygon(const PolygonElement& polygon) {
  // Both loops below take their limits from these bounded counts, not from the record directly.
  const PolygonCounts counts = BoundedPolygonCounts(polygon);
  if (counts.corners < 2) return;
  {
    // Pen and brush live only as long as this block, so the outline's pen is put back before the
    // hatch pen is selected.
    ScopedSelection pen(dc_, LinePen(polygon.LineType(), view_.crPen));
    const bool filled = polygon.Style() == kPolygonFilled;
    ScopedSelection brush(dc_, filled ? dc_.CreateSolidBrush(view_.crFill) : dc_.GetStockObject(kStockNullBrush));
    // Alternate filling leaves regions enclosed an even number of times open, so an outline that
    // crosses itself can show holes.
    if (filled) dc_.SetPolyFillMode(kFillAlternate);
    shapes_.Outline(counts.buffered(), [&](size_t i) { return Device(polygon.Corner(i)); });
  }
  if (polygon.Style() != kPolygonHatched) return;
  ScopedSelection hatchPen(dc_, LinePen(polygon.HatchLineType(), view_.crFill));
  for (size_t j = 0; j < counts.hatches; ++j) {
    const ElementSegment segment = polygon.HatchSegment(j);
    shapes_.Line(Device(segment.start), Device(segment.end));
  }
}

void ScreenCanvas::DrawWall(const WallElement& wall) {
  if (wall.IsFilled()) {
    ScopedSelection brush(dc_, dc_.CreateSolidBrush(view_.crFill));
    // Without a pen the fill has no border, so a disabled edge shows no line. When the edge pen is
    // selected below, this null pen is what it finds and later puts back, which is why it outlives
    // the call.
    dc_.SelectStockObject(kStockNullPen);
    dc_.SetPolyFillMode(kFillAlternate);
    const std::array<ElementPoint, 4> outline = WallOutline(wall);
    shapes_.Outline(outline.size(), [&](size_t i) { return Device(outline[i]); });
  }
  ScopedSelection pen(dc_, LinePen(wall.LineType(), view_.crPen));
  for (size_t k = 0; k < kWallEdges; ++k) {
    if (!wall.EdgeEnabled(k)) continue;
    const ElementSegment edge = wall.Edge(k);
    shapes_.Line(Device(edge.start), Device(edge.end));
  }
}

void ScreenCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                            const TextBox* box) {
  // The qualifier is needed: inside the class the plain name finds only the member function, which
  // hides the free one.
  kv::DrawText(dc_, view_, x, y, text, font, code, box);
}

void ScreenCanvas::DrawOleObject(const OleObjectElement& object) {
  if (g_config.hideOleObjects() != 0) return;
  const std::optional<uint32_t> item = object.BoundItem();
  // The order matters: the host is asked only once there is an index and a host, and a canvas made
  // for shapes and texts has no host.
  if (!item || !oleItems_ || oleItems_->GetItemState(*item) == kOleItemEmptyState) return;
  dc_.SelectStockObject(kStockNullBrush);
  // The object's own pen colour, whatever its layer or highlight.
  ScopedSelection pen(dc_, dc_.CreatePen(kPenSolid, 1, object.Header().PenColor()));
  const ScreenTransform& t = transform();
  const Rect rect{t.ToDeviceX(object.Left()), t.ToDeviceY(object.Top()), t.ToDeviceX(object.Right()),
                  t.ToDeviceY(object.Bottom())};
  if (IsRectOnScreen(&dc_, rect)) oleItems_->DrawItem(*item, dc_, rect, kOleItemOwnAspect);
}

void ScreenCanvas::DrawMetafile(const MetafileElement& picture) {
  const ScreenTransform& t = transform();
  const Rect rect{t.ToDeviceX(picture.Left()), t.ToDeviceY(picture.Top()), t.ToDeviceX(picture.Right()),
                  t.ToDeviceY(picture.Bottom())};
  PlayEnhMetaFile(dc_, picture.Picture(), rect);
}

void ScreenCanvas::DrawSymbol(std::span<uint8_t> record, uint8_t layer) {
  if (!symbol_) return;
  symbol_->Attach(record);
  symbol_->SetColors(view_.crPen, view_.crFill);
  // The last argument lets the symbol write into its record. It is true only until DrawSymbolsFrom
  // has set the libraries, so a banded worker leaves the record unchanged.
  symbol_->Draw(dc_, kSymbolDrawComplete, codes_, layer, libraries_, libraries_ == nullptr);
}

}  // namespace kv
