#include "view/print_renderer.h"

#include "view/print_canvas.h"

namespace kv {

PaintResult PrintElements(Dc& dc, PrintState& state, CSymbol& symbol, const SheetSource& sheet, size_t first,
                          size_t end) {
  symbol.SetPrintTransform(state.page.SymbolOriginX(), state.page.SymbolOriginY(), state.page.scale);
  symbol.SetPrintFlipY(state.page.flipY);
  if (sheet.list.empty()) return {};
  const SheetCodeSource codes = sheet.Codes();
  PrintCanvas canvas(dc, state, symbol, codes, sheet.oleItems);
  return WalkElements(sheet, first, end, canvas, PrintPolicy());
}

}  // namespace kv
