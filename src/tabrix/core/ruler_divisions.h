#pragma once
// What a ruler holds of its sheet: the divisions (labels and positions in
// document units) and the view's origin and zoom, and the cells in pixels
// that they give.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv::tabrix {

inline constexpr int32_t kRulerHorizontal = 1;
inline constexpr int32_t kRulerVertical = 2;

// The divisions of a ruler: the two arrays hold 100; a sheet has at most 99
// columns and 99 rows, and the count taken from a header is kept to that.
inline constexpr int32_t kRulerSlots = 100;
inline constexpr int32_t kMaxRulerDivisions = 99;

// The sheet header as the ruler reads it: 12,220 bytes, of which the width,
// height, column count and row count (int32 each).
inline constexpr std::size_t kSheetHeaderSize = 12220;
inline constexpr std::size_t kHeaderWidthOffset = 12;
inline constexpr std::size_t kHeaderHeightOffset = 16;
inline constexpr std::size_t kHeaderColumnsOffset = 76;
inline constexpr std::size_t kHeaderRowsOffset = 80;

struct RulerDivisions {
  std::array<std::string, kRulerSlots> Labels;
  std::array<int32_t, kRulerSlots> Positions{};
  int32_t Count = 0;
  int32_t Orientation = 0;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  int32_t Divisor = 10;
  std::array<uint8_t, kSheetHeaderSize> Header{};

  int32_t SheetWidth() const;
  int32_t SheetHeight() const;

  // Takes the orientation, a copy of the header and, for the header's column
  // (horizontal) or row count, the labels and positions; a null label is empty.
  void SetDivisions(int32_t orientation, const void* sheetHeader, const char* const* labels,
                    const int32_t* positions);
};

struct RulerCell {
  int32_t left, top, right, bottom;
  int32_t index;  // the division whose label the cell shows
};

// The cells to draw in a ruler of `width` x `height` pixels; a divisor of 0
// counts as 1. A cell that has no extent, or that scrolling has turned
// inside out, is left out.
std::vector<RulerCell> RulerCells(const RulerDivisions& ruler, int32_t width, int32_t height);

}  // namespace kv::tabrix
