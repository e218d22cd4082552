/*
 * Decodes the fixed-size entries and pool texts of raw library blocks. Both loaders compare the
 * index with the matching count function first, so their fixed-offset loads stay inside a whole
 * entry. Name offsets are handed out unchecked; PoolText bounds them when one is followed.
 */
#include "data/records/library_records.h"

#include <cstring>

#include "platform/core/byte_order.h"

namespace kv {

size_t NameIndexCount(std::span<const uint8_t> nameIndex) { return nameIndex.size() / kNameIndexEntryBytes; }

NameIndexEntry LoadNameIndexEntry(std::span<const uint8_t> nameIndex, size_t i) {
  NameIndexEntry entry;
  if (i >= NameIndexCount(nameIndex)) return entry;
  const uint8_t* p = nameIndex.data() + i * kNameIndexEntryBytes;
  entry.nameOffset = LoadLE<int32_t>(p + 0);
  entry.definitionOffset = LoadLE<int32_t>(p + 4);
  entry.marker = LoadLE<int32_t>(p + 8);
  return entry;
}

size_t SymbolGroupCount(std::span<const uint8_t> groups) { return groups.size() / kSymbolGroupBytes; }

SymbolGroup LoadSymbolGroup(std::span<const uint8_t> groups, size_t i) {
  SymbolGroup group;
  if (i >= SymbolGroupCount(groups)) return group;
  const uint8_t* p = groups.data() + i * kSymbolGroupBytes;
  group.firstNameOffset = LoadLE<int32_t>(p + 0);
  group.secondCount = LoadLE<int16_t>(p + 4);
  group.nameCount = LoadLE<int16_t>(p + 6);
  group.flags = p[8];
  return group;
}

std::string_view PoolText(std::span<const uint8_t> pool, int64_t offset) {
  if (offset < 0 || static_cast<uint64_t>(offset) >= pool.size()) return {};
  const char* start = reinterpret_cast<const char*>(pool.data()) + offset;
  // The view points into the pool and holds no copy, so it lasts only as long as those bytes. With
  // a 10-byte pool and offset 7, strnlen looks at 3 bytes at most.
  return std::string_view(start, strnlen(start, pool.size() - static_cast<size_t>(offset)));
}

}  // namespace kv
