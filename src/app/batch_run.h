#pragma once
// The printing of one sheet in a batch run: its view prints the configured
// number of copies, each a job of its own on the current printer.

#include "platform/core/print_outcome.h"

namespace kv {

class DocumentView;

// What CSchDoc::PrintFirstView calls on the first view; not printed for a
// view that is not a sheet view.
PrintOutcome PrintThroughSheetView(DocumentView& view);

}  // namespace kv
