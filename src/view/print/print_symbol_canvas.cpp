/*
 * Prints a placed symbol: DrawForPrint sets up a canvas and a policy, and SymbolDrawer makes the
 * drawing calls on that canvas. Points and lengths go through the symbol's own print transform and
 * not through a PrintState, so the transform and the y flip must be set on the symbol beforehand.
 */
#include "view/print/print_symbol_canvas.h"

#include <cstdlib>

#include "data/config/config_tables.h"
#include "platform/core/user_prompt.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/saturate.h"
#include "view/draw/text_box_measure.h"
#include "view/print/print_text.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol_drawer.h"
#include "view/symbols/symbol_shapes.h"
#include "view/symbols/symbol_text_rules.h"

namespace kv {

int CSymbol::DrawForPrint(Dc& dc, const SheetCodeSource* document, uint8_t layer, int32_t colorMode) {
  PrintSymbolCanvas canvas(dc, *this);
  SymbolPolicy policy{.skipDeletedGraphics = false,
                      .measureSheetIdAlways = false,
                      .pinMarks = false,
                      .measureEmptySlots = true,
                      .forcedColor = std::nullopt};
  // The grey mode forces colour 0, black, as well; the mean grey of PrintColor is not used for a
  // forced colour.
  if (colorMode == kPrintAllColorsBlack || colorMode == kPrintGrayScale) policy.forcedColor = ColorRef{0};
  return SymbolDrawer(*this, canvas, policy, document).Draw(layer);
}

int32_t PrintSymbolCanvas::PrintX(int64_t x) const {
  // With the origin set by PrintElements, offset minus margin, a symbol point lands where the page
  // mapping puts the same sheet point. Offset 50, position 1000, origin 50 and s = 10 give (1050 -
  // 50) / 10 = 100.
  return TruncateInt32((static_cast<double>(x + symbol_.PositionX()) - symbol_.PrintOriginX()) / symbol_.PrintScale());
}

int32_t PrintSymbolCanvas::PrintY(int64_t y) const {
  const int32_t v =
      TruncateInt32((static_cast<double>(y + symbol_.PositionY()) - symbol_.PrintOriginY()) / symbol_.PrintScale());
  // Negated in 64 bits, since the negative of the smallest int32 does not fit.
  return symbol_.PrintFlipY() != 0 ? SaturateInt32(-static_cast<int64_t>(v)) : v;
}

int32_t PrintSymbolCanvas::PrintLength(int64_t length) const {
  return TruncateInt32(static_cast<double>(length) / symbol_.PrintScale());
}

GdiObject PrintSymbolCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreatePrintLineTypePen(dc_, lineType, symbol_.PrintScale(), color);
}

void PrintSymbolCanvas::DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) {
  const int64_t r = radius;
  DrawCircleIn(Widened(Rect{PrintX(centre.x - r), PrintY(centre.y - r), PrintX(centre.x + r + 1),
                            PrintY(centre.y + r + 1)}),
               style, lineType);
}

void PrintSymbolCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags,
                                 int32_t code, const TextBox* box) {
  text = ShownText(text);
  if (text.empty()) return;
  FontAngles restore(font);
  const int32_t h0 = restore.height();
  TurnFontWithSymbol(font, symbol_, flags);
  const int32_t height = PrintLength(static_cast<int64_t>(h0) * kTextHeightUnits);
  const int32_t width = PrintCharWidth(h0, symbol_.PrintScale());
  if ((flags & kSymbolTextScales) != 0 && symbol_.Scaled()) {
    // A negative lfHeight asks GDI for a character height, a positive one for a cell height. With
    // a height of 45 and a scale factor of 2 the font gets -90.
    font.lfHeight = TruncateInt32(-(height * symbol_.ScaleFactor()));
    font.lfWidth = SaturateInt32(std::abs(static_cast<int64_t>(TruncateInt32(width * symbol_.ScaleFactor()))));
  } else {
    font.lfHeight = height;
    font.lfWidth = SaturateInt32(std::abs(static_cast<int64_t>(width)));
  }
  code = MirroredTextCode(code, symbol_, flags);
  // Has to follow both the turning and the sizing: it converts the turned angles for the page and
  // replaces a height that was truncated to 0.
  PreparePrintFont(font);
  const GdiObject made = dc_.CreateFontIndirect(font);
  if (!made) {
    ShowMessage(kPrintFontError);
    return;
  }
  DrawTextIn(made, x, y, text, font, restore, code, box);
}

}  // namespace kv
