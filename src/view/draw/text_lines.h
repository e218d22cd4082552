#pragma once
// The lines of a text of several lines as every drawer and the paint index
// walk them: the shown text cut to a line buffer, split at each newline, the
// anchor moved on by one step after each line.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/records/text_box.h"
#include "platform/gdi/gdi_geometry.h"
#include "view/draw/text_box_measure.h"

namespace kv {

// From one line's anchor to the next: box point 4; nothing without a box.
inline Point TextLineStep(const TextBox* box) { return box ? Point{box->x[4], box->y[4]} : Point{}; }

// Calls line(x, y, text) for each line of the shown text, at most `maxBytes`
// bytes of it, the first at (x, y). The anchor is summed in 64 bits: a
// drawer that holds it in 32 saturates the sum, which is the same as
// saturating at every step, since every step is the same.
template <class LineFn>
void ForEachTextLine(std::string_view text, size_t maxBytes, int64_t x, int64_t y, Point step, LineFn line) {
  std::string_view rest = ShownText(text).substr(0, maxBytes);
  for (;;) {
    const size_t end = rest.find('\n');
    line(x, y, rest.substr(0, end));
    if (end == std::string_view::npos) return;
    rest.remove_prefix(end + 1);
    x += step.x;
    y += step.y;
  }
}

}  // namespace kv
