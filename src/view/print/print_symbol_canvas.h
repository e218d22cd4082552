#pragma once
// The printer's drawers of a placed symbol: an offset (x', y') from the
// symbol's origin lies on the page at (trunc((x' + position x - origin x) /
// s), trunc((y' + position y - origin y) / s)) by the symbol's print
// transform, the y value negated with its print y flip; a length at
// trunc(l / s). Shapes go to the Dc directly, nothing clipped and nothing
// dropped for being small, in the symbol's current colours. Texts are sized
// in printer units and never dropped for their size.

#include <cstdint>

#include "view/symbols/symbol.h"
#include "view/symbols/symbol_shapes.h"

namespace kv {

class PrintSymbolCanvas final : public SymbolShapeCanvas<PrintSymbolCanvas> {
 public:
  PrintSymbolCanvas(Dc& dc, const CSymbol& symbol) : SymbolShapeCanvas(dc, symbol, ShapeOutput::kPlain) {}

  // Styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Cell height lfHeight x 45 / s, or with kSymbolTextScales on a scaled
  // symbol the character height of that times the scale; never 0. When its
  // font cannot be made, "Font Error PRN#1" is shown and it is skipped.
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                const TextBox* box) override;

  int32_t PrintX(int64_t x) const;
  int32_t PrintY(int64_t y) const;
  int32_t PrintLength(int64_t length) const;

 private:
  friend class SymbolShapeCanvas<PrintSymbolCanvas>;
  Point DevicePoint(int64_t x, int64_t y) const { return {PrintX(x), PrintY(y)}; }
  GdiObject LinePen(uint8_t lineType, ColorRef color);
};

}  // namespace kv
