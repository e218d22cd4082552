/*
 * Manages the memory and used size of a sheet's element list, and steps through its records by
 * their stored lengths. Reserve makes room for a whole list of n bytes, RequestMemory for n bytes
 * more behind the used ones. Both enlarge the block through Grow, which updates the capacity only
 * after the reallocation succeeded.
 */
#include "data/sheet/element_list.h"

#include <algorithm>
#include <string>

#include "data/records/element_header.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

bool ElementList::Create() {
  handle_ = AllocGlobalMem(kElementListInitialBytes);
  used_ = 0;
  MarkChanged();
  if (!handle_) {
    capacity_ = 0;
    Prompt(kElementListOutOfMemory, PromptButtons::Ok, PromptIcon::Exclamation);
    return false;
  }
  capacity_ = kElementListInitialBytes;
  return true;
}

void ElementList::setUsed(uint32_t used) {
  // Capacity 0 is handled apart because capacity_ - 1 would wrap to the largest uint32 and let
  // every size through. With capacity 1,000, a request for 1,000 is stored as 999.
  used_ = capacity_ == 0 ? 0 : std::min(used, capacity_ - 1);
  MarkChanged();
}

bool ElementList::Grow(uint64_t newCapacity, uint32_t filled, uint32_t phase) {
  // The limit is tested on the 64-bit size, before the casts below narrow it to 32 bits.
  if (!handle_ || newCapacity > kMaxMemBlockBytes) return false;
  if (!ReAllocGlobalMem(*handle_, static_cast<uint32_t>(newCapacity), filled, phase)) return false;
  capacity_ = static_cast<uint32_t>(newCapacity);
  MarkChanged();
  return true;
}

uint8_t* ElementList::Reserve(uint32_t n) { return Reserve(n, 0, 0); }

uint8_t* ElementList::ReserveForReading(uint32_t n, uint64_t filePosition) {
  return Reserve(n, n, static_cast<uint32_t>(filePosition % kPageBytes));
}

uint8_t* ElementList::Reserve(uint32_t n, uint32_t filled, uint32_t phase) {
  // A capacity equal to n must grow too, or setUsed(n) would afterwards cut the list by one byte.
  if (capacity_ <= n) {
    const uint64_t newCapacity = uint64_t{n} + kElementListLoadSlackBytes;
    TraceNumber("DL Realloc:", static_cast<long long>(newCapacity));
    if (!Grow(newCapacity, filled, phase)) {
      Trace("DL Realloc->Failed");
      return nullptr;
    }
  }
  return Lock();
}

int ElementList::RequestMemory(uint32_t n) {
  // The 64-bit sum keeps a large n from wrapping and passing the test. With 100,000 bytes used and
  // n = 5,000, a capacity up to 137,000 grows by 133,000.
  if (uint64_t{capacity_} > uint64_t{used_} + n + kElementListSpareBytes) return 1;
  const uint64_t newCapacity = uint64_t{capacity_} + n + kElementListGrowthBytes;
  const uint32_t present = handle_ ? handle_->size() : 0;
  Trace("DL Memory Request:", std::to_string(present) + "->" + std::to_string(newCapacity));
  if (!Grow(newCapacity)) {
    Trace("DL Memory Request->Failed:");
    return 0;
  }
  return 1;
}

uint8_t* ElementList::Lock() { return handle_ && handle_->size() > 0 ? handle_->Lock() : nullptr; }

int ElementList::Unlock() {
  if (!handle_) return 0;
  handle_->Unlock();
  return handle_->lockCount();
}

std::span<uint8_t> RecordAt(std::span<uint8_t> list, size_t offset) {
  if (offset >= list.size()) return {};
  const int32_t length = LoadRecordLength(list.subspan(offset));
  // A length below the header is raised to 20 bytes, so the handler still sees that record once
  // before NextRecordOffset ends the walk. With only 12 bytes left in the list, the span has 12.
  const uint64_t extent = std::max<uint64_t>(kElementHeaderBytes, length > 0 ? uint64_t(length) : 0);
  return list.subspan(offset, static_cast<size_t>(std::min<uint64_t>(extent, list.size() - offset)));
}

std::optional<size_t> NextRecordOffset(std::span<const uint8_t> list, size_t offset) {
  if (offset >= list.size()) return std::nullopt;
  const int32_t length = LoadRecordLength(list.subspan(offset));
  // Past this test each step advances by at least a header, so the walk must end. Records of 60
  // and 40 bytes in a 100-byte list give offsets 0 and 60, then nothing, as 100 is the list's
  // size.
  if (length < 0 || static_cast<uint32_t>(length) < kElementHeaderBytes) return std::nullopt;
  const uint64_t next = uint64_t{offset} + static_cast<uint32_t>(length);
  if (next >= list.size()) return std::nullopt;
  return static_cast<size_t>(next);
}

}  // namespace kv
