#pragma once
// The screen's drawers of a placed symbol: an offset (x', y') from the
// symbol's origin is shown at ((x' + position x - origin x) / zoom,
// (y' + position y - origin y) / zoom) by the symbol's view transform, each
// shape through the clipped primitives with the pen of its line type in the
// symbol's pen colour and a brush of its fill colour or none. Texts are
// sized to the zoom (and the symbol's scale when they scale with it).

#include <cstdint>

#include "view/draw/screen_state.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_shapes.h"

namespace kv {

class ScreenSymbolCanvas final : public SymbolShapeCanvas<ScreenSymbolCanvas> {
 public:
  ScreenSymbolCanvas(Dc& dc, const CSymbol& symbol);

  // Styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Height lfHeight x 45 / zoom (times the scale with kSymbolTextScales);
  // not drawn at height 0 or when its font cannot be made.
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                const TextBox* box) override;

 private:
  friend class SymbolShapeCanvas<ScreenSymbolCanvas>;
  Point DevicePoint(int64_t x, int64_t y) const;
  GdiObject LinePen(uint8_t lineType, ColorRef color);

  ScreenTransform transform_;
};

}  // namespace kv
