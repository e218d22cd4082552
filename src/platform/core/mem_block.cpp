/*
 * Creates and resizes zero-filled blocks, reporting an excessive size or exhausted memory as null
 * or false instead of an exception.
 */
#include "platform/core/mem_block.h"

#include <new>

#include "platform/core/trace.h"

namespace kv {

bool MemBlock::Resize(uint32_t newSize) {
  if (newSize > kMaxMemBlockBytes) return false;
  try {
    bytes_.resize(newSize);  // value-initialises (zeroes) the added bytes
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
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

bool ReAllocGlobalMem(MemBlock& block, uint32_t newSize) {
  TraceNumber("Memory Realloc:", newSize);
  return block.Resize(newSize);
}

}  // namespace kv
