#pragma once
// The sheet view's paint of its document's elements. Through the paint
// index (paint_index.h) only the records whose drawing can reach the
// paint's clip box are walked, in list order. When enough of them are to be
// drawn and the window can (ViewWindow::DrawInBands), the walk runs in
// horizontal bands on worker threads, each band with a Dc of its own
// clipped to its rows, the same records in the same order: the index has
// measured and stored what a first paint measures, so the workers only read
// the records, and they read the libraries from blocks locked for the paint
// and the code table while the paint holds it locked.
//
// What is drawn is what the walk over the whole list draws, and the paint
// ends as that walk ends: the same result (a record of length 0 for the
// question after the paint), the same message for a record that cannot be
// followed or a failure, and the view's current colours those of the last
// record the whole walk colours.

#include <cstddef>
#include <cstdint>

#include "data/sheet/sheet_document.h"
#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"
#include "view/index/paint_index.h"
#include "view/paint/element_painter.h"
#include "view/sheet_view/view_window.h"
#include "view/symbols/symbol.h"

namespace kv {

class OleItemHost;

// Fewer records than this are drawn on the paint's own thread.
constexpr size_t kMinBandedRecords = 256;
// A paint is cut into at most this many bands.
constexpr size_t kMaxPaintBands = 64;
static_assert(kMaxPaintBands > 1);

class IndexedPaint {
 public:
  struct Options {
    bool useIndex = true;  // false: the whole list is walked, as DrawDocumentElements does
    size_t maxBands = 0;  // 0: one for each drawing thread of the window; 1: never in bands; at most kMaxPaintBands
    size_t minBandedRecords = kMinBandedRecords;
    int64_t cellUnits = 0;  // the index's cells; 0: by the records' density
  };

  PaintResult Paint(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol, OleItemHost* oleItems,
                    ViewWindow& window);

  Options& options() { return options_; }
  const PaintIndex& index() const { return index_; }
  // The bands the last paint was drawn in; 0 when it was drawn on the paint's Dc.
  size_t lastBands() const { return lastBands_; }
  // The records the last paint walked (the end of the walk included).
  size_t lastWalked() const { return lastWalked_; }

 private:
  // False when the window drew no band.
  bool PaintBands(const SheetSource& sheet, Dc& dc, const ScreenState& screen, ViewWindow& window,
                  PaintResult& result);

  Options options_;
  PaintIndex index_;
  PaintIndexQuery query_;
  int64_t builtCellUnits_ = 0;
  size_t lastBands_ = 0;
  size_t lastWalked_ = 0;
};

}  // namespace kv
