#include "platform/metafile/free_slots.h"

#include <bit>

namespace kv {

namespace {

constexpr uint32_t kBits = 64;

size_t WordsFor(uint64_t bits) { return static_cast<size_t>((bits + kBits - 1) / kBits); }

}  // namespace

void FreeSlots::Reset(uint32_t entries) {
  entries_ = entries;
  takenCount_ = 0;
  taken_.assign(WordsFor(entries), 0);
  fullWords_.assign(WordsFor(taken_.size()), 0);
}

void FreeSlots::Take(uint32_t index) {
  if (index >= entries_) return;
  const uint32_t word = index / kBits;
  const uint64_t bit = uint64_t{1} << (index % kBits);
  if ((taken_[word] & bit) != 0) return;
  taken_[word] |= bit;
  ++takenCount_;
  if (taken_[word] == ~uint64_t{0}) fullWords_[word / kBits] |= uint64_t{1} << (word % kBits);
}

void FreeSlots::Release(uint32_t index) {
  if (index >= entries_) return;
  const uint32_t word = index / kBits;
  const uint64_t bit = uint64_t{1} << (index % kBits);
  if ((taken_[word] & bit) == 0) return;
  taken_[word] &= ~bit;
  --takenCount_;
  fullWords_[word / kBits] &= ~(uint64_t{1} << (word % kBits));
}

std::optional<uint32_t> FreeSlots::LowestFree() const {
  if (takenCount_ == entries_) return std::nullopt;  // a full table, as pictures that create on and on leave it
  for (size_t group = 0; group < fullWords_.size(); ++group) {
    if (fullWords_[group] == ~uint64_t{0}) continue;
    const size_t word = group * kBits + static_cast<size_t>(std::countr_one(fullWords_[group]));
    if (word >= taken_.size()) break;
    const uint64_t index = uint64_t{word} * kBits + static_cast<uint64_t>(std::countr_one(taken_[word]));
    if (index >= entries_) break;
    return static_cast<uint32_t>(index);
  }
  return std::nullopt;
}

}  // namespace kv
