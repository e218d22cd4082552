/*
 * Turns the division positions of a sheet into pixel cells along a ruler. SetDivisions takes over
 * the header, labels and positions; RulerCells then places each border midway between neighbouring
 * positions, subtracts the scroll and divides by the divisor. The arithmetic is done in 64 bits
 * and narrowed only at the end.
 */
#include "tabrix/core/ruler_divisions.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kv::tabrix {
namespace {

int32_t HeaderInt(const std::array<uint8_t, kSheetHeaderSize>& header, std::size_t offset) {
  int32_t value;
  // Copying the bytes works at any offset, aligned or not.
  std::memcpy(&value, header.data() + offset, sizeof value);  // little-endian, as stored
  return value;
}

int32_t ToPixel(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Widened before subtracting, since two far-apart 32-bit values can differ by more than 32 bits
// hold.
int64_t Distance(int32_t a, int32_t b) {
  const int64_t d = static_cast<int64_t>(b) - a;
  return d < 0 ? -d : d;
}

}  // namespace

int32_t RulerDivisions::SheetWidth() const { return HeaderInt(Header, kHeaderWidthOffset); }
int32_t RulerDivisions::SheetHeight() const { return HeaderInt(Header, kHeaderHeightOffset); }

void RulerDivisions::SetDivisions(int32_t orientation, const void* sheetHeader, const char* const* labels,
                                  const int32_t* positions) {
  Orientation = orientation;
  // The header goes first because the count is read from it. The caller's two arrays must hold at
  // least that many elements.
  std::memcpy(Header.data(), sheetHeader, kSheetHeaderSize);
  const int32_t stored = HeaderInt(Header, orientation == kRulerHorizontal ? kHeaderColumnsOffset : kHeaderRowsOffset);
  Count = std::clamp(stored, 0, kMaxRulerDivisions);
  for (int32_t i = 0; i < Count; ++i) {
    Labels[i] = labels[i] ? labels[i] : "";
    Positions[i] = positions[i];
  }
}

std::vector<RulerCell> RulerCells(const RulerDivisions& ruler, int32_t width, int32_t height) {
  std::vector<RulerCell> cells;
  const bool horizontal = ruler.Orientation == kRulerHorizontal;
  if (!horizontal && ruler.Orientation != kRulerVertical) return cells;
  if ((horizontal ? height : width) == 0) return cells;

  // A zero divisor counts as 1, which keeps the divisions below defined.
  const int64_t divisor = ruler.Divisor == 0 ? 1 : ruler.Divisor;
  const int64_t scroll = horizontal ? ruler.ScrollX : ruler.ScrollY;
  const int64_t sheetEnd = horizontal ? ruler.SheetWidth() : ruler.SheetHeight();
  const auto& p = ruler.Positions;
  const int32_t n = std::clamp(ruler.Count, 0, kRulerSlots);

  for (int32_t i = 0; i < n; ++i) {
    // With positions 100 and 300, scroll 0, divisor 2 and sheet end 400, the cells are 0 to 100
    // and 100 to 200. The first cell starts at 0 even when scrolled.
    const int64_t a = i == 0 ? 0 : (p[i - 1] + Distance(p[i - 1], p[i]) / 2 - scroll) / divisor;
    const int64_t b = i < n - 1 ? (p[i] + Distance(p[i], p[i + 1]) / 2 - scroll) / divisor
                                : (sheetEnd - scroll) / divisor;
    // Drops cells scrolled out before the start or squeezed to nothing; the others keep their
    // original index.
    if (a >= b) continue;
    if (horizontal) {
      // A horizontal ruler's cells are shifted right by its height: with height 20, the cell 0 to
      // 100 becomes 20 to 120.
      cells.push_back({ToPixel(height + a), 0, ToPixel(height + b), height, i});
    } else {
      cells.push_back({0, ToPixel(a), width, ToPixel(b), i});
    }
  }
  return cells;
}

}  // namespace kv::tabrix
