#pragma once
// Screen arithmetic is done in 64 bits and brought back into int32 at the
// edges, so that extreme stored values cannot wrap around.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

inline int32_t SaturateInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A floating-point value truncated toward zero; beyond int32 it is held at
// the nearest end (NaN gives the lowest).
template <class Real>
int32_t TruncateInt32(Real value) {
  if (!(value > static_cast<Real>(INT32_MIN) - 1)) return INT32_MIN;
  if (!(value < static_cast<Real>(INT32_MAX) + 1)) return INT32_MAX;
  return static_cast<int32_t>(value);
}

}  // namespace kv
