/*
 * Paints a sheet's elements through an index that picks the records reaching the clip box. Paint
 * locks the list, rebuilds the index when it no longer fits, queries it, and draws either in bands
 * or on its own Dc. PaintBands gives each band its own query, screen state and symbol, so the
 * bands share only what they read and the result slots. Afterwards Paint brings the view's symbol
 * and colours to where a walk over the whole list would leave them.
 */
#include "view/sheet_view/indexed_paint.h"

#include <algorithm>
#include <vector>

#include "data/library/library_store.h"
#include "data/project/project.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "view/paint/document_elements.h"
#include "view/paint/screen_painter.h"

namespace kv {

namespace {

// The code table locked for as long as this lives, when there is one.
class LockedCodeTable {
 public:
  // Remembers whether the lock succeeded, so that the destructor unlocks only what was locked.
  LockedCodeTable() : locked_(LockCodeTable() != 0) {}
  ~LockedCodeTable() {
    if (locked_) UnlockCodeTable();
  }
  LockedCodeTable(const LockedCodeTable&) = delete;
  LockedCodeTable& operator=(const LockedCodeTable&) = delete;

 private:
  bool locked_;
};

Rect ClipBoxOf(Dc& dc) {
  Rect box;
  return dc.GetClipBox(box) == kNullRegion ? Rect{} : box;
}

}  // namespace

PaintResult IndexedPaint::Paint(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol,
                                OleItemHost* oleItems, ViewWindow& window) {
  // Held until Paint returns, because the list span and the sheet built on it are used to the last
  // step.
  LockedElements locked(document.Elements());
  const std::span<uint8_t> list = locked.bytes();
  const SheetSource sheet = DocumentSheet(document, list, oleItems);
  lastBands_ = 0;
  lastWalked_ = 0;
  if (!options_.useIndex || list.empty()) return DrawElements(0, list.size(), dc, screen, symbol, sheet);

  const PaintIndexKey key = CurrentPaintIndexKey(document.Elements(), sheet);
  try {
    // A changed cell size forces a rebuild even while the index still describes the sheet.
    if (builtCellUnits_ != options_.cellUnits || !index_.Describes(sheet, key, symbol)) {
      builtCellUnits_ = options_.cellUnits;
      index_.Build(sheet, key, dc, symbol, document.Frame().width, document.Frame().height, options_.cellUnits);
    }
  } catch (...) {
    index_.Clear();
    ShowMessage(kDrawElementsFailure);
    return {};
  }
  index_.Find(ClipBoxOf(dc), screen.transform, query_);
  lastWalked_ = query_.offsets.size();

  PaintResult result;
  // PaintBands runs only when enough records were found; if it draws nothing, the walk below takes
  // over.
  const bool banded = query_.offsets.size() >= options_.minBandedRecords &&
                      PaintBands(sheet, dc, screen, window, result);
  if (!banded) result = DrawElementsAt(query_.offsets, dc, screen, symbol, sheet, query_.checked);
  // Bands draw with symbols of their own, so the view's symbol gets its transform here.
  symbol.SetViewTransform(screen.transform.originX, screen.transform.originY, screen.transform.zoom,
                          sheet.header.unitFactor());

  // The colours the whole walk leaves the view with.
  if (const std::optional<uint32_t> last = index_.lastColored()) {
    const ElementHeader header(RecordAt(list, *last));
    if (const std::optional<ElementColors> colors = ColorsOf(header, sheet.header, ColorRule::kScreen)) {
      screen.crPen = colors->pen;
      screen.crFill = colors->fill;
    }
  }
  return result;
}

bool IndexedPaint::PaintBands(const SheetSource& sheet, Dc& dc, const ScreenState& screen, ViewWindow& window,
                              PaintResult& result) {
  // With maxBands 0 and 8 drawing threads this is 8; a maxBands of 100 is held at 64, and 1 means
  // no bands.
  const size_t most = std::min(options_.maxBands == 0 ? window.DrawingThreads() : options_.maxBands, kMaxPaintBands);
  if (most < 2) return false;
  std::vector<PaintResult> results(most);
  // Bytes rather than vector<bool>, whose packed bits could not be written by several threads at
  // once.
  std::vector<uint8_t> failed(most, 0);
  // Both locks are taken before the bands start and outlive them.
  const LockedLibraries libraries;
  const LockedCodeTable codes;
  const size_t bands = window.DrawInBands(dc, most, [&](Dc& band, size_t i, const Rect& rows) {
    PaintIndexQuery query;
    index_.Find(rows, screen.transform, query);
    ScreenState state = screen;
    CSymbol symbol;
    bool bandFailed = false;
    results[i] =
        DrawElementsReadOnly(query.offsets, band, state, symbol, sheet, libraries, bandFailed, query.checked);
    failed[i] = bandFailed ? 1 : 0;
  });
  if (bands == 0) return false;
  lastBands_ = bands;
  // Only the first `bands` entries were used. One failed band empties the whole result, and true
  // is still returned so that Paint does not draw again.
  if (std::find(failed.begin(), failed.begin() + static_cast<ptrdiff_t>(bands), 1) != failed.begin() + static_cast<ptrdiff_t>(bands)) {
    ShowMessage(kDrawElementsFailure);
    result = {};
    return true;
  }
  // Every band walks the record that ends the walk, so each finds the same end.
  result = results[0];
  if (result.brokenOffset) ShowMessage(kDrawElementsFailure);
  return true;
}

}  // namespace kv
