#include "data/sheet/sheet_document.h"

namespace kv {

namespace {
SheetViewPrinter g_sheetViewPrinter = nullptr;
}  // namespace

void SetSheetViewPrinter(SheetViewPrinter printer) { g_sheetViewPrinter = printer; }

PrintOutcome CSchDoc::PrintFirstView() {
  if (Views().empty() || !g_sheetViewPrinter) return PrintOutcome::Failed("The sheet has no view to print it.");
  return g_sheetViewPrinter(*Views().front());
}

}  // namespace kv
