#pragma once
// The elements of a sheet document drawn on the screen: the whole used
// element list, locked meanwhile, through the screen painter.

#include "data/sheet_document.h"
#include "platform/gdi/dc.h"
#include "view/element_painter.h"
#include "view/screen_state.h"
#include "view/symbol.h"

namespace kv {

class OleItemHost;

// oleItems: none draws no OLE object.
PaintResult DrawDocumentElements(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol,
                                 OleItemHost* oleItems);

}  // namespace kv
