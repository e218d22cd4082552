#pragma once
// The drawing of one placed symbol, shared by its renderers: the graphics
// records of its definition in the selected library (kinds 5, 6, 8 and 10 to
// 13), a mark and the name at each pin, and the visible slot texts of the
// instance. Points go through the placed symbol's transform; the shapes go to
// the renderer's SymbolCanvas. Drawing writes into the records only the
// boxes and line counts of measured texts (the instance's slots, the
// library's graphics texts and, with upright names, its pin boxes) and the
// fonts' width.

#include <array>
#include <cstdint>
#include <span>

#include "data/limits.h"
#include "data/text_codes.h"
#include "view/symbol.h"
#include "view/symbol_canvas.h"

namespace kv {

class SymbolDrawer {
 public:
  // `document` expands the sheet codes of Sheet ID graphics; none: they are
  // drawn as stored.
  SymbolDrawer(CSymbol& symbol, SymbolCanvas& canvas, const SymbolPolicy& policy, const SheetCodeSource* document)
      : symbol_(symbol), canvas_(canvas), policy_(policy), document_(document) {}

  // Selects the instance's library; when it can be, makes the instance's
  // definition current, draws graphics, pins and texts and makes the own
  // definition current again. Always 1.
  int Draw(uint8_t layer);

  // The parts, with the definition already current.
  void DrawGraphics();
  void DrawPins();
  void DrawTexts(uint8_t layer);

 private:
  void DrawGraphicsRecord(std::span<uint8_t> record, uint16_t kind);
  void DrawGraphicsText(std::span<uint8_t> record, bool sheetId);
  void DrawGraphicsPolygon(const PolygonElement& polygon);
  ElementPoint T(int64_t x, int64_t y) const;
  void ForceColor();

  CSymbol& symbol_;
  SymbolCanvas& canvas_;
  const SymbolPolicy& policy_;
  const SheetCodeSource* document_;
  std::array<ElementPoint, kMaxPolygonDevicePoints> corners_{};
};

}  // namespace kv
