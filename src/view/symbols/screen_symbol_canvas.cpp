#include "view/symbols/screen_symbol_canvas.h"

#include <cstdlib>

#include "platform/gdi/gdi_constants.h"
#include "view/draw/clipped_primitives.h"
#include "view/draw/device_shapes.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/saturate.h"
#include "view/draw/scoped_selection.h"
#include "view/draw/shape_rules.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol_shapes.h"
#include "view/symbols/symbol_text_rules.h"

namespace kv {

ScreenSymbolCanvas::ScreenSymbolCanvas(Dc& dc, const CSymbol& symbol)
    : dc_(dc),
      symbol_(symbol),
      transform_{symbol.ViewZoom(), symbol.ViewOriginX(), symbol.ViewOriginY()},
      shapes_(dc, ShapeOutput::kClipped) {}

Point ScreenSymbolCanvas::Device(int64_t x, int64_t y) const {
  return transform_.ToDevice(x + symbol_.PositionX(), y + symbol_.PositionY());
}

Rect ScreenSymbolCanvas::CircleRect(ElementPoint centre, int32_t radius) const {
  const Point a = Device(static_cast<int64_t>(centre.x) - radius, static_cast<int64_t>(centre.y) - radius);
  const Point b = Device(static_cast<int64_t>(centre.x) + radius, static_cast<int64_t>(centre.y) + radius);
  return Widened(Rect{a.x, a.y, b.x, b.y});
}

GdiObject ScreenSymbolCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreateLineTypePen(dc_, lineType, transform_.Divisor(), color);
}

void ScreenSymbolCanvas::DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  shapes_.Line(Device(a), Device(b));
}

void ScreenSymbolCanvas::DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  const bool hollow = style == kSymbolRectOutline || style == kSymbolRectRoundOutline;
  ScopedSelection brush(dc_, hollow ? dc_.GetStockObject(kStockNullBrush) : dc_.CreateSolidBrush(symbol_.FillColor()));
  const Point p = Device(a);
  const Point q = Device(b);
  DrawSymbolRect(shapes_, p, q, style);
}

void ScreenSymbolCanvas::DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  ScopedSelection brush(dc_, IsHollowCircle(style) ? dc_.GetStockObject(kStockNullBrush)
                                                   : dc_.CreateSolidBrush(symbol_.FillColor()));
  shapes_.Ellipse(CircleRect(centre, radius));
}

void ScreenSymbolCanvas::DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
                                 uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  ScopedSelection brush(dc_, dc_.GetStockObject(kStockNullBrush));
  const Rect rect = CircleRect(centre, radius);
  const Point s = Device(start);
  const Point e = Device(end);
  // Distinct ends on one pixel would draw a whole circle.
  if (s == e && start != end) return;
  shapes_.Arc(rect, s, e);
}

void ScreenSymbolCanvas::DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                                     std::span<const ElementSegment> hatches, uint8_t hatchLineType) {
  if (corners.size() < 2) return;
  {
    ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
    const bool hollow = IsHollowSymbolPolygon(style);
    ScopedSelection brush(dc_,
                          hollow ? dc_.GetStockObject(kStockNullBrush) : dc_.CreateSolidBrush(symbol_.FillColor()));
    if (!hollow) dc_.SetPolyFillMode(kFillAlternate);
    shapes_.Outline(corners.size(), [&](size_t i) { return Device(corners[i]); });
  }
  if (style != kSymbolPolygonHatched) return;
  ScopedSelection hatchPen(dc_, LinePen(hatchLineType, symbol_.FillColor()));
  for (const ElementSegment& segment : hatches) shapes_.Line(Device(segment.start), Device(segment.end));
}

void ScreenSymbolCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags,
                                  int32_t code, const TextBox* box) {
  text = ShownText(text);
  if (text.empty()) return;
  FontAngles restore(font);
  const int32_t h0 = restore.height();
  TurnFontWithSymbol(font, symbol_, flags);
  const int32_t z = transform_.Divisor();
  const int32_t height = SaturateInt32(static_cast<int64_t>(h0) * 45 / z);
  const int32_t width = ScaledCharWidth(h0, z);
  if ((flags & kSymbolTextScales) != 0 && symbol_.Scaled()) {
    font.lfHeight = TruncateInt32(height * symbol_.ScaleFactor());
    font.lfWidth = std::abs(TruncateInt32(width * symbol_.ScaleFactor()));
  } else {
    font.lfHeight = height;
    font.lfWidth = width;
  }
  code = MirroredTextCode(code, symbol_, flags);
  if (font.lfHeight == 0) return;
  const bool severalLines = text.find('\n') != std::string_view::npos;
  // ClipTextOut drops it whatever its font: none is made.
  if (!severalLines && BeyondClipWindow(dc_, Device(x, y))) return;
  const GdiObject made = dc_.CreateFontIndirect(font);
  if (!made) return;

  dc_.SelectStockObject(kStockNullBrush);
  const GdiObject previousFont = dc_.SelectObject(made);
  dc_.SetTextAlign(TextAlignFlags(code));
  const ColorRef previousColor = dc_.SetTextColor(symbol_.PenColor());
  if (severalLines) {
    TextBox measured{};
    DrawTextLines(x, y, text, TextLinesBox(dc_, text, font, restore, code, box, measured));
  } else {
    shapes_.TextLine(Device(x, y), text);
  }
  dc_.SetTextColor(previousColor);
  dc_.SelectObject(previousFont);
  dc_.DeleteObject(made);
}

void ScreenSymbolCanvas::DrawTextLines(int32_t x, int32_t y, std::string_view text, const TextBox* box) {
  ForEachTextLine(text, kSymbolLineBufferBytes - 1, x, y, TextLineStep(box),
                  [&](int64_t lineX, int64_t lineY, std::string_view line) { shapes_.TextLine(Device(lineX, lineY), line); });
}

}  // namespace kv
