#include "platform/core/mem_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "platform/core/trace.h"

namespace kv {

namespace {

// Blocks from this size on are mapped rather than taken from the heap.
constexpr size_t kMappedBlockBytes = size_t{2} << 20;

// The pages of the last large block that went, kept for the next large block
// that fits them: a sheet's element list replaced by the next sheet's takes
// pages already in use instead of faulting in fresh ones. Blocks are made on
// any thread; the spare is guarded.
struct SpareMapping {
  std::mutex mutex;
  void* data = nullptr;
  size_t size = 0;
};

SpareMapping& Spare() {
  static SpareMapping spare;
  return spare;
}

// A mapping of at least `length` bytes whose bytes from `zeroFrom` to
// `zeroTo` are zero; its length in `mapped`. Null when the system has none.
void* MapZeroed(size_t length, size_t zeroFrom, size_t zeroTo, size_t* mapped) {
  {
    SpareMapping& spare = Spare();
    std::lock_guard<std::mutex> lock(spare.mutex);
    // A spare far larger than asked for is left for a larger block.
    if (spare.data && spare.size >= length && spare.size / 2 <= length) {
      void* taken = std::exchange(spare.data, nullptr);
      *mapped = std::exchange(spare.size, 0);
      if (zeroFrom < zeroTo) std::memset(static_cast<uint8_t*>(taken) + zeroFrom, 0, zeroTo - zeroFrom);
      return taken;
    }
  }
  void* fresh = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (fresh == MAP_FAILED) return nullptr;
  ::madvise(fresh, length, MADV_HUGEPAGE);  // a hint: without huge pages it is ignored
  *mapped = length;
  return fresh;
}

void Unmap(void* data, size_t size) {
  SpareMapping& spare = Spare();
  {
    std::lock_guard<std::mutex> lock(spare.mutex);
    if (size >= spare.size) {
      std::swap(spare.data, data);
      std::swap(spare.size, size);
    }
  }
  if (data) ::munmap(data, size);
}

}  // namespace

MemBlock::Bytes::Bytes(uint32_t size, uint32_t unzeroed, uint32_t phase) {
  if (size >= kMappedBlockBytes) {
    phase %= kPageBytes;
    base_ = static_cast<uint8_t*>(MapZeroed(phase + size, phase + unzeroed, phase + size, &mapped_));
    if (base_) {
      data_ = base_ + phase;
      return;
    }
  }
  data_ = base_ = static_cast<uint8_t*>(std::calloc(std::max<size_t>(size, 1), 1));
}

MemBlock::Bytes::~Bytes() {
  if (mapped_ != 0) {
    Unmap(base_, mapped_);
  } else {
    std::free(base_);
  }
}

MemBlock::Bytes::Bytes(Bytes&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)),
      data_(std::exchange(other.data_, nullptr)),
      mapped_(std::exchange(other.mapped_, 0)) {}

MemBlock::Bytes& MemBlock::Bytes::operator=(Bytes&& other) noexcept {
  if (this != &other) {
    Bytes gone(std::move(*this));
    base_ = std::exchange(other.base_, nullptr);
    data_ = std::exchange(other.data_, nullptr);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

bool MemBlock::Resize(uint32_t newSize) { return ResizeForFilling(newSize, 0, 0); }

bool MemBlock::ResizeForFilling(uint32_t newSize, uint32_t filled, uint32_t phase) {
  if (newSize > kMaxMemBlockBytes) return false;
  if (newSize <= size_) {
    size_ = newSize;  // the bytes beyond stay allocated until the block grows or goes
    return true;
  }
  // A fresh zeroed block with the old bytes copied in: a large one takes its
  // zeros from the system's fresh pages instead of writing them.
  filled = std::min(filled, newSize);
  Bytes grown(newSize, filled, phase);
  if (!grown.get()) return false;
  if (size_ > filled) std::memcpy(grown.get() + filled, bytes_.get() + filled, size_ - filled);
  bytes_ = std::move(grown);
  size_ = newSize;
  return true;
}

MemHandle AllocGlobalMem(uint32_t size) {
  TraceNumber("Memory Allocation:", size);
  if (size > kMaxMemBlockBytes) return nullptr;
  // make_unique could not reach the private constructor; this friend function can. If Resize then
  // fails, the handle frees the block.
  MemHandle block(new (std::nothrow) MemBlock);
  if (!block || !block->Resize(size)) return nullptr;
  return block;
}

bool ReAllocGlobalMem(MemBlock& block, uint32_t newSize, uint32_t filled, uint32_t phase) {
  TraceNumber("Memory Realloc:", newSize);
  return block.ResizeForFilling(newSize, filled, phase);
}

}  // namespace kv
