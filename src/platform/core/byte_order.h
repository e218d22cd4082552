#pragma once
// Little-endian loads and stores at any alignment. Every file record of the
// system is little-endian and unaligned, so fields are copied, never overlaid.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the record layouts are read by copying little-endian bytes");

namespace kv {

template <class T>
inline T LoadLE(const void* p) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, p, sizeof(T));
  return value;
}

template <class T>
inline void StoreLE(void* p, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &value, sizeof(T));
}

}  // namespace kv
