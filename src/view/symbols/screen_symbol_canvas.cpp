/*
 * Draws a placed symbol's circles and texts on the screen and gives the shared shape code its
 * point mapping and pens. Offsets gain the symbol's position and then pass through the view
 * transform. Texts are sized in the caller's font record, which is partly put back afterwards.
 */
#include "view/symbols/screen_symbol_canvas.h"

#include <cstdlib>

#include "view/draw/clipped_primitives.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/saturate.h"
#include "view/draw/text_box_measure.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol_shapes.h"
#include "view/symbols/symbol_text_rules.h"

namespace kv {

// View zoom and origin are read here, so the symbol's view transform must be set before the canvas
// is made.
ScreenSymbolCanvas::ScreenSymbolCanvas(Dc& dc, const CSymbol& symbol)
    : SymbolShapeCanvas(dc, symbol, ShapeOutput::kClipped),
      transform_{symbol.ViewZoom(), symbol.ViewOriginX(), symbol.ViewOriginY()} {}

Point ScreenSymbolCanvas::DevicePoint(int64_t x, int64_t y) const {
  return transform_.ToDevice(x + symbol_.PositionX(), y + symbol_.PositionY());
}

GdiObject ScreenSymbolCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreateLineTypePen(dc_, lineType, transform_.Divisor(), color);
}

void ScreenSymbolCanvas::DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) {
  // In 64 bits, so that centre plus or minus radius cannot overflow.
  const int64_t r = radius;
  DrawCircleIn(BoxOf(Map(centre.x - r, centre.y - r), Map(centre.x + r, centre.y + r)), style, lineType);
}

void ScreenSymbolCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags,
                                  int32_t code, const TextBox* box) {
  text = ShownText(text);
  if (text.empty()) return;
  // Must precede the turning and sizing below, since it saves the values that every return puts
  // back.
  FontAngles restore(font);
  const int32_t h0 = restore.height();
  TurnFontWithSymbol(font, symbol_, flags);
  const int32_t z = transform_.Divisor();
  const int32_t height = SaturateInt32(static_cast<int64_t>(h0) * 45 / z);
  const int32_t width = ScaledCharWidth(h0, z);
  if ((flags & kSymbolTextScales) != 0 && symbol_.Scaled()) {
    // Scales the already truncated height: 7 at zoom 10 gives 31, and at scale 1.5 then 46.
    font.lfHeight = TruncateInt32(height * symbol_.ScaleFactor());
    font.lfWidth = std::abs(TruncateInt32(width * symbol_.ScaleFactor()));
  } else {
    font.lfHeight = height;
    font.lfWidth = width;
  }
  code = MirroredTextCode(code, symbol_, flags);
  // GDI takes height 0 as a default size, so a text zoomed down to nothing would appear large.
  if (font.lfHeight == 0) return;
  const bool severalLines = text.find('\n') != std::string_view::npos;
  // ClipTextOut drops it whatever its font: none is made.
  if (!severalLines && BeyondClipWindow(dc_, Map(x, y))) return;
  const GdiObject made = dc_.CreateFontIndirect(font);
  if (!made) return;
  DrawTextIn(made, x, y, text, font, restore, code, box);
}

}  // namespace kv
