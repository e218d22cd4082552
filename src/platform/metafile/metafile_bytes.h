#pragma once
// Bounded, read-only access to the bytes of a metafile or of one of its
// records. A field that does not lie wholly inside reads as zero; offsets
// and lengths are summed in 64 bits.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/byte_order.h"

namespace kv {

class MetafileBytes {
 public:
  MetafileBytes() = default;
  explicit MetafileBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::span<const uint8_t> bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

  bool Covers(uint64_t offset, uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  template <class T>
  T Get(uint64_t offset) const {
    return Covers(offset, sizeof(T)) ? LoadLE<T>(bytes_.data() + offset) : T{};
  }
  uint8_t U8(uint64_t offset) const { return Get<uint8_t>(offset); }
  uint16_t U16(uint64_t offset) const { return Get<uint16_t>(offset); }
  int16_t I16(uint64_t offset) const { return Get<int16_t>(offset); }
  uint32_t U32(uint64_t offset) const { return Get<uint32_t>(offset); }
  int32_t I32(uint64_t offset) const { return Get<int32_t>(offset); }
  float F32(uint64_t offset) const { return Get<float>(offset); }

  // The `count` bytes at offset, or nothing when they are not all inside.
  MetafileBytes Sub(uint64_t offset, uint64_t count) const {
    return Covers(offset, count) ? MetafileBytes(bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)))
                                 : MetafileBytes();
  }
  // Everything from offset on (nothing when offset lies beyond the end).
  MetafileBytes From(uint64_t offset) const {
    return offset <= bytes_.size() ? MetafileBytes(bytes_.subspan(static_cast<size_t>(offset))) : MetafileBytes();
  }

 private:
  std::span<const uint8_t> bytes_;
};

}  // namespace kv
