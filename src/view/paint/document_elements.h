#pragma once
// The elements of a sheet document drawn on the screen: the whole used
// element list, locked meanwhile, through the screen painter.

#include "data/sheet/sheet_document.h"
#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"
#include "view/paint/element_painter.h"
#include "view/symbols/symbol.h"

namespace kv {

class OleItemHost;

// The sheet as the element walks read it: the used part of `list` (the
// document's locked element list), its header, frame, path and date.
// oleItems: none draws no OLE object.
SheetSource DocumentSheet(CSchDoc& document, std::span<uint8_t> list, OleItemHost* oleItems);

PaintResult DrawDocumentElements(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol,
                                 OleItemHost* oleItems);

}  // namespace kv
