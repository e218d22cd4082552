#pragma once
// The screen's drawers of a placed symbol: an offset (x', y') from the
// symbol's origin is shown at ((x' + position x - origin x) / zoom,
// (y' + position y - origin y) / zoom) by the symbol's view transform, each
// shape through the clipped primitives with the pen of its line type in the
// symbol's pen colour and a brush of its fill colour or none. Texts are
// sized to the zoom (and the symbol's scale when they scale with it).

#include <cstdint>

#include "view/draw/device_shapes.h"
#include "view/draw/screen_state.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

class ScreenSymbolCanvas final : public SymbolCanvas {
 public:
  ScreenSymbolCanvas(Dc& dc, const CSymbol& symbol);

  Dc& dc() override { return dc_; }
  void DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) override;
  // Styles 4 and 24 rectangles, 23 and 27 rounded ones (4 and 27 unfilled);
  // other styles draw nothing.
  void DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) override;
  // Styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Ends on one pixel draw only when they are the same point (a whole circle).
  void DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override;
  // Three corners or more a polygon, two a line, fewer nothing; filled
  // unless its style is hollow in a symbol.
  void DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                   std::span<const ElementSegment> hatches, uint8_t hatchLineType) override;
  // Height lfHeight x 45 / zoom (times the scale with kSymbolTextScales);
  // not drawn at height 0 or when its font cannot be made.
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                const TextBox* box) override;

  // The lines of a text at (x, y), each moved on by box point 4.
  void DrawTextLines(int32_t x, int32_t y, std::string_view text, const TextBox* box);

 private:
  Point Device(int64_t x, int64_t y) const;
  Point Device(ElementPoint p) const { return Device(p.x, p.y); }
  // The rectangle around a circle of radius r: normalised, right and bottom
  // one pixel further out.
  Rect CircleRect(ElementPoint centre, int32_t radius) const;
  GdiObject LinePen(uint8_t lineType, ColorRef color);

  Dc& dc_;
  const CSymbol& symbol_;
  ScreenTransform transform_;
  DeviceShapes shapes_;
};

}  // namespace kv
