/*
 * Reads the kind word and length of a record that may be cut short, and sets the deleted bit in
 * memory.
 */
#include "data/records/element_header.h"

namespace kv {

namespace {
template <class T>
T LoadZeroFilled(std::span<const uint8_t> bytes, size_t offset) {
  // The offset is tested first so the subtraction cannot wrap. With 5 bytes, a length at offset 4
  // gets one real byte and three zeros.
  if (offset <= bytes.size() && sizeof(T) <= bytes.size() - offset) return LoadLE<T>(bytes.data() + offset);
  uint8_t raw[sizeof(T)] = {};
  for (size_t i = 0; i < sizeof(T) && offset + i < bytes.size(); ++i) raw[i] = bytes[offset + i];
  return LoadLE<T>(raw);
}
}  // namespace

uint16_t LoadKindWord(std::span<const uint8_t> bytes) {
  return LoadZeroFilled<uint16_t>(bytes, kHeaderKindWordOffset);
}

int32_t LoadRecordLength(std::span<const uint8_t> bytes) {
  return LoadZeroFilled<int32_t>(bytes, kHeaderLengthOffset);
}

// The OR keeps the kind and other flags: 0x1006 becomes 0x9006.
void ElementHeader::MarkDeleted() {
  bytes_.Put<uint16_t>(kHeaderKindWordOffset, KindWord() | kKindWordDeleted);
}

}  // namespace kv
