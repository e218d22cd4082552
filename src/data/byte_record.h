#pragma once
// A fixed-size record held byte for byte as stored in its file, with typed
// little-endian access at named offsets. An access that would reach past the
// record reads zero and writes nothing.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/byte_order.h"
#include "platform/core/strings.h"

namespace kv {

template <size_t N>
class ByteRecord {
 public:
  static constexpr size_t kBytes = N;

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  std::span<uint8_t, N> bytes() { return bytes_; }
  std::span<const uint8_t, N> bytes() const { return bytes_; }

  void Clear() { bytes_.fill(0); }

  template <class T>
  T Get(size_t offset) const {
    if (offset > N || N - offset < sizeof(T)) return T{};
    return LoadLE<T>(bytes_.data() + offset);
  }

  template <class T>
  void Set(size_t offset, T value) {
    if (offset > N || N - offset < sizeof(T)) return;
    StoreLE<T>(bytes_.data() + offset, value);
  }

  // The raw bytes of a text field (clipped to the record).
  std::span<const char> Field(size_t offset, size_t width) const {
    if (offset > N) return {};
    width = std::min(width, N - offset);
    return {reinterpret_cast<const char*>(bytes_.data() + offset), width};
  }

  // A zero-terminated text field, up to its terminator or its end.
  std::string Text(size_t offset, size_t width) const { return FieldText(Field(offset, width)); }

  // Stores a text cut to width - 1 characters with its terminator; the rest
  // of the field is cleared.
  void SetText(size_t offset, size_t width, std::string_view text) {
    if (offset > N) return;
    width = std::min(width, N - offset);
    if (width == 0) return;
    uint8_t* field = bytes_.data() + offset;
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
  }

 private:
  std::array<uint8_t, N> bytes_{};
};

}  // namespace kv
