#pragma once
// The layout of the reference frame that the screen and the printed page
// share: where the side labels stand and where the separators fall.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "data/limits.h"
#include "data/sheet/reference_frame.h"
#include "data/sheet/sheet_header.h"
#include "view/draw/saturate.h"

namespace kv {

// The frame labels stand centred on their baseline point.
constexpr int32_t kFrameLabelAlignment = 1;
constexpr int32_t kFrameLabelInset = 200;  // the centre of a side band's labels

// The separator after column or row i: halfway to the next position.
inline int32_t FrameSeparator(const std::array<int32_t, kFrameTableEntries>& positions, int i) {
  const int64_t here = positions[static_cast<size_t>(i)];
  const int64_t next = positions[static_cast<size_t>(i) + 1];
  return SaturateInt32(here + std::llabs(next - here) / 2);
}

// The reference frame: the band around the sheet in document units.
constexpr int32_t kFrameBand = 400;

// Walks one side of the frame (kFrameTop ... kFrameLeft) with labels `a`
// sheet units high: label(x, y, text) for each column's label, or for each
// character of a row's label stacked downwards, and line(x1, y1, x2, y2) for
// each separator between two columns or rows. Labels are formatted into
// `buffer`.
template <class Label, class Line>
void WalkFrameSide(const SheetHeader& header, const ReferenceFrame& frame, uint8_t side, int32_t a,
                   std::span<char> buffer, Label&& label, Line&& line) {
  const int64_t w = frame.width;
  const int64_t h = frame.height;
  const int64_t bandCentre = (kFrameBand - int64_t{a}) / 2;
  if (side == kFrameTop || side == kFrameBottom) {
    const int32_t y = SaturateInt32(side == kFrameTop ? bandCentre + a : h - bandCentre);
    const int32_t top = SaturateInt32(side == kFrameTop ? 0 : h - kFrameBand);
    const int32_t bottom = SaturateInt32(side == kFrameTop ? kFrameBand : h);
    const int n = FrameCount(header.columns());
    for (int i = 0; i < n; ++i) {
      label(frame.columns[static_cast<size_t>(i)], y, std::string_view(GetRowColLabel(header, 0, i, buffer, 1)));
      if (i + 1 < n) {
        const int32_t m = FrameSeparator(frame.columns, i);
        line(m, top, m, bottom);
      }
    }
    return;
  }
  // Left and right: each row's label stacked one character per line,
  // centred on the row's position.
  const int32_t x = SaturateInt32(side == kFrameLeft ? kFrameLabelInset : w - kFrameLabelInset);
  const int32_t left = SaturateInt32(side == kFrameLeft ? 0 : w - kFrameBand);
  const int32_t right = SaturateInt32(side == kFrameLeft ? kFrameBand : w);
  const int n = FrameCount(header.rows());
  for (int i = 0; i < n; ++i) {
    const std::string_view text = GetRowColLabel(header, 1, i, buffer, 1);
    const int64_t half = static_cast<int64_t>(text.size()) * a / 2;
    for (size_t k = 0; k < text.size(); ++k) {
      const int64_t y = frame.rows[static_cast<size_t>(i)] - half + int64_t{a} * static_cast<int64_t>(k + 1);
      label(x, SaturateInt32(y), text.substr(k, 1));
    }
    if (i + 1 < n) {
      const int32_t m = FrameSeparator(frame.rows, i);
      line(left, m, right, m);
    }
  }
}

}  // namespace kv
