#include "platform/core/mem_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/recording_prompter.h"

namespace {

TEST(MemBlock, AllocatesZeroFilledAndTraces) {
  kvtest::RecordingTrace trace;
  kv::MemHandle block = kv::AllocGlobalMem(1000);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->size(), 1000u);
  uint8_t* p = block->Lock();
  for (uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(p[i], 0) << i;
  block->Unlock();
  ASSERT_EQ(trace.events().size(), 1u);
  EXPECT_EQ(trace.events()[0], "Memory Allocation:|1000");
}

TEST(MemBlock, GrowthKeepsBytesAndZeroFillsTheRest) {
  kvtest::RecordingTrace trace;
  kv::MemHandle block = kv::AllocGlobalMem(4);
  uint8_t* p = block->Lock();
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(0xA0 + i);
  block->Unlock();
  ASSERT_TRUE(kv::ReAllocGlobalMem(*block, 64));
  p = block->Lock();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], 0xA0 + i);
  for (int i = 4; i < 64; ++i) EXPECT_EQ(p[i], 0) << i;
  block->Unlock();
  EXPECT_EQ(trace.events().back(), "Memory Realloc:|64");
}

TEST(MemBlock, FailedGrowthLeavesTheBlockAsItWas) {
  kv::MemHandle block = kv::AllocGlobalMem(8);
  block->Lock()[7] = 0x5A;
  block->Unlock();
  EXPECT_FALSE(kv::ReAllocGlobalMem(*block, kv::kMaxMemBlockBytes + 1));
  EXPECT_EQ(block->size(), 8u);
  EXPECT_EQ(block->Lock()[7], 0x5A);
  block->Unlock();
}

TEST(MemBlock, OversizedAllocationIsNull) {
  EXPECT_EQ(kv::AllocGlobalMem(0xFFFFFFFFu), nullptr);
}

TEST(MemBlock, LocksNest) {
  kv::MemHandle block = kv::AllocGlobalMem(16);
  uint8_t* a = block->Lock();
  uint8_t* b = block->Lock();
  EXPECT_EQ(a, b);
  EXPECT_EQ(block->lockCount(), 2);
  block->Unlock();
  block->Unlock();
  block->Unlock();  // an extra unlock is harmless
  EXPECT_EQ(block->lockCount(), 0);
}

// A block about to be read into: the caller's bytes are neither copied nor
// zeroed, the rest is zero, and a large block starts at the asked place in
// its page; a large block that went leaves its pages to the next one, zeroed.
TEST(MemBlock, GrowingForFillingZeroesOnlyWhatTheCallerDoesNotWrite) {
  struct Case {
    uint32_t size;
    uint32_t filled;
    uint32_t phase;
  };
  for (const Case& c : {Case{64, 16, 5}, Case{3u << 20, 1u << 20, 4082}, Case{3u << 20, 0, 0}}) {
    for (int again = 0; again < 2; ++again) {
      kv::MemHandle block = kv::AllocGlobalMem(8);
      block->Lock()[7] = 0x5A;
      block->Unlock();
      ASSERT_TRUE(kv::ReAllocGlobalMem(*block, c.size, c.filled, c.phase));
      uint8_t* p = block->Lock();
      if (c.filled < 8) {
        EXPECT_EQ(p[7], 0x5A) << c.size;  // beyond the caller's: kept
      }
      for (uint32_t i = std::max<uint32_t>(c.filled, 8); i < c.size; i += 4093) ASSERT_EQ(p[i], 0) << c.size << " " << i;
      EXPECT_EQ(p[c.size - 1], 0);
      if (c.size >= (2u << 20)) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % kv::kPageBytes, c.phase);
      }
      std::memset(p, 0xEE, c.size);  // what the next block of its size must not show
      block->Unlock();
    }
  }
}

}  // namespace
