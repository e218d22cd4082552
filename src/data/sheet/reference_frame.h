#pragma once
// The reference frame of a sheet: the drawable size and the label positions
// of its columns and rows, computed from the sheet header (and the project's
// first numbers), and the column, row and label of a point.

#include <array>
#include <cstdint>
#include <span>

#include "data/limits.h"
#include "data/sheet/sheet_header.h"
#include "platform/core/log_font.h"

namespace kv {

// Held by the sheet document beside its header, not stored in the file.
struct ReferenceFrame {
  int32_t width = 0;   // W: sheet width less the left and right margins
  int32_t height = 0;  // H: sheet height less the top and bottom margins
  // columns[0 .. n-1]: label position of each column; columns[n]: right end
  // of the column range. rows likewise, downwards.
  std::array<int32_t, kFrameTableEntries> columns{};
  std::array<int32_t, kFrameTableEntries> rows{};
};

// A stored column or row count bounded to what the frame tables hold (0 to 99).
int FrameCount(int32_t stored);

// The header's defaults with frame sides 0 and the frame computed: the
// header of a constructed sheet document.
void InitSheetHeader(SheetHeader& header, ReferenceFrame& frame, const LogFont& textFont);

// Recomputes W, H and the column and row positions; first imposes the
// project's first numbers where its zone flags say so (changing the header).
// A count above 99 is taken as 99. A negative count or a grid step of 0
// shows "Kavo Plus Windows : Error SP-RC-000" and leaves the tables as far as
// they were computed.
void SetRowsColumns(SheetHeader& header, ReferenceFrame& frame);

// The column (0 to columns - 1) of a sheet x, the row of a sheet y; -1 for a
// sheet without columns (rows).
int ColumnFromX(const SheetHeader& header, const ReferenceFrame& frame, int32_t x);
int RowFromY(const SheetHeader& header, const ReferenceFrame& frame, int32_t y);

// Room for any label with its terminator.
constexpr size_t kRowColLabelBytes = 12;

// Writes the label of column or row `index` (isRow 0 column, 1 row), counted
// from the first number when addFirst is not 0: digits, or letters when the
// label style says so (1 A, 26 Z, 27 AA, 702 ZZ, 703 AAA; 0 and below one
// character before A). The label is cut to fit the buffer; returns it.
char* GetRowColLabel(const SheetHeader& header, int isRow, int index, std::span<char> buffer, int addFirst);

}  // namespace kv
