#pragma once
// The printer's drawers of sheet elements (the view's PrintLine,
// PrintJunction, PrintCircle, PrintRect, PrintArc, PrintPolygon, PrintWall
// and its texts): sheet units through the page mapping to printer units,
// drawn by plain Dc calls, nothing clipped and no shape dropped for being
// small, in the print state's converted pen and fill colours. Each drawer
// makes its own pen and brush and deletes them afterwards; a drawer whose
// pen cannot be made leaves its element out. The reference frame of a
// printed page draws with PrintLine, PrintRect and PrintText directly.

#include <cstdint>
#include <span>
#include <string_view>

#include "data/sheet/text_codes.h"
#include "view/draw/device_shapes.h"
#include "view/draw/shape_rules.h"
#include "view/paint/element_canvas.h"
#include "view/print/print_state.h"

namespace kv {

class CSymbol;
class OleItemHost;

class PrintCanvas final : public ElementCanvas {
 public:
  // Shapes and texts only, for the frame of a page.
  PrintCanvas(Dc& dc, PrintState& state) : dc_(dc), state_(state), shapes_(dc, ShapeOutput::kPlain) {}
  // For a walk over a sheet: the view's placed symbol (its print transform
  // already set), the sheet's codes and its OLE items (none: OLE objects
  // print nothing).
  PrintCanvas(Dc& dc, PrintState& state, CSymbol& symbol, const SheetCodeSource& codes, OleItemHost* oleItems)
      : dc_(dc),
        state_(state),
        symbol_(&symbol),
        codes_(&codes),
        oleItems_(oleItems),
        shapes_(dc, ShapeOutput::kPlain) {}

  Dc& dc() override { return dc_; }
  // The colours converted by the colour mode; a mode outside 0 to 2 keeps
  // the previous element's.
  void SetColors(ColorRef pen, ColorRef fill) override;

  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) override;
  // A filled ellipse from (x - r, y - r) to (x + r + 1, y + r + 1), whatever its size.
  void DrawJunction(int32_t x, int32_t y, int32_t radius) override;
  // As PrintRect, except that style 53 is never printed.
  void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) override;
  // Radius as stored; styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Always drawn. The null brush stays selected.
  void DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override;
  // The first 256 corners (style 25 filled), a line for two, nothing below
  // two; style 45 adds its hatch segments in the fill colour.
  void DrawPolygon(const PolygonElement& polygon) override;
  // The filled quadrilateral (the null pen stays selected), then the enabled edges.
  void DrawWall(const WallElement& wall) override;
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                const TextBox* box) override;
  // The bound item in its own aspect, with a pen of the record's own colour;
  // no hide option, item state or visibility is looked at.
  void DrawOleObject(const OleObjectElement& object) override;
  // Through the installed metafile player in the advanced graphics mode.
  void DrawMetafile(const MetafileElement& picture) override;
  // Through the placed symbol's print drawing.
  void DrawSymbol(std::span<uint8_t> record, uint8_t layer) override;

  void PrintLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) { DrawLine(x1, y1, x2, y2, lineType); }
  // Styles 4, 24 and 53 (hatched crosswise) rectangles, 23 and 27 rounded
  // ones, of the normalised page rectangle; 4 and 27 unfilled; other styles
  // print nothing.
  void PrintRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType);
  void PrintText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code, const TextBox* box) {
    DrawText(x, y, text, font, code, box);
  }

 private:
  Point Device(int64_t x, int64_t y) const { return state_.ToDevice(x, y); }
  Point Device(ElementPoint p) const { return Device(p.x, p.y); }
  GdiObject LinePen(uint8_t lineType, ColorRef color);

  Dc& dc_;
  PrintState& state_;
  CSymbol* symbol_ = nullptr;
  const SheetCodeSource* codes_ = nullptr;
  OleItemHost* oleItems_ = nullptr;
  DeviceShapes shapes_;
};

}  // namespace kv
