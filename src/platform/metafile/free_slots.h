#pragma once
// Which entries of a metafile's object table are taken, so that the lowest
// free one is found in a few word scans however full the table is: a bit
// per entry, and a bit per word of entries that is full.

#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

class FreeSlots {
 public:
  // Entries 0 to `entries` - 1, all free.
  void Reset(uint32_t entries);
  void Take(uint32_t index);
  void Release(uint32_t index);
  std::optional<uint32_t> LowestFree() const;

 private:
  uint32_t entries_ = 0;
  uint32_t takenCount_ = 0;
  std::vector<uint64_t> taken_;      // bit i % 64 of word i / 64: entry i
  std::vector<uint64_t> fullWords_;  // bit w % 64 of word w / 64: word w of taken_ is full
};

}  // namespace kv
