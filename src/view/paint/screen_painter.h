#pragma once
// The screen element painter (the sheet view's DrawElements): every record
// of the element list in list order, in its highlight, layer or own colours,
// drawn by ScreenCanvas, symbols by the view's placed symbol.
//
// Nothing is asked or shown inside the paint. A record of length 0 is drawn
// and ends the walk; the result names it, and once the paint is over the
// view asks AskToCutDisplayList and applies the answer to its document. A
// failure while walking (a record whose length runs past the list, or
// anything raised by a drawer) ends the walk and shows "Warning #EDL-0002"
// through ShowMessage, which the view's paint holds back with a
// DeferMessagesScope (paint_messages.h) until the paint is over.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"
#include "view/paint/element_painter.h"
#include "view/symbols/symbol.h"

namespace kv {

class LockedLibraries;

constexpr const char* kDrawElementsFailure = "Warning #EDL-0002";
constexpr const char* kInvalidDisplayListQuestion = "Invalid pointer in display list - Correct?";

// Hands the placed symbol the view transform (origin, zoom, the header's
// unit factor), then walks the records from `first` while the offset is
// below `end` with the screen's policy.
PaintResult DrawElements(size_t first, size_t end, Dc& dc, ScreenState& view, CSymbol& symbol,
                         const SheetSource& sheet);

// The same walk over the records at `offsets` only (WalkElementsAt; the
// first `checked` known to pass the record check).
PaintResult DrawElementsAt(std::span<const uint32_t> offsets, Dc& dc, ScreenState& view, CSymbol& symbol,
                           const SheetSource& sheet, size_t checked = 0);

// For a worker of a banded paint: the walk over the records at `offsets`
// with nothing written into the records and the symbols read from
// `libraries` (DrawPolicy::storeInRecords); the caller holds the code table
// locked. Shows nothing: a failure sets `failed` and ends the walk, and the
// caller reports what the walk found.
PaintResult DrawElementsReadOnly(std::span<const uint32_t> offsets, Dc& dc, ScreenState& view, CSymbol& symbol,
                                 const SheetSource& sheet, const LockedLibraries& libraries, bool& failed,
                                 size_t checked = 0);

// After the paint: when the walk met a record of length 0, asks "Invalid
// pointer in display list - Correct?" (Yes/No). Yes gives the list's new used
// length, the offset of that record: it and all that follow are cut off. No,
// or no such record: nothing, and the list stays as it is (the same question
// then comes at the next paint).
std::optional<size_t> AskToCutDisplayList(const PaintResult& result);

}  // namespace kv
