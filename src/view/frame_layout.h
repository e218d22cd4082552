#pragma once
// The layout of the reference frame that the screen and the printed page
// share: where the side labels stand and where the separators fall.

#include <array>
#include <cstdint>
#include <cstdlib>

#include "data/limits.h"
#include "view/saturate.h"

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

}  // namespace kv
