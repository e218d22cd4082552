#include "view/print/print_symbol_canvas.h"

#include <cstdlib>

#include "data/config/config_tables.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/saturate.h"
#include "view/draw/scoped_selection.h"
#include "view/draw/shape_rules.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"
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
  if (colorMode == kPrintAllColorsBlack || colorMode == kPrintGrayScale) policy.forcedColor = ColorRef{0};
  return SymbolDrawer(*this, canvas, policy, document).Draw(layer);
}

int32_t PrintSymbolCanvas::PrintX(int64_t x) const {
  return TruncateInt32((static_cast<double>(x + symbol_.PositionX()) - symbol_.PrintOriginX()) / symbol_.PrintScale());
}

int32_t PrintSymbolCanvas::PrintY(int64_t y) const {
  const int32_t v =
      TruncateInt32((static_cast<double>(y + symbol_.PositionY()) - symbol_.PrintOriginY()) / symbol_.PrintScale());
  return symbol_.PrintFlipY() != 0 ? SaturateInt32(-static_cast<int64_t>(v)) : v;
}

int32_t PrintSymbolCanvas::PrintLength(int64_t length) const {
  return TruncateInt32(static_cast<double>(length) / symbol_.PrintScale());
}

GdiObject PrintSymbolCanvas::LinePen(uint8_t lineType, ColorRef color) {
  return CreatePrintLineTypePen(dc_, lineType, symbol_.PrintScale(), color);
}

void PrintSymbolCanvas::DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  shapes_.Line(Page(a), Page(b));
}

void PrintSymbolCanvas::DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  const bool hollow = style == kSymbolRectOutline || style == kSymbolRectRoundOutline;
  ScopedSelection brush(dc_, hollow ? dc_.GetStockObject(kStockNullBrush) : dc_.CreateSolidBrush(symbol_.FillColor()));
  DrawSymbolRect(shapes_, Page(a), Page(b), style);
}

void PrintSymbolCanvas::DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  ScopedSelection brush(dc_, IsHollowCircle(style) ? dc_.GetStockObject(kStockNullBrush)
                                                   : dc_.CreateSolidBrush(symbol_.FillColor()));
  const int64_t r = radius;
  shapes_.Ellipse(Widened(
      Rect{PrintX(centre.x - r), PrintY(centre.y - r), PrintX(centre.x + r + 1), PrintY(centre.y + r + 1)}));
}

void PrintSymbolCanvas::DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
                                uint8_t lineType) {
  ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
  ScopedSelection brush(dc_, dc_.GetStockObject(kStockNullBrush));
  const int64_t r = radius;
  const Rect rect =
      Widened(Rect{PrintX(centre.x - r), PrintY(centre.y - r), PrintX(centre.x + r), PrintY(centre.y + r)});
  const Point s = Page(start);
  const Point e = Page(end);
  // Distinct ends on one page point would print a whole circle.
  if (s == e && start != end) return;
  shapes_.Arc(rect, s, e);
}

void PrintSymbolCanvas::DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                                    std::span<const ElementSegment> hatches, uint8_t hatchLineType) {
  if (corners.size() < 2) return;
  {
    ScopedSelection pen(dc_, LinePen(lineType, symbol_.PenColor()));
    const bool hollow = IsHollowSymbolPolygon(style);
    ScopedSelection brush(dc_,
                          hollow ? dc_.GetStockObject(kStockNullBrush) : dc_.CreateSolidBrush(symbol_.FillColor()));
    if (!hollow) dc_.SetPolyFillMode(kFillAlternate);
    shapes_.Outline(corners.size(), [&](size_t i) { return Page(corners[i]); });
  }
  if (style != kSymbolPolygonHatched) return;
  ScopedSelection hatchPen(dc_, LinePen(hatchLineType, symbol_.FillColor()));
  for (const ElementSegment& segment : hatches) shapes_.Line(Page(segment.start), Page(segment.end));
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
    font.lfHeight = TruncateInt32(-(height * symbol_.ScaleFactor()));
    font.lfWidth = SaturateInt32(std::abs(static_cast<int64_t>(TruncateInt32(width * symbol_.ScaleFactor()))));
  } else {
    font.lfHeight = height;
    font.lfWidth = SaturateInt32(std::abs(static_cast<int64_t>(width)));
  }
  code = MirroredTextCode(code, symbol_, flags);
  PreparePrintFont(font);
  const GdiObject made = dc_.CreateFontIndirect(font);
  if (!made) {
    ShowMessage(kPrintFontError);
    return;
  }

  dc_.SelectStockObject(kStockNullBrush);
  const GdiObject previousFont = dc_.SelectObject(made);
  dc_.SetTextAlign(TextAlignFlags(code));
  const ColorRef previousColor = dc_.SetTextColor(symbol_.PenColor());
  if (text.find('\n') != std::string_view::npos) {
    TextBox measured{};
    DrawTextLines(x, y, text, TextLinesBox(dc_, text, font, restore, code, box, measured));
  } else {
    shapes_.TextLine({PrintX(x), PrintY(y)}, text);
  }
  dc_.SetTextColor(previousColor);
  dc_.SelectObject(previousFont);
  dc_.DeleteObject(made);
}

void PrintSymbolCanvas::DrawTextLines(int32_t x, int32_t y, std::string_view text, const TextBox* box) {
  ForEachTextLine(text, kSymbolLineBufferBytes - 1, x, y, TextLineStep(box),
                  [&](int64_t lineX, int64_t lineY, std::string_view line) {
                    shapes_.TextLine({PrintX(lineX), PrintY(lineY)}, line);
                  });
}

}  // namespace kv
