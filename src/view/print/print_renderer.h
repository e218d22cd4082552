#pragma once
// The print renderer (the sheet view's PrintElements): every record of the
// element list in list order onto a page that the caller has prepared, each
// in its layer's or its own colours converted by the colour mode, by
// PrintCanvas, symbols by the view's placed symbol at the print transform.
//
// Nothing is asked and no failure is caught here: a record of length 0 is
// printed and ends the walk, as does one whose length runs past the list.
// The renderer writes into the records only what printing writes (text
// boxes and line counts when stale, and the printed fonts' fields).

#include <cstddef>
#include <cstdint>

#include "platform/gdi/dc.h"
#include "view/paint/element_painter.h"
#include "view/print/print_state.h"
#include "view/symbols/symbol.h"

namespace kv {

// Hands `symbol` the print transform of `state` (origin offset minus
// margin, scale, y flip), then walks the records from `first` while the
// offset is below `end` with the printer's policy. `state.colorMode` is the
// print colour mode (g_printColorMode); crPen and crFill are left with the
// colours of the last printed element.
PaintResult PrintElements(Dc& dc, PrintState& state, CSymbol& symbol, const SheetSource& sheet, size_t first = 0,
                          size_t end = SIZE_MAX);

}  // namespace kv
