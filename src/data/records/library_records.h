#pragma once
// The small records of a symbol library's blocks: the 12-byte name-index
// entry and symbol group, and the texts of the string pool. Every reference
// between blocks is a byte offset into the target block; these readers never
// reach outside the block they are given.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kv {

// Name index entry:
//   0  int32  byte offset of the symbol's name in the string pool
//   4  int32  byte offset of its SymbolDefinition in the symbols block
//   8  int32  1 in every file; not read
struct NameIndexEntry {
  int32_t nameOffset = 0;
  int32_t definitionOffset = 0;
  int32_t marker = 0;
};
constexpr size_t kNameIndexEntryBytes = 12;

// The number of whole entries in a name-index block (a remainder is ignored)
// and entry i of it, zero when it lies outside.
size_t NameIndexCount(std::span<const uint8_t> nameIndex);
NameIndexEntry LoadNameIndexEntry(std::span<const uint8_t> nameIndex, size_t i);

// Symbol group (held with its library, not used by the viewer):
//   0  int32  offset in the string pool of the first name; the group's names follow it
//   4  int16  a second name count (converted libraries); not read
//   6  int16  number of names
//   8  uint8  flags: bit 0 auxiliary group
//   9  3 bytes not read
struct SymbolGroup {
  int32_t firstNameOffset = 0;
  int16_t secondCount = 0;
  int16_t nameCount = 0;
  uint8_t flags = 0;
};
constexpr size_t kSymbolGroupBytes = 12;
constexpr uint8_t kSymbolGroupAuxiliary = 0x01;

size_t SymbolGroupCount(std::span<const uint8_t> groups);
SymbolGroup LoadSymbolGroup(std::span<const uint8_t> groups, size_t i);

// The zero-terminated text at a byte offset of the string pool. A text
// without a terminator ends at the end of the pool; an offset outside the
// pool (negative included) gives the empty text.
std::string_view PoolText(std::span<const uint8_t> pool, int64_t offset);

}  // namespace kv
