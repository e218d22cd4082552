/*
 * Sorts the boxes of a bounds walk into a grid, then answers which records a device rectangle may
 * touch. Build gives each box it keeps an id that indexes both entries_ and offsets_, and files
 * the id under the cells the box covers or in everywhere_. Find gathers candidates from the cells,
 * filters them with Meets, and uses a bitmap to drop duplicates and restore list order. Its
 * answers hold only while Describes returns true for the sheet.
 */
#include "view/index/paint_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "data/project/project_header.h"
#include "data/sheet/element_list.h"
#include "view/index/bounds_canvas.h"
#include "view/index/code_texts.h"
#include "view/paint/draw_policy.h"

namespace kv {

namespace {

// Saturates instead of wrapping, so a box beyond the 32-bit range keeps its far edge on the
// correct side.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// Floor division, for cells left of or above the grid.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

PaintIndexKey CurrentPaintIndexKey(const ElementList& list, const SheetSource& sheet) {
  PaintIndexKey key;
  key.list = &list;
  key.base = sheet.list.data();
  key.listRevision = list.revision();
  key.used = std::min(sheet.usedLength, sheet.list.size());
  key.libraries = LibraryRevision();
  for (size_t i = 0; i < g_lineTypes.size(); ++i) {
    key.lineTypes[2 * i] = g_lineTypes[i].penStyle;
    key.lineTypes[2 * i + 1] = g_lineTypes[i].width;
  }
  key.charWidthMode = g_config.charWidthMode();
  key.charWidthPercent = g_config.charWidthPercent();
  key.sheetIdRaw = g_config.sheetIdRaw();
  key.uprightPinNames = g_projectHeader.uprightPinNames();
  for (int slot = 0; slot < kLayerCount; ++slot) {
    // Masked to the visible bit, so that a change in a layer's other flags does not make the index
    // stale.
    key.layerShown[static_cast<size_t>(slot)] = sheet.header.layerFlags(slot) & kLayerVisible;
  }
  return key;
}

void PaintIndex::Build(const SheetSource& sheet, const PaintIndexKey& key, Dc& dc, CSymbol& symbol,
                       int64_t frameWidth, int64_t frameHeight, int64_t cellUnits) {
  Clear();
  key_ = key;
  const SheetCodeSource codes = sheet.Codes();
  ElementBoundsCanvas canvas(dc, symbol, codes);
  const PaintResult walked = WalkElements(sheet, 0, sheet.usedLength, canvas, ScreenPolicy());
  if (walked.zeroLengthOffset) stop_ = static_cast<uint32_t>(*walked.zeroLengthOffset);
  if (walked.brokenOffset) stop_ = static_cast<uint32_t>(*walked.brokenOffset);
  // Taken before empty boxes are dropped, since a record without reach still counts here.
  if (!canvas.drawn().empty()) lastColored_ = static_cast<uint32_t>(canvas.drawn().back().offset);

  const std::span<uint8_t> used = sheet.list.first(key.used);
  CodeTexts codeTexts(sheet, symbol);
  std::string texts;
  for (const ElementBoundsCanvas::Drawn& drawn : canvas.drawn()) {
    const auto offset = static_cast<uint32_t>(drawn.offset);
    // Find appends this record itself; an entry for it here could return it twice.
    if (stop_ && offset == *stop_) continue;  // walked by every query anyway
    texts.clear();
    // Runs before the empty-box test: a record that reaches nothing now may draw something once
    // its codes change, so its text must be watched.
    if (codeTexts.AppendOwn(RecordAt(used, offset), texts, &codeDefinitions_)) codeRecords_.push_back(offset);
    if (drawn.box.Empty()) continue;
    offsets_.push_back(offset);
    entries_.push_back({Clamp32(drawn.box.left), Clamp32(drawn.box.top), Clamp32(drawn.box.right),
                        Clamp32(drawn.box.bottom), drawn.box.slackPixels});
  }
  codeSignature_ = CodeTextsSignature(sheet, codeDefinitions_, codeRecords_, symbol);

  // The grid covers the frame, or what the records reach without one; what
  // lies beyond falls into its outer cells.
  int64_t left = 0, top = 0, right = frameWidth, bottom = frameHeight;
  if (frameWidth <= 0 || frameHeight <= 0) {
    left = top = std::numeric_limits<int64_t>::max();
    right = bottom = std::numeric_limits<int64_t>::min();
    for (const Entry& e : entries_) {
      left = std::min<int64_t>(left, e.left);
      top = std::min<int64_t>(top, e.top);
      right = std::max<int64_t>(right, e.right);
      bottom = std::max<int64_t>(bottom, e.bottom);
    }
    // With no entries the limits are still the extreme values, and right - left would overflow.
    if (entries_.empty()) left = top = right = bottom = 0;
  }
  const double area = static_cast<double>(right - left + 1) * static_cast<double>(bottom - top + 1);
  const double perCell = static_cast<double>(kIndexRecordsPerCell);
  const double records = static_cast<double>(std::max<size_t>(entries_.size(), 1));
  // Example: a 999 x 999 frame has area 1,000,000; with 200 records the side is sqrt(1,000,000 * 8
  // / 200) = 200, giving 5 x 5 cells of about 8 records.
  int64_t cell = cellUnits > 0 ? cellUnits
                               : std::max<int64_t>(kIndexMinCellUnits,
                                                   static_cast<int64_t>(std::sqrt(area * perCell / records)));
  // Also bounds a size given by the caller. An extent of 1,000,000 forces cells of at least 245
  // units, hence 4082 columns, within the limit of 4096.
  cell = std::max<int64_t>(cell, (std::max(right - left, bottom - top) + kIndexMaxCellsPerSide) / kIndexMaxCellsPerSide);
  gridLeft_ = left;
  gridTop_ = top;
  cellUnits_ = cell;
  columns_ = static_cast<size_t>((right - left) / cell + 1);
  rows_ = static_cast<size_t>((bottom - top) / cell + 1);

  // Cell lists in compressed rows: count, then fill.
  cellStarts_.assign(columns_ * rows_ + 1, 0);
  std::vector<uint8_t> inGrid(entries_.size(), 0);
  for (size_t id = 0; id < entries_.size(); ++id) {
    const Entry& e = entries_[id];
    const size_t cx0 = CellX(e.left), cx1 = CellX(e.right), cy0 = CellY(e.top), cy1 = CellY(e.bottom);
    // One large slack in the grid would widen the cell range of each query through gridSlack_, and
    // a box over many cells would bloat the lists.
    if (e.slack > kIndexMaxGridSlack ||
        static_cast<int64_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1)) > kIndexMaxCellsPerRecord) {
      everywhere_.push_back(static_cast<uint32_t>(id));
      continue;
    }
    inGrid[id] = 1;
    gridSlack_ = std::max(gridSlack_, e.slack);
    for (size_t cy = cy0; cy <= cy1; ++cy) {
      // Counted one slot late, so that the running sum below turns counts into starts: counts 2,
      // 0, 3 become 0, 2, 2, 5, and the third cell owns entries 2 to 4.
      for (size_t cx = cx0; cx <= cx1; ++cx) ++cellStarts_[cy * columns_ + cx + 1];
    }
  }
  for (size_t i = 1; i < cellStarts_.size(); ++i) cellStarts_[i] += cellStarts_[i - 1];
  cellEntries_.assign(cellStarts_.back(), 0);
  // A moving write position per cell; cellStarts_ itself must stay intact for Find.
  std::vector<uint32_t> fill(cellStarts_.begin(), cellStarts_.end() - 1);
  for (size_t id = 0; id < entries_.size(); ++id) {
    if (!inGrid[id]) continue;
    const Entry& e = entries_[id];
    for (size_t cy = CellY(e.top); cy <= CellY(e.bottom); ++cy) {
      for (size_t cx = CellX(e.left); cx <= CellX(e.right); ++cx) cellEntries_[fill[cy * columns_ + cx]++] = uint32_t(id);
    }
  }
  valid_ = true;
}

bool PaintIndex::Describes(const SheetSource& sheet, const PaintIndexKey& key, CSymbol& scratch) const {
  // The key is compared first: the stored offsets are read from the list only once it is known to
  // be the one they were taken from.
  return valid_ && key == key_ && CodeTextsSignature(sheet, codeDefinitions_, codeRecords_, scratch) == codeSignature_;
}

// Clamping sends points outside the grid to the border cells. Build and Find share this mapping,
// which never reverses order, so a record beyond the frame is still found by a query out there.
size_t PaintIndex::CellX(int64_t x) const {
  return static_cast<size_t>(std::clamp<int64_t>(FloorDiv(x - gridLeft_, cellUnits_), 0, int64_t(columns_) - 1));
}

size_t PaintIndex::CellY(int64_t y) const {
  return static_cast<size_t>(std::clamp<int64_t>(FloorDiv(y - gridTop_, cellUnits_), 0, int64_t(rows_) - 1));
}

// A record reaches device column p only if its right edge maps to p - slack
// or beyond and its left edge to p + slack or before; the mapping truncates
// toward zero, so a point maps within one pixel of its exact quotient.
bool PaintIndex::Meets(const Entry& e, const Rect& device, const ScreenTransform& t) const {
  const int64_t z = t.Divisor();
  // The added pixel covers the truncation. With divisor 10, origin 0, slack 2 and device.left 100,
  // a right edge from (100 - 1 - 3) * 10 = 960 on passes.
  const int64_t s = e.slack + 1;
  return e.right >= t.originX + (int64_t{device.left} - 1 - s) * z &&
         e.left <= t.originX + (int64_t{device.right} + s) * z &&
         e.bottom >= t.originY + (int64_t{device.top} - 1 - s) * z &&
         e.top <= t.originY + (int64_t{device.bottom} + s) * z;
}

// Id 130 sets bit 2 of word 2. A word is listed in touched only while still zero, so it appears
// once, and marking an id again changes nothing.
void PaintIndex::Mark(uint32_t id, PaintIndexQuery& query) const {
  uint64_t& word = query.marks[id / 64];
  if (word == 0) query.touched.push_back(id / 64);
  word |= uint64_t{1} << (id % 64);
}

void PaintIndex::Find(const Rect& device, const ScreenTransform& t, PaintIndexQuery& query) const {
  query.offsets.clear();
  query.touched.clear();
  query.marks.assign((entries_.size() + 63) / 64, 0);
  // An empty rectangle skips the search, but the record that ends the walk is still appended
  // below.
  if (device.left < device.right && device.top < device.bottom && !entries_.empty()) {
    const int64_t z = t.Divisor();
    // Must be no less than the margin in Meets, slack + 2 pixels on the near side, or a cell
    // holding a matching record could be missed.
    const int64_t reach = gridSlack_ + 2;
    const size_t cx0 = CellX(t.originX + (int64_t{device.left} - reach) * z);
    const size_t cx1 = CellX(t.originX + (int64_t{device.right} + reach) * z);
    const size_t cy0 = CellY(t.originY + (int64_t{device.top} - reach) * z);
    const size_t cy1 = CellY(t.originY + (int64_t{device.bottom} + reach) * z);
    for (size_t cy = cy0; cy <= cy1; ++cy) {
      for (size_t cx = cx0; cx <= cx1; ++cx) {
        const size_t cell = cy * columns_ + cx;
        for (uint32_t i = cellStarts_[cell]; i < cellStarts_[cell + 1]; ++i) {
          const uint32_t id = cellEntries_[i];
          if (Meets(entries_[id], device, t)) Mark(id, query);
        }
      }
    }
    for (const uint32_t id : everywhere_) {
      if (Meets(entries_[id], device, t)) Mark(id, query);
    }
    // Cells are visited in grid order; sorted words, read from the lowest bit up, give ascending
    // ids and so list order.
    std::sort(query.touched.begin(), query.touched.end());
    for (const uint32_t w : query.touched) {
      // bits &= bits - 1 clears the lowest set bit: 10100 in binary yields offsets 2 and 4 within
      // the word.
      for (uint64_t bits = query.marks[w]; bits != 0; bits &= bits - 1) {
        query.offsets.push_back(offsets_[w * 64 + static_cast<uint32_t>(std::countr_zero(bits))]);
      }
    }
  }
  // Counted before the ending record is added, which leaves that one outside the checked range.
  query.checked = query.offsets.size();
  if (stop_) query.offsets.push_back(*stop_);
}

}  // namespace kv
