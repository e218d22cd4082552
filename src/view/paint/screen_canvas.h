#pragma once
// The screen's drawers of sheet elements (the sheet view's DrawLine,
// DrawRect, DrawJunction, DrawCircle, DrawArc, DrawPolygon, DrawWall and its
// texts): document units through the view's screen transform to device
// pixels, drawn through the clipped primitives in the view's current pen and
// fill colours. Each drawer makes its own pen and brush, selects them, draws,
// selects back what was there and deletes them; the stock objects that stay
// selected afterwards are named at the drawer. The view's frame and rubber
// band use DrawLine and DrawRect directly.

#include <cstdint>
#include <span>
#include <string_view>

#include "data/sheet/text_codes.h"
#include "view/draw/device_shapes.h"
#include "view/draw/screen_state.h"
#include "view/draw/shape_rules.h"
#include "view/paint/element_canvas.h"

namespace kv {

class CSymbol;
class LockedLibraries;
class OleItemHost;

class ScreenCanvas final : public ElementCanvas {
 public:
  // Shapes and texts only: symbols, OLE objects and the Sheet ID codes of
  // symbols need the whole-sheet form below.
  ScreenCanvas(Dc& dc, ScreenState& view) : dc_(dc), view_(view), shapes_(dc, ShapeOutput::kClipped) {}
  // For a walk over a sheet: the view's placed symbol, the sheet's codes
  // and its OLE items (none: OLE objects draw nothing).
  ScreenCanvas(Dc& dc, ScreenState& view, CSymbol& symbol, const SheetCodeSource& codes, OleItemHost* oleItems)
      : dc_(dc),
        view_(view),
        symbol_(&symbol),
        codes_(&codes),
        oleItems_(oleItems),
        shapes_(dc, ShapeOutput::kClipped) {}

  // For a worker of a banded paint: symbols read their libraries from
  // `libraries` and write nothing into their records (the walk's policy
  // keeps the element records as they are).
  void DrawSymbolsFrom(const LockedLibraries& libraries) { libraries_ = &libraries; }

  Dc& dc() override { return dc_; }
  void SetColors(ColorRef pen, ColorRef fill) override;

  // Pen of the line type in the pen colour; the line through ClipLine.
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) override;
  // A filled rounded rectangle of corner 2r / zoom (a square below 3
  // pixels); nothing when that corner is 0.
  void DrawJunction(int32_t x, int32_t y, int32_t radius) override;
  // Styles 4, 24, 46, 48 and 53 rectangles (53 hatched diagonally), 23 and
  // 27 rounded ones; 4, 27, 46 and 48 unfilled; other styles draw nothing.
  void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) override;
  // Radius taken without its sign; styles 6, 7, 8 and 26 unfilled.
  void DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) override;
  // Counter-clockwise from the ray through start to the ray through end;
  // ends on one pixel draw only when stored equal (a whole circle). The
  // null brush stays selected.
  void DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override;
  // The first 256 corners of the polygon (style 25 filled), a line for two
  // corners, nothing below two; style 45 adds its hatch segments in the fill
  // colour.
  void DrawPolygon(const PolygonElement& polygon) override;
  // The filled quadrilateral (the null pen stays selected), then the
  // enabled edges.
  void DrawWall(const WallElement& wall) override;
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                const TextBox* box) override;
  // Unless the configuration hides OLE objects: the bound item, when it is
  // not empty and its rectangle can be seen. The null brush stays selected.
  void DrawOleObject(const OleObjectElement& object) override;
  // Through the installed metafile player, into the picture's device rectangle.
  void DrawMetafile(const MetafileElement& picture) override;
  // Through the placed symbol, in the current colours.
  void DrawSymbol(std::span<uint8_t> record, uint8_t layer) override;

 private:
  const ScreenTransform& transform() const { return view_.transform; }
  Point Device(ElementPoint p) const { return transform().ToDevice(p.x, p.y); }
  GdiObject LinePen(uint8_t lineType, ColorRef color);

  Dc& dc_;
  ScreenState& view_;
  CSymbol* symbol_ = nullptr;
  const SheetCodeSource* codes_ = nullptr;
  OleItemHost* oleItems_ = nullptr;
  const LockedLibraries* libraries_ = nullptr;
  DeviceShapes shapes_;
};

}  // namespace kv
