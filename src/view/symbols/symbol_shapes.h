#pragma once
// What the screen's and the printer's symbol canvases draw alike once their
// points are mapped: each shape in the pen of its line type in the symbol's
// pen colour, with a brush of its fill colour or none, through the canvas's
// device shapes; a text's lines in the selected font. `Canvas`, the derived
// canvas, gives DevicePoint(x, y), an offset from the symbol's origin as a
// device point, and LinePen(lineType, colour); its circles, text sizes and
// font rules stay its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gdi/gdi_constants.h"
#include "view/draw/device_shapes.h"
#include "view/draw/scoped_selection.h"
#include "view/draw/shape_rules.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_canvas.h"
#include "view/symbols/symbol_text_rules.h"

namespace kv {

template <class Canvas>
class SymbolShapeCanvas : public SymbolCanvas {
 public:
  Dc& dc() override { return dc_; }

  void DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) override {
    ScopedSelection pen(dc_, Self().LinePen(lineType, symbol_.PenColor()));
    shapes_.Line(Map(a), Map(b));
  }

  // Between the corners, widened: styles 4 and 24 a rectangle, 23 and 27 a
  // rounded one (4 and 27 unfilled); other styles draw nothing.
  void DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) override {
    ScopedSelection pen(dc_, Self().LinePen(lineType, symbol_.PenColor()));
    const bool hollow = style == kSymbolRectOutline || style == kSymbolRectRoundOutline;
    ScopedSelection brush(dc_, Brush(hollow));
    const Point p = Map(a);
    const Point q = Map(b);
    const Rect rect = WidenedRect(p, q);
    switch (style) {
      case kSymbolRectOutline:
      case kSymbolRectFilled: shapes_.Rectangle(rect); break;
      case kSymbolRectRoundFilled:
      case kSymbolRectRoundOutline: shapes_.RoundRect(rect, RoundRectCorner(p, q)); break;
      default: break;  // not drawn
    }
  }

  // Ends on one device point draw only when they are the same point (a
  // whole circle).
  void DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override {
    ScopedSelection pen(dc_, Self().LinePen(lineType, symbol_.PenColor()));
    ScopedSelection brush(dc_, dc_.GetStockObject(kStockNullBrush));
    const int64_t r = radius;
    const Rect rect = BoxOf(Map(centre.x - r, centre.y - r), Map(centre.x + r, centre.y + r));
    const Point s = Map(start);
    const Point e = Map(end);
    // Distinct ends on one device point would draw a whole circle.
    if (s == e && start != end) return;
    shapes_.Arc(rect, s, e);
  }

  // Three corners or more a polygon, two a line, fewer nothing; filled
  // unless its style is hollow in a symbol.
  void DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                   std::span<const ElementSegment> hatches, uint8_t hatchLineType) override {
    if (corners.size() < 2) return;
    {
      ScopedSelection pen(dc_, Self().LinePen(lineType, symbol_.PenColor()));
      const bool hollow = IsHollowSymbolPolygon(style);
      ScopedSelection brush(dc_, Brush(hollow));
      if (!hollow) dc_.SetPolyFillMode(kFillAlternate);
      shapes_.Outline(corners.size(), [&](size_t i) { return Map(corners[i]); });
    }
    if (style != kSymbolPolygonHatched) return;
    ScopedSelection hatchPen(dc_, Self().LinePen(hatchLineType, symbol_.FillColor()));
    for (const ElementSegment& segment : hatches) shapes_.Line(Map(segment.start), Map(segment.end));
  }

  // The lines of a text at (x, y), each moved on by box point 4 in symbol
  // units, with the font, alignment and colour already selected.
  void DrawTextLines(int32_t x, int32_t y, std::string_view text, const TextBox* box) {
    ForEachTextLine(text, kSymbolLineBufferBytes - 1, x, y, TextLineStep(box),
                    [&](int64_t lineX, int64_t lineY, std::string_view line) {
                      shapes_.TextLine(Map(lineX, lineY), line);
                    });
  }

 protected:
  SymbolShapeCanvas(Dc& dc, const CSymbol& symbol, ShapeOutput output)
      : dc_(dc), symbol_(symbol), shapes_(dc, output) {}

  Point Map(int64_t x, int64_t y) const { return Self().DevicePoint(x, y); }
  Point Map(ElementPoint p) const { return Map(p.x, p.y); }
  static Rect BoxOf(Point a, Point b) { return Widened(Rect{a.x, a.y, b.x, b.y}); }

  // A circle in `box` (already widened); styles 6, 7, 8 and 26 unfilled.
  void DrawCircleIn(Rect box, uint8_t style, uint8_t lineType) {
    ScopedSelection pen(dc_, Self().LinePen(lineType, symbol_.PenColor()));
    ScopedSelection brush(dc_, Brush(IsHollowCircle(style)));
    shapes_.Ellipse(box);
  }

  // A text with its font `made`: the null brush, the font, the alignment of
  // `code` and the symbol's pen colour selected for it, and the font and
  // the colour put back (the font deleted) afterwards.
  void DrawTextIn(GdiObject made, int32_t x, int32_t y, std::string_view text, const LogFont& font,
                  const FontAngles& stored, int32_t code, const TextBox* box) {
    dc_.SelectStockObject(kStockNullBrush);
    const GdiObject previousFont = dc_.SelectObject(made);
    dc_.SetTextAlign(TextAlignFlags(code));
    const ColorRef previousColor = dc_.SetTextColor(symbol_.PenColor());
    if (text.find('\n') != std::string_view::npos) {
      TextBox measured{};
      DrawTextLines(x, y, text, TextLinesBox(dc_, text, font, stored, code, box, measured));
    } else {
      shapes_.TextLine(Map(x, y), text);
    }
    dc_.SetTextColor(previousColor);
    dc_.SelectObject(previousFont);
    dc_.DeleteObject(made);
  }

  Dc& dc_;
  const CSymbol& symbol_;
  DeviceShapes shapes_;

 private:
  const Canvas& Self() const { return static_cast<const Canvas&>(*this); }
  Canvas& Self() { return static_cast<Canvas&>(*this); }
  GdiObject Brush(bool hollow) {
    return hollow ? dc_.GetStockObject(kStockNullBrush) : dc_.CreateSolidBrush(symbol_.FillColor());
  }
};

}  // namespace kv
