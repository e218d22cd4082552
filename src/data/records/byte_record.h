#pragma once
// A fixed-size record held byte for byte as stored in its file, with typed
// little-endian access at named offsets through RecordBytes: an access that
// would reach past the record reads zero and writes nothing.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "data/records/record_bytes.h"
#include "platform/core/log_font.h"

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
    return View().template Get<T>(offset);
  }

  template <class T>
  void Set(size_t offset, T value) {
    View().Put(offset, value);
  }

  // The raw bytes of a text field; empty when it does not lie in the record.
  std::span<const char> Field(size_t offset, size_t width) const {
    std::span<uint8_t> field = View().Sub(offset, width);
    return {reinterpret_cast<const char*>(field.data()), field.size()};
  }

  // A zero-terminated text field, up to its terminator or its end.
  std::string Text(size_t offset, size_t width) const { return std::string(View().TextAt(offset, width)); }

  // Stores a text cut to width - 1 characters with its terminator; the rest
  // of the field is cleared.
  void SetText(size_t offset, size_t width, std::string_view text) {
    std::span<uint8_t> field = View().Sub(offset, width);
    if (field.empty()) return;
    std::memset(field.data(), 0, field.size());
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size() - 1));
  }

  LogFont Font(size_t offset) const { return View().FontAt(offset); }
  void SetFont(size_t offset, const LogFont& font) { View().PutFont(offset, font); }

 private:
  // RecordBytes views mutable bytes; the const accessors only read through it.
  RecordBytes View() const { return RecordBytes(std::span<uint8_t>(const_cast<uint8_t*>(bytes_.data()), N)); }

  std::array<uint8_t, N> bytes_{};
};

}  // namespace kv
