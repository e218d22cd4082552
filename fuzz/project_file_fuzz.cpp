// The project reader on any bytes, from the empty project each time; then
// the tables it filled are walked as their users walk them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/project/project.h"
#include "data/project/project_file.h"

namespace {
bool Consistent() {
  if (kv::g_groupCount > kv::kMaxProjectGroups) return false;
  if (kv::g_currentGroup != kv::kNoCurrentGroup && kv::g_currentGroup >= kv::g_groupCount) return false;
  for (int g = 0; g < kv::kMaxProjectGroups; ++g) {
    if (kv::g_groupEntries[static_cast<size_t>(g)].size() != kv::g_groupSizes[static_cast<size_t>(g)]) return false;
    if (g >= kv::g_groupCount && kv::g_groupSizes[static_cast<size_t>(g)] != 0) return false;
  }
  if (kv::g_codeTable.used > kv::g_codeTable.capacity()) return false;
  for (int b = kv::kFirstDataBlock; b <= kv::kLastDataBlock; ++b)
    if (kv::ProjectDataBlock(b).used > kv::ProjectDataBlock(b).capacity()) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool allocated = kv::AllocProjectWorkBlocks();
  if (!allocated) return 0;
  kv::ResetProject();
  kv::g_projectName = "fuzz.prg";
  kv::MemorySource file(std::span<const uint8_t>(data, size));
  kv::LoadProjectFrom(file);
  if (!Consistent()) __builtin_trap();

  kv::CodeRecord record;
  for (uint32_t offset = 0; offset + 64 <= kv::g_codeTable.used && offset < 64 * 64; offset += 64)
    if (!kv::CodeRecordAt(offset, &record)) __builtin_trap();
  if (kv::CodeRecordAt(kv::g_codeTable.used, &record)) __builtin_trap();
  kv::AddCodeRecord("fuzz", "record", 1);
  return 0;
}
