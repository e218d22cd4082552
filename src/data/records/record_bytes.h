#pragma once
// Bounded access to the bytes of one element record. Every field is copied
// little-endian at its offset; a field that does not lie wholly inside the
// record reads as zero and is never written, so no accessor can reach the
// next record or the end of the block.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/byte_order.h"
#include "platform/core/log_font.h"

namespace kv {

class RecordBytes {
 public:
  RecordBytes() = default;
  explicit RecordBytes(std::span<uint8_t> bytes) : bytes_(bytes) {}

  std::span<uint8_t> bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

  bool Covers(size_t offset, size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  template <class T>
  T Get(size_t offset) const {
    return Covers(offset, sizeof(T)) ? LoadLE<T>(bytes_.data() + offset) : T{};
  }

  template <class T>
  void Put(size_t offset, T value) {
    if (Covers(offset, sizeof(T))) StoreLE(bytes_.data() + offset, value);
  }

  // The `count` bytes at offset, or an empty span when they are not all inside.
  std::span<uint8_t> Sub(size_t offset, size_t count) const {
    return Covers(offset, count) ? bytes_.subspan(offset, count) : std::span<uint8_t>();
  }

  // The zero-terminated text at offset, cut at `fieldBytes` and at the end of
  // the record when no terminator comes first.
  std::string_view TextAt(size_t offset, size_t fieldBytes = SIZE_MAX) const;

  // Offset of the text that follows `index` zero-terminated texts stored back
  // to back from offset; size() when one of them is not terminated inside.
  size_t SkipTexts(size_t offset, size_t index) const;

  LogFont FontAt(size_t offset) const;
  void PutFont(size_t offset, const LogFont& font);

 private:
  std::span<uint8_t> bytes_;
};

// Offset just past the terminator of the text at offset, or nothing when the
// text is not terminated before the end of `bytes`.
bool FindTextEnd(std::span<const uint8_t> bytes, size_t offset, size_t* end);
// The same past `count` texts back to back (offset itself for none).
bool FindTextEnds(std::span<const uint8_t> bytes, size_t offset, size_t count, size_t* end);

}  // namespace kv
