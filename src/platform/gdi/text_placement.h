#pragma once
// Where a text starts relative to its reference point under the text-
// alignment flags, in the text's own frame: along its baseline and toward
// the bottom of its glyphs.

#include <cstdint>

namespace kv {

struct TextOffset {
  int32_t along = 0;  // from the reference point to the left end of the text
  int32_t down = 0;   // from the reference point to the baseline
};

// Left: the reference point is the left end; centre: the middle (width / 2
// cut toward zero); right: the right end. Top: the top of the cell; baseline:
// the baseline; bottom: the bottom of the cell.
TextOffset PlaceText(uint32_t align, int32_t width, int32_t ascent, int32_t descent);

}  // namespace kv
