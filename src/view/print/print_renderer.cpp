/*
 * Gives the placed symbol the page's transform, then walks the sheet's records through a
 * PrintCanvas.
 */
#include "view/print/print_renderer.h"

#include "view/print/print_canvas.h"

namespace kv {

PaintResult PrintElements(Dc& dc, PrintState& state, CSymbol& symbol, const SheetSource& sheet, size_t first,
                          size_t end) {
  symbol.SetPrintTransform(state.SymbolOriginX(), state.SymbolOriginY(), state.mapping.scale);
  symbol.SetPrintFlipY(state.mapping.flipY);
  // The symbol already has its new transform here, even when there is nothing to print.
  if (sheet.list.empty()) return {};
  const SheetCodeSource codes = sheet.Codes();
  PrintCanvas canvas(dc, state, symbol, codes, sheet.oleItems);
  return WalkElements(sheet, first, end, canvas, PrintPolicy());
}

}  // namespace kv
