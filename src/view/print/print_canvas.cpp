/*
 * Draws sheet elements on the page with plain Dc calls. Most drawers build a pen from a line type
 * and the current colours, select it with a brush through ScopedSelection, map the element's
 * points with Device and hand them to shapes_. They read crPen and crFill from the shared
 * PrintState, so SetColors has to run before the element it is meant for. Texts go on to the free
 * function PrintText, and symbols to the one placed CSymbol, which is given the same colours.
 */
#include "view/print/print_canvas.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/polygon_points.h"
#include "view/draw/scoped_selection.h"
#include "view/draw/shape_rules.h"
#include "view/paint/ole_items.h"
#include "view/print/print_text.h"
#include "view/symbols/symbol.h"

namespace kv {

// Both colours are converted before either is stored, so an unknown mode keeps the old pair
// together and never leaves a new pen beside an old fill.
void PrintCanvas::SetColors(ColorRef pen, ColorRef fill) {
  const std::optional<ColorRef> printedPen = PrintColor(pen, state_.colorMode);
  const std::optional<ColorRef> printedFill = PrintColor(fill, state_.colorMode);
  if (!printedPen || !printedFill) return;
  state_.crPen = *printedPen;
  state_.crFill = *printedFill;
}

GdiObject PrintCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreatePrintLineTypePen(dc_, lineType, state_.mapping.scale, color);
}

void PrintCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) {
  const GdiObject made = LinePen(lineType, state_.crPen);
  if (!made) return;
  // No delete follows in the drawers: the made pen is left to ScopedSelection, which ends with the
  // block.
  ScopedSelection pen(dc_, made);
  shapes_.Line(Device(x1, y1), Device(x2, y2));
}

void PrintCanvas::DrawJunction(int32_t x, int32_t y, int32_t radius) {
  const GdiObject made = dc_.CreatePen(kPenSolid, 1, state_.crPen);
  if (!made) return;
  ScopedSelection pen(dc_, made);
  ScopedSelection brush(dc_, dc_.CreateSolidBrush(state_.crFill));
  // In 64 bits, x - r and x + r + 1 cannot overflow near the ends of int32. The extra unit is
  // there because GDI leaves out the right and bottom edge: x 100 with radius 20 spans 80 to 121.
  const int64_t r = radius;
  const Point a = Device(x - r, y - r);
  const Point b = Device(x + r + 1, y + r + 1);
  // A flipped y maps the upper corner to the larger value, for example -8 above -12, so the
  // corners are put in order first.
  shapes_.Ellipse(Rect{a.x, a.y, b.x, b.y}.Normalized());
}

void PrintCanvas::DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) {
  // Only the element path drops hatched rectangles; a direct call of PrintRect still prints them.
  if (style == kRectHatched) return;
  PrintRect(x1, y1, x2, y2, style, lineType);
}

void PrintCanvas::PrintRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) {
  const GdiObject made = LinePen(lineType, state_.crPen);
  if (!made) return;
  ScopedSelection pen(dc_, made);
  const bool hollow = style == kRectOutline || style == kRectRoundOutline;
  // Any style that is neither hollow nor hatched gets a solid brush here, even one that the switch
  // below then leaves undrawn.
  const GdiObject fill = hollow                  ? dc_.GetStockObject(kStockNullBrush)
                         : style == kRectHatched ? dc_.CreateHatchBrush(kHatchCross, state_.crFill)
                                                 : dc_.CreateSolidBrush(state_.crFill);
  ScopedSelection brush(dc_, fill);
  const Point a = Device(x1, y1);
  const Point c = Device(x2, y2);
  const Rect rect = Rect{a.x, a.y, c.x, c.y}.Normalized();
  switch (style) {
    case kRectOutline:
    case kRectFilled:
    case kRectHatched: shapes_.Rectangle(rect); break;
    case kRectRoundFilled:
    // The corner size is worked out from the mapped corners as they came, not from the normalised
    // rectangle.
    case kRectRoundOutline: shapes_.RoundRect(rect, RoundRectCorner(a, c)); break;
    default: break;  // not printed, 46 and 48 among them
  }
}

void PrintCanvas::DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) {
  const GdiObject made = LinePen(lineType, state_.crPen);
  if (!made) return;
  ScopedSelection pen(dc_, made);
  ScopedSelection brush(dc_, IsHollowCircle(style) ? dc_.GetStockObject(kStockNullBrush)
                                                   : dc_.CreateSolidBrush(state_.crFill));
  const int64_t r = radius;
  const Point a = Device(x - r, y - r);
  const Point b = Device(x + r + 1, y + r + 1);
  shapes_.Ellipse(Widened(Rect{a.x, a.y, b.x, b.y}));
}

void PrintCanvas::DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
                          uint8_t lineType) {
  const GdiObject made = LinePen(lineType, state_.crPen);
  if (!made) return;
  ScopedSelection pen(dc_, made);
  dc_.SelectStockObject(kStockNullBrush);
  const int64_t r = radius;
  // The box of an arc ends at x + r, without the extra unit that DrawCircle adds: x 100 with
  // radius 20 spans 80 to 120.
  const Point a = Device(x - r, y - r);
  const Point b = Device(x + r, y + r);
  const Rect rect = Widened(Rect{a.x, a.y, b.x, b.y});
  shapes_.Arc(rect, Device(start), Device(end));
}

void PrintCanvas::DrawPolygon(const PolygonElement& polygon) {
  // Both loops below run on these bounded counts and not on the numbers in the record.
  const PolygonCounts counts = BoundedPolygonCounts(polygon);
  if (counts.corners < 2) return;
  {
    const GdiObject made = LinePen(polygon.LineType(), state_.crPen);
    if (!made) return;
    ScopedSelection pen(dc_, made);
    const bool filled = polygon.Style() == kPolygonFilled;
    // A hatched polygon gets the null brush here as well; its hatching consists of single lines
    // drawn further down.
    ScopedSelection brush(dc_, filled ? dc_.CreateSolidBrush(state_.crFill) : dc_.GetStockObject(kStockNullBrush));
    if (filled) dc_.SetPolyFillMode(kFillAlternate);
    shapes_.Outline(counts.buffered(), [&](size_t i) { return Device(polygon.Corner(i)); });
  }
  // The outline's pen and brush are out of scope by now, so the hatch pen is selected on its own.
  // The hatch lines come last and lie over the outline.
  if (polygon.Style() != kPolygonHatched) return;
  const GdiObject made = LinePen(polygon.HatchLineType(), state_.crFill);
  if (!made) return;
  ScopedSelection hatchPen(dc_, made);
  for (size_t j = 0; j < counts.hatches; ++j) {
    const ElementSegment segment = polygon.HatchSegment(j);
    shapes_.Line(Device(segment.start), Device(segment.end));
  }
}

void PrintCanvas::DrawWall(const WallElement& wall) {
  if (wall.IsFilled()) {
    ScopedSelection brush(dc_, dc_.CreateSolidBrush(state_.crFill));
    // Without a pen the fill gets no border, which leaves the edges to the loop below. The fill
    // does not depend on the line pen: if that cannot be made, the filled area is already on the
    // page.
    dc_.SelectStockObject(kStockNullPen);
    dc_.SetPolyFillMode(kFillAlternate);
    const std::array<ElementPoint, 4> outline = WallOutline(wall);
    shapes_.Outline(outline.size(), [&](size_t i) { return Device(outline[i]); });
  }
  const GdiObject made = LinePen(wall.LineType(), state_.crPen);
  if (!made) return;
  ScopedSelection pen(dc_, made);
  for (size_t k = 0; k < kWallEdges; ++k) {
    // Edges are switched one by one, so a wall may be printed with open sides.
    if (!wall.EdgeEnabled(k)) continue;
    const ElementSegment edge = wall.Edge(k);
    shapes_.Line(Device(edge.start), Device(edge.end));
  }
}

void PrintCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                           const TextBox* box) {
  // The qualified name reaches the free function; a plain PrintText would find the member of this
  // class, which takes other parameters.
  kv::PrintText(dc_, state_, x, y, text, font, code, box);
}

void PrintCanvas::DrawOleObject(const OleObjectElement& object) {
  const std::optional<uint32_t> item = object.BoundItem();
  if (!item || !oleItems_) return;
  dc_.SelectStockObject(kStockNullBrush);
  // The object's own pen colour, neither its layer's nor converted.
  const GdiObject made = dc_.CreatePen(kPenSolid, 1, object.Header().PenColor());
  if (!made) return;
  ScopedSelection pen(dc_, made);
  // The rectangle is passed on as mapped, not normalised: with s = 10, a flipped y and no margin
  // or offset, top 100 and bottom 300 become -10 and -30.
  const Rect rect = state_.RectToDevice(object.Left(), object.Top(), object.Right(), object.Bottom());
  oleItems_->DrawItem(*item, dc_, rect, kOleItemOwnAspect);
}

void PrintCanvas::DrawMetafile(const MetafileElement& picture) {
  const Rect rect = state_.RectToDevice(picture.Left(), picture.Top(), picture.Right(), picture.Bottom());
  // The mode is changed for the playback only; the elements after it are drawn in the mode found
  // here.
  const int32_t previous = dc_.SetGraphicsMode(kGmAdvanced);
  PlayEnhMetaFile(dc_, picture.Picture(), rect);
  dc_.SetGraphicsMode(previous);
}

void PrintCanvas::DrawSymbol(std::span<uint8_t> record, uint8_t layer) {
  // A canvas made with the short constructor has no symbol and skips these records.
  if (!symbol_) return;
  // The same symbol object serves one record after another, so it has to be attached before it is
  // coloured and drawn. The colours are already converted; the mode goes along because
  // DrawForPrint derives its forced colour from it.
  symbol_->Attach(record);
  symbol_->SetColors(state_.crPen, state_.crFill);
  symbol_->DrawForPrint(dc_, codes_, layer, state_.colorMode);
}

}  // namespace kv
