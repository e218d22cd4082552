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
#include <string>

#include "data/library/library_store.h"
#include "data/limits.h"
#include "data/sheet/text_codes.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

class SymbolDrawer {
 public:
  // `document` expands the sheet codes of Sheet ID graphics; none: they are
  // drawn as stored. `libraries`: the instance's library is read from these
  // locked blocks instead of being selected.
  SymbolDrawer(CSymbol& symbol, SymbolCanvas& canvas, const SymbolPolicy& policy, const SheetCodeSource* document,
               const LockedLibraries* libraries = nullptr)
      : symbol_(symbol), canvas_(canvas), policy_(policy), document_(document), libraries_(libraries) {}

  // Selects the instance's library (or finds it among the locked ones);
  // when it can be, makes the instance's definition current, draws
  // graphics, pins and texts and makes the own definition current again.
  // Always 1.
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
  // A block of the library being drawn from.
  std::span<uint8_t> Block(LibraryBlock block) const;
  // The text's box as drawn, measured first when stale or when `always`, and
  // kept in the record when the policy stores.
  TextBox MeasuredBox(TextBoxField box, bool always, std::string_view text, const LogFont& font, int32_t code,
                      int32_t* lines);

  CSymbol& symbol_;
  SymbolCanvas& canvas_;
  const SymbolPolicy& policy_;
  const SheetCodeSource* document_;
  const LockedLibraries* libraries_;
  int slot_ = -1;
  std::array<ElementPoint, kMaxPolygonDevicePoints> corners_{};
};

// The texts of a symbol that the project and the document decide, as the
// screen shows them now. What every instance of a definition shares: its
// Sheet ID graphics expanded by `document` (none without one) and whether
// it is a module; the library is selected for it (nothing when it cannot).
struct SymbolDefinitionCodes {
  bool selected = false;
  bool module = false;
  bool sheetIds = false;
  std::string texts;  // each expansion followed by a zero byte
};
SymbolDefinitionCodes DefinitionCodeTexts(int slot, int32_t definitionOffset, const SheetCodeSource* document);
// A module's own: the attached instance's shown slot texts that hold a '%',
// their placeholders expanded, appended to `out`; false when there are none.
bool AppendModuleCodeTexts(CSymbol& symbol, std::string& out);

}  // namespace kv
