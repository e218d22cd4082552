#pragma once
// Movable memory blocks: zero-filled byte blocks known to their owner by a
// handle. The owner locks a block to get its address and keeps only byte
// offsets across an unlock; it also keeps the block's capacity and used size.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kv {

// Requests above this size fail like an exhausted memory; no file this system
// reads needs a block anywhere near it.
constexpr uint32_t kMaxMemBlockBytes = 512u * 1024u * 1024u;

// The system's page.
constexpr uint32_t kPageBytes = 4096;

class MemBlock {
 public:
  uint32_t size() const { return size_; }

  // Nested lock: the address stays valid until the matching Unlock and until
  // the block is resized.
  uint8_t* Lock() {
    ++locks_;
    return bytes_.get();
  }
  void Unlock() {
    if (locks_ > 0) --locks_;
  }
  int lockCount() const { return locks_; }

  // Grows or shrinks the block, keeping its bytes and zero-filling what is
  // added. On failure the block is left exactly as it was.
  bool Resize(uint32_t newSize);
  // The same, but the first `filled` bytes of a grown block are the
  // caller's, who writes every one of them before anything reads them (a
  // list read from its file): they are neither copied nor zeroed. A large
  // grown block starts `phase` bytes into a page (of kPageBytes): the system
  // copies a file into memory fastest at the place in a page where the file
  // offset lies in its own.
  bool ResizeForFilling(uint32_t newSize, uint32_t filled, uint32_t phase);

 private:
  friend std::unique_ptr<MemBlock> AllocGlobalMem(uint32_t size);
  MemBlock() = default;
  // Zeroed bytes from the system: small ones from the heap, large ones mapped
  // in huge pages where the system has them, so that filling a large block
  // (a sheet's element list read from its file) costs few page faults.
  class Bytes {
   public:
    Bytes() = default;
    // The first `unzeroed` bytes may hold anything; a mapped block starts
    // `phase` bytes into its first page.
    explicit Bytes(uint32_t size, uint32_t unzeroed = 0, uint32_t phase = 0);
    ~Bytes();
    Bytes(Bytes&& other) noexcept;
    Bytes& operator=(Bytes&& other) noexcept;
    uint8_t* get() const { return data_; }

   private:
    uint8_t* base_ = nullptr;  // what was mapped or allocated
    uint8_t* data_ = nullptr;  // the block's first byte
    size_t mapped_ = 0;        // bytes mapped, 0 for heap bytes
  };

  Bytes bytes_;
  uint32_t size_ = 0;
  int locks_ = 0;
};

using MemHandle = std::unique_ptr<MemBlock>;

// A new zero-filled block, or null when memory is exhausted. Traces
// "Memory Allocation:" with the size.
MemHandle AllocGlobalMem(uint32_t size);

// Grows the block to newSize (contents kept, added bytes zero). Returns false
// with the block untouched on failure. Traces "Memory Realloc:" with the size.
// With `filled` and `phase`, as ResizeForFilling.
bool ReAllocGlobalMem(MemBlock& block, uint32_t newSize, uint32_t filled = 0, uint32_t phase = 0);

}  // namespace kv
