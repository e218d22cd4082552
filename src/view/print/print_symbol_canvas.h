#pragma once
// The printer's drawers of a placed symbol: an offset (x', y') from the
// symbol's origin lies on the page at (trunc((x' + position x - origin x) /
// s), trunc((y' + position y - origin y) / s)) by the symbol's print
// transform, the y value negated with its print y flip; a length at
// trunc(l / s). Shapes go to the Dc directly, nothing clipped and nothing
// dropped for being small, in the symbol's current colours. Texts are sized
// in printer units and never dropped for their size.

#include <cstdint>

#include "view/draw/device_shapes.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

class PrintSymbolCanvas final : public SymbolCanvas {
 public:
  PrintSymbolCanvas(Dc& dc, const CSymbol& symbol) : dc_(dc), symbol_(symbol), shapes_(dc, ShapeOutput::kPlain) {}

  Dc& dc() override { return dc_; }
  void DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) override;
  // Styles 4 and 24 rectangles, 23 and 27 rounded ones (4 and 27 unfilled),
  // both corners inside; other styles print nothing.
  void DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) override;
  // Styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Ends on one page point print only when they are the same point (a whole circle).
  void DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override;
  void DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                   std::span<const ElementSegment> hatches, uint8_t hatchLineType) override;
  // Cell height lfHeight x 45 / s, or with kSymbolTextScales on a scaled
  // symbol the character height of that times the scale; never 0. When its
  // font cannot be made, "Font Error PRN#1" is shown and it is skipped.
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                const TextBox* box) override;

  // The lines of a text at (x, y), each moved on by box point 4 in symbol units.
  void DrawTextLines(int32_t x, int32_t y, std::string_view text, const TextBox* box);

  int32_t PrintX(int64_t x) const;
  int32_t PrintY(int64_t y) const;
  int32_t PrintLength(int64_t length) const;

 private:
  Point Page(ElementPoint p) const { return {PrintX(p.x), PrintY(p.y)}; }
  GdiObject LinePen(uint8_t lineType, ColorRef color);

  Dc& dc_;
  const CSymbol& symbol_;
  DeviceShapes shapes_;
};

}  // namespace kv
