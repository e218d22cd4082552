#pragma once
// A sheet header with only what a ruler reads: width, height, column and
// row counts.

#include <array>
#include <cstdint>
#include <cstring>

namespace kvtest {

inline std::array<uint8_t, 12220> RulerHeader(int32_t width, int32_t height, int32_t columns, int32_t rows) {
  std::array<uint8_t, 12220> header{};
  std::memcpy(header.data() + 12, &width, 4);
  std::memcpy(header.data() + 16, &height, 4);
  std::memcpy(header.data() + 76, &columns, 4);
  std::memcpy(header.data() + 80, &rows, 4);
  return header;
}

}  // namespace kvtest
