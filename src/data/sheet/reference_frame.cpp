/*
 * Places the columns and rows of a sheet inside its margins and answers which one a point falls in
 * and how it is labelled. SetRowsColumns derives the drawable size from the header and fills one
 * table per axis; ColumnFromX and RowFromY then search those tables. The lookups take the count
 * from the header but the positions from the frame, so SetRowsColumns must run again after a
 * count, inset, margin or grid step changes. Labels need no tables.
 */
#include "data/sheet/reference_frame.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "data/project/project_header.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

// One direction of the frame. Positions are worked out in 64 bits and stored
// as int32, as the tables hold them.
struct Axis {
  int32_t count;
  int32_t insetStart;
  int32_t insetEnd;
  int32_t extent;
};

// Spreads n positions over the extent and cuts each down to the grid. With insets 0, extent 4400,
// count 3 and grid 300 the step is 1000: even spacing advances from the uncut value and gives
// 1200, 2400, 3300; otherwise each step starts at the last cut position and gives 1200, 2100,
// 3000.
bool ComputeAxis(const Axis& axis, int32_t grid, bool evenSpacing, std::array<int32_t, kFrameTableEntries>& positions) {
  if (axis.count < 0) return false;
  int n = FrameCount(axis.count);
  int64_t start = int64_t{axis.insetStart} + 400;
  int64_t step = (int64_t{axis.extent} - axis.insetEnd - axis.insetStart - 400) / (n + 1);
  for (int i = 0; i < n; ++i) {
    // Tested inside the loop, so an axis with count 0 succeeds even with a grid of 0.
    if (grid == 0) return false;
    int64_t p = start + step;
    if (evenSpacing) start = p;
    positions[static_cast<size_t>(i)] = static_cast<int32_t>((p / grid) * grid);
    if (!evenSpacing) start = positions[static_cast<size_t>(i)];
  }
  positions[static_cast<size_t>(n)] = static_cast<int32_t>(int64_t{axis.extent} - axis.insetEnd);
  return true;
}

// The border between neighbours is their midpoint: with 1200, 2400 and 3300, 1799 gives 0 and 1800
// gives 1. Values before the first position give 0, those past the last give n - 1.
int IndexAt(int32_t stored, const std::array<int32_t, kFrameTableEntries>& positions, int32_t v) {
  if (stored <= 0) return -1;
  int n = FrameCount(stored);
  for (int i = 0; i + 1 < n; ++i) {
    int64_t a = positions[static_cast<size_t>(i)];
    int64_t b = positions[static_cast<size_t>(i) + 1];
    if (v < a + (b - a) / 2) return i;
  }
  return n - 1;
}

void Put(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return;
  size_t n = std::min(text.size(), buffer.size() - 1);
  std::memcpy(buffer.data(), text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

int FrameCount(int32_t stored) { return std::clamp<int32_t>(stored, 0, kMaxFrameColumns); }

void InitSheetHeader(SheetHeader& header, ReferenceFrame& frame, const LogFont& textFont) {
  SetSheetHeaderDefaults(header, 0, textFont);
  frame.width = header.width() - header.leftMargin() - header.rightMargin();
  frame.height = header.height() - header.topMargin() - header.bottomMargin();
  SetRowsColumns(header, frame);
}

void SetRowsColumns(SheetHeader& header, ReferenceFrame& frame) {
  Trace("Set Rows / Columns");
  frame.width = static_cast<int32_t>(int64_t{header.width()} - (int64_t{header.leftMargin()} + header.rightMargin()));
  frame.height = static_cast<int32_t>(int64_t{header.height()} - (int64_t{header.topMargin()} + header.bottomMargin()));

  uint8_t zoneFlags = g_projectHeader.zoneNumberingFlags();
  // A set bit keeps the sheet's own first number; a clear one overwrites it with the project's.
  if (!(zoneFlags & kZoneKeepSheetFirstColumn)) header.setFirstColumn(g_projectHeader.firstColumnNumber());
  if (!(zoneFlags & kZoneKeepSheetFirstRow)) header.setFirstRow(g_projectHeader.firstRowNumber());

  bool evenSpacing = g_projectHeader.zoneSpacingMode() != 0;
  Axis columns{header.columns(), header.columnInsetLeft(), header.columnInsetRight(), frame.width};
  Axis rows{header.rows(), header.rowInsetTop(), header.rowInsetBottom(), frame.height};
  // When the columns fail, the rows are not computed and keep their earlier positions.
  if (!ComputeAxis(columns, header.gridStep(), evenSpacing, frame.columns) ||
      !ComputeAxis(rows, header.gridStep(), evenSpacing, frame.rows))
    ShowMessage("Kavo Plus Windows : Error SP-RC-000");
}

int ColumnFromX(const SheetHeader& header, const ReferenceFrame& frame, int32_t x) {
  return IndexAt(header.columns(), frame.columns, x);
}

int RowFromY(const SheetHeader& header, const ReferenceFrame& frame, int32_t y) {
  return IndexAt(header.rows(), frame.rows, y);
}

char* GetRowColLabel(const SheetHeader& header, int isRow, int index, std::span<char> buffer, int addFirst) {
  int64_t number = index;
  if (addFirst) number += isRow ? header.firstRow() : header.firstColumn();
  uint8_t letteredBit = isRow ? kRowsLettered : kColumnsLettered;

  if (!(header.labelStyle() & letteredBit)) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Put(buffer, std::string_view(digits, static_cast<size_t>(end - digits)));
    return buffer.data();
  }

  if (!buffer.empty()) std::memset(buffer.data(), 0, std::min<size_t>(buffer.size(), 4));
  if (number <= 0) {
    // 0 gives '@' (64) and -1 gives '?' (63).
    char before = static_cast<char>(static_cast<uint8_t>(64 + number));
    Put(buffer, std::string_view(&before, 1));
    return buffer.data();
  }
  // Letters as a bijective base-26 number: A..Z, AA..ZZ, AAA...
  char letters[16];
  size_t length = 0;
  // The last letter comes out first: 28 gives B, then k = 27 / 26 = 1 gives A, and the reversal
  // makes AB.
  for (int64_t k = number; k > 0; k = (k - 1) / 26) letters[length++] = static_cast<char>('A' + (k - 1) % 26);
  std::reverse(letters, letters + length);
  Put(buffer, std::string_view(letters, length));
  return buffer.data();
}

}  // namespace kv
