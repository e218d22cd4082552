#pragma once
// The element list of a sheet: element records back to back in one movable
// block, from offset 0 up to the used size, addressed by byte offset only.
// The block is zero-filled when made or grown, and after loading the used
// size stays below the capacity, so the bytes behind the last record are
// zero and readable.
//
// Every walker goes the same way: lock the block, start at offset 0 and,
// while the offset is below the used size, handle the record there and step
// on by its length. The walk ends at a record whose length is 0, below the
// 20-byte header or negative (never walking backwards or into a header), and
// a record that runs past the used size is seen only as far as it lies in it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "data/limits.h"
#include "data/records/element_header.h"
#include "platform/core/mem_block.h"

namespace kv {

inline constexpr const char* kElementListOutOfMemory = "Out Of Memory: DL";

class ElementList {
 public:
  ElementList() = default;
  ElementList(const ElementList&) = delete;
  ElementList& operator=(const ElementList&) = delete;

  // Makes the block of kElementListInitialBytes, used 0. On failure shows
  // "Out Of Memory: DL" and leaves capacity 0: every later growth fails and
  // the sheet stays empty.
  bool Create();

  uint32_t capacity() const { return capacity_; }
  uint32_t used() const { return used_; }
  // Sets the used size, kept below the capacity.
  void setUsed(uint32_t used);
  // Counts the changes of the list's records and size: what is kept about
  // the records (the paint's index) is made again when it moves on. Setting
  // the used size counts as a change; so does MarkChanged, which the checks
  // call after writing into the records.
  uint64_t revision() const { return revision_; }
  void MarkChanged() { ++revision_; }
  bool exists() const { return handle_ != nullptr; }

  // A locked block of more than n bytes for a list of n bytes: the block
  // grows to n + 64,000 when the capacity is not above n. Null when growing
  // or locking fails (handle and capacity unchanged). The caller unlocks.
  uint8_t* Reserve(uint32_t n);
  // The same for a list about to be read into it from `filePosition` of a
  // file: the caller writes all of its first n bytes before anything reads
  // them, so a grown block leaves them unwritten (the bytes behind them are
  // zero) and starts where the system copies the file in fastest.
  uint8_t* ReserveForReading(uint32_t n, uint64_t filePosition);
  // 1 when more than n + 32,000 bytes are free behind the used part, the
  // block grown by n + 128,000 when needed; 0 when growing failed. Not locked.
  int RequestMemory(uint32_t n);

  // The block's address while locked; null without a block. Locks nest.
  uint8_t* Lock();
  // The lock count left afterwards.
  int Unlock();

  // The block itself (null without one), for what reads its size.
  const MemBlock* block() const { return handle_.get(); }

 private:
  bool Grow(uint64_t newCapacity, uint32_t filled = 0, uint32_t phase = 0);
  uint8_t* Reserve(uint32_t n, uint32_t filled, uint32_t phase);

  MemHandle handle_;
  uint32_t capacity_ = 0;
  uint32_t used_ = 0;
  uint64_t revision_ = 0;
};

// The list locked for as long as this lives.
class LockedElements {
 public:
  explicit LockedElements(ElementList& list) : list_(list), base_(list.Lock()) {}
  ~LockedElements() {
    if (base_) list_.Unlock();
  }
  LockedElements(const LockedElements&) = delete;
  LockedElements& operator=(const LockedElements&) = delete;

  explicit operator bool() const { return base_ != nullptr; }
  uint8_t* base() const { return base_; }
  // The used bytes as the list holds them now.
  std::span<uint8_t> bytes() const { return base_ ? std::span<uint8_t>(base_, list_.used()) : std::span<uint8_t>(); }

 private:
  ElementList& list_;
  uint8_t* base_;
};

// The record at `offset` of a list: its stored length, at least its header,
// as far as it lies in the list.
std::span<uint8_t> RecordAt(std::span<uint8_t> list, size_t offset);

// Where the walk goes after the record at `offset`: nothing when it ends
// there (a length of 0, below the header or negative, or a record that
// reaches the end of the list or beyond).
std::optional<size_t> NextRecordOffset(std::span<const uint8_t> list, size_t offset);

// Asks the processor for the header of the record after the one at the
// start of `rest`, so that a walk does not wait for it.
inline void PrefetchNextRecord(std::span<const uint8_t> rest) {
  const int32_t length = LoadRecordLength(rest);
  if (length > 0 && static_cast<uint32_t>(length) < rest.size()) __builtin_prefetch(rest.data() + length);
}

// Calls handle(offset, record) for each record of the walk over `list`.
template <class Handler>
void ForEachElement(std::span<uint8_t> list, Handler&& handle) {
  std::optional<size_t> offset = list.empty() ? std::nullopt : std::optional<size_t>(0);
  while (offset) {
    PrefetchNextRecord(list.subspan(*offset));
    handle(*offset, RecordAt(list, *offset));
    offset = NextRecordOffset(list, *offset);
  }
}

// The walk over the used part of an element list, locked meanwhile; nothing
// when the block cannot be locked.
template <class Handler>
void WalkElements(ElementList& elements, Handler&& handle) {
  LockedElements locked(elements);
  if (locked) ForEachElement(locked.bytes(), handle);
}

}  // namespace kv
