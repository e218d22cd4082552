#pragma once
// The name index of a symbol library: the order of its names, the exchange
// sort that puts them in that order when a library is loaded, the linear
// first-match lookup and a lookup table that gives the same first match
// without scanning every name.
//
// Names compare case-insensitively as 8-bit strings: the letters A-Z are
// folded to lower case, then bytes compare unsigned. Which of two equal names
// comes first is decided by the exchange sort alone, and the first entry in
// index order wins a lookup, so the sort is kept exactly as it stands.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kv {

// Negative, zero or positive as a sorts before, with or after b.
int CompareSymbolNames(std::string_view a, std::string_view b);

// The name with A-Z folded to lower case: equal folded names compare equal.
std::string FoldSymbolName(std::string_view name);

// The name of entry i: its text in the pool (PoolText).
std::string_view IndexEntryName(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t i);

// Sorts the entries in place: for a from the first to the last but one, for
// every later b, entries a and b are exchanged whole when a's name compares
// greater. Equal names are never exchanged. Every pair is compared once.
void SortNameIndex(std::span<uint8_t> nameIndex, std::span<const uint8_t> pool);

// The definition offset of the first entry whose name equals `name` and
// whose definition lies whole inside the symbols block (`symbolsBytes`
// long), scanning from the first entry; -1 when there is none. An entry whose
// definition lies outside is not a symbol and is passed over.
int32_t ScanNameIndex(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t symbolsBytes,
                      std::string_view name);

// The same lookup from a table built once per library load.
class NameLookup {
 public:
  void Build(std::span<const uint8_t> nameIndex, std::span<const uint8_t> pool, size_t symbolsBytes);
  void Clear() { first_.clear(); }
  // As ScanNameIndex on the blocks the table was built from.
  int32_t Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, int32_t> first_;  // folded name -> definition offset
};

}  // namespace kv
