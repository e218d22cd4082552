#pragma once
// The paint's index of a sheet's element list: for every record the screen
// walk draws, where its drawing can reach (drawn_box.h), kept in a uniform
// grid of cells over the sheet, so that a paint walks only the records that
// meet its rectangle, in list order, and draws exactly what the walk over
// the whole list draws there.
//
// The index is made by one walk of the screen's over ElementBoundsCanvas
// (bounds_canvas.h), which measures and stores the texts a first paint
// would measure; it stays valid while its key (the list's revision and
// size, the libraries, the line types and the settings that change what
// texts draw) and the shown texts that depend on the project and the
// document (code_texts.h) stay as they were. A record whose walk ends the
// list (length 0, or one that cannot be followed) is always walked, so that
// every paint reports it as the whole walk does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "data/limits.h"
#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"
#include "view/index/code_texts.h"
#include "view/index/drawn_box.h"
#include "view/paint/element_painter.h"
#include "view/symbols/symbol.h"

namespace kv {

class ElementList;

// Cells hold about this many records each.
constexpr int64_t kIndexRecordsPerCell = 8;
constexpr int64_t kIndexMinCellUnits = 64;
constexpr int64_t kIndexMaxCellsPerSide = 4096;
// A record over more cells than this, or with more slack pixels, is tested
// by every query instead of standing in the cells.
constexpr int64_t kIndexMaxCellsPerRecord = 64;
constexpr int32_t kIndexMaxGridSlack = 64;

// What the index was made from.
struct PaintIndexKey {
  const ElementList* list = nullptr;
  const uint8_t* base = nullptr;
  uint64_t listRevision = 0;
  size_t used = 0;
  uint64_t libraries = 0;
  std::array<int32_t, 2 * kLineTypeCount> lineTypes{};  // style and width of each
  int32_t charWidthMode = 0;
  int32_t charWidthPercent = 0;
  uint8_t sheetIdRaw = 0;
  uint8_t uprightPinNames = 0;
  std::array<uint8_t, kLayerCount> layerShown{};

  friend bool operator==(const PaintIndexKey&, const PaintIndexKey&) = default;
};

// The key of a sheet's list now, from the global settings and its header.
PaintIndexKey CurrentPaintIndexKey(const ElementList& list, const SheetSource& sheet);

// Scratch space of one query at a time (one per thread).
struct PaintIndexQuery {
  std::vector<uint64_t> marks;
  std::vector<uint32_t> touched;
  std::vector<uint32_t> offsets;  // the result
  size_t checked = 0;             // how many of them, from the first, passed the record check
};

class PaintIndex {
 public:
  // Empty: valid for nothing.
  bool Valid() const { return valid_; }
  void Clear() { *this = PaintIndex(); }

  // Walks the whole list as the screen does over ElementBoundsCanvas on
  // `dc` with `symbol` and keeps what each record can reach. The grid covers
  // the sheet's frame (width x height) in cells of `cellUnits`, or of a size
  // from the records' density when that is 0.
  void Build(const SheetSource& sheet, const PaintIndexKey& key, Dc& dc, CSymbol& symbol, int64_t frameWidth,
             int64_t frameHeight, int64_t cellUnits = 0);

  // Whether the index still describes the sheet: the key as it was, and
  // the texts that depend on codes as they were shown (expanded now).
  bool Describes(const SheetSource& sheet, const PaintIndexKey& key, CSymbol& scratch) const;

  // The offsets, in list order, of the records whose drawing can reach the
  // device rectangle (right and bottom outside) at the transform, and the
  // record that ends the walk, if any. Into query.offsets; every record but
  // that one passed the record check when the index was made.
  void Find(const Rect& device, const ScreenTransform& transform, PaintIndexQuery& query) const;

  size_t records() const { return offsets_.size(); }
  int64_t cellUnits() const { return cellUnits_; }
  // The record whose colours a whole walk sets last, if any.
  std::optional<uint32_t> lastColored() const { return lastColored_; }

 private:
  struct Entry {
    int32_t left, top, right, bottom;
    int32_t slack;
  };
  bool Meets(const Entry& entry, const Rect& device, const ScreenTransform& transform) const;
  size_t CellX(int64_t x) const;
  size_t CellY(int64_t y) const;
  void Mark(uint32_t id, PaintIndexQuery& query) const;

  bool valid_ = false;
  PaintIndexKey key_;
  std::vector<uint32_t> offsets_;  // of the records drawn, in list order
  std::vector<Entry> entries_;     // the same order
  std::optional<uint32_t> stop_;   // the record that ends the walk
  std::optional<uint32_t> lastColored_;
  std::vector<uint32_t> codeRecords_;         // records whose own texts depend on codes
  std::set<DefinitionKey> codeDefinitions_;   // symbol definitions whose texts do
  uint64_t codeSignature_ = 0;

  int64_t gridLeft_ = 0, gridTop_ = 0, cellUnits_ = 1;
  size_t columns_ = 0, rows_ = 0;
  int32_t gridSlack_ = 0;
  std::vector<uint32_t> cellStarts_;  // columns_ x rows_ + 1
  std::vector<uint32_t> cellEntries_;
  std::vector<uint32_t> everywhere_;  // entries tested by every query
};

}  // namespace kv
