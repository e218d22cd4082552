#include "data/sheet_document.h"

namespace kv {

namespace {
SheetViewPrinter g_sheetViewPrinter = nullptr;
}  // namespace

void SetSheetViewPrinter(SheetViewPrinter printer) { g_sheetViewPrinter = printer; }

void CSchDoc::PrintFirstView() {
  if (Views().empty() || !g_sheetViewPrinter) return;
  g_sheetViewPrinter(*Views().front());
}

}  // namespace kv
