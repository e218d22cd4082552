/*
 * Compares, sorts and finds symbol names in a library's name index. Comparison and folded table
 * keys both rest on Fold, so two names compare equal exactly when their keys match. SortNameIndex
 * must run before NameLookup::Build, which records the first usable entry of each name in index
 * order. Find then gives the answer that ScanNameIndex would reach by walking the entries.
 */
#include "data/library/name_index.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/records/library_records.h"
#include "data/records/symbol_records.h"

namespace kv {

namespace {

// Only A-Z change, 'A' (65) to 'a' (97). Bytes from 128 up stay as they are whatever the locale,
// and being unsigned they sort after ASCII.
unsigned char Fold(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// The two entries must differ, since swap_ranges needs ranges that do not overlap; SortNameIndex
// always passes b greater than a.
void ExchangeEntries(std::span<uint8_t> nameIndex, size_t a, size_t b) {
  std::swap_ranges(nameIndex.begin() + static_cast<std::ptrdiff_t>(a * kNameIndexEntryBytes),
                   nameIndex.begin() + static_cast<std::ptrdiff_t>((a + 1) * kNameIndexEntryBytes),
                   nameIndex.begin() + static_cast<std::ptrdiff_t>(b * kNameIndexEntryBytes));
}

}  // namespace

int CompareSymbolNames(std::string_view a, std::string_view b) {
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    unsigned char ca = Fold(a[i]);
    unsigned char cb = Fold(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With the common part equal the shorter name comes first: "R1" before "r10". "R10" still
  // precedes "R2", because '1' is below '2' and digits are not read as numbers.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string FoldSymbolName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(Fold(c));
  return folded;
}

std::string_view IndexEntryName(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t i) {
  return PoolText(pool, LoadNameIndexEntry(nameIndex, i).nameOffset);
}

void SortNameIndex(std::span<uint8_t> nameIndex, std::span<const uint8_t> pool) {
  const size_t n = NameIndexCount(nameIndex);
  if (n < 2) return;
  // The names travel with their entries, so each comparison reads no entry.
  std::vector<std::string_view> names(n);
  for (size_t i = 0; i < n; ++i) names[i] = IndexEntryName(nameIndex, pool, i);
  // Not a stable sort. The names b, B, a become a, B, b: the first pass leaves b and B alone, then
  // exchanges b with a, which puts B ahead of b. Another algorithm could change which of two equal
  // names a lookup finds.
  for (size_t a = 0; a + 1 < n; ++a) {
    for (size_t b = a + 1; b < n; ++b) {
      if (CompareSymbolNames(names[a], names[b]) > 0) {
        ExchangeEntries(nameIndex, a, b);
        std::swap(names[a], names[b]);
      }
    }
  }
}

int32_t ScanNameIndex(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t symbolsBytes,
                      std::string_view name) {
  const size_t n = NameIndexCount(nameIndex);
  for (size_t i = 0; i < n; ++i) {
    NameIndexEntry entry = LoadNameIndexEntry(nameIndex, i);
    // Passing over the entry, not ending the scan, lets a later entry of the same name still be
    // found.
    if (!DefinitionFits(entry.definitionOffset, symbolsBytes)) continue;
    if (CompareSymbolNames(PoolText(pool, entry.nameOffset), name) == 0) return entry.definitionOffset;
  }
  return -1;
}

void NameLookup::Build(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t symbolsBytes) {
  first_.clear();
  const size_t n = NameIndexCount(nameIndex);
  first_.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    NameIndexEntry entry = LoadNameIndexEntry(nameIndex, i);
    if (!DefinitionFits(entry.definitionOffset, symbolsBytes)) continue;
    // try_emplace leaves an existing key alone, so the first usable entry wins: after "B" and then
    // "b", the key "b" holds the offset of "B".
    first_.try_emplace(FoldSymbolName(PoolText(pool, entry.nameOffset)), entry.definitionOffset);
  }
}

int32_t NameLookup::Find(std::string_view name) const {
  auto found = first_.find(FoldSymbolName(name));
  return found == first_.end() ? -1 : found->second;
}

}  // namespace kv
