#pragma once
// Movable memory blocks: zero-filled byte blocks known to their owner by a
// handle. The owner locks a block to get its address and keeps only byte
// offsets across an unlock; it also keeps the block's capacity and used size.

#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

// Requests above this size fail like an exhausted memory; no file this system
// reads needs a block anywhere near it.
constexpr uint32_t kMaxMemBlockBytes = 512u * 1024u * 1024u;

class MemBlock {
 public:
  uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }

  // Nested lock: the address stays valid until the matching Unlock and until
  // the block is resized.
  uint8_t* Lock() {
    ++locks_;
    return bytes_.data();
  }
  void Unlock() {
    if (locks_ > 0) --locks_;
  }
  int lockCount() const { return locks_; }

  // Grows or shrinks the block, keeping its bytes and zero-filling what is
  // added. On failure the block is left exactly as it was.
  bool Resize(uint32_t newSize);

 private:
  friend std::unique_ptr<MemBlock> AllocGlobalMem(uint32_t size);
  MemBlock() = default;
  std::vector<uint8_t> bytes_;
  int locks_ = 0;
};

using MemHandle = std::unique_ptr<MemBlock>;

// A new zero-filled block, or null when memory is exhausted. Traces
// "Memory Allocation:" with the size.
MemHandle AllocGlobalMem(uint32_t size);

// Grows the block to newSize (contents kept, added bytes zero). Returns false
// with the block untouched on failure. Traces "Memory Realloc:" with the size.
bool ReAllocGlobalMem(MemBlock& block, uint32_t newSize);

}  // namespace kv
