#include "data/project/project.h"

#include <algorithm>
#include <cstring>

#include "platform/core/strings.h"

namespace kv {

std::string g_projectName = kNoProjectName;
uint16_t g_groupCount = 1;
uint16_t g_currentGroup = 0;
int32_t g_currentSheet = -1;
std::array<std::string, kMaxProjectGroups> g_groupNames = {kDefaultGroupName};
std::array<uint16_t, kMaxProjectGroups> g_groupSizes{};
std::array<std::vector<CKavoDrw>, kMaxProjectGroups> g_groupEntries;
CodeTable g_codeTable;

namespace {

std::array<ProjectBlock, kLastDataBlock - kFirstDataBlock + 1> g_dataBlocks;
// Stands in for a block number outside 2 to 7, so that a wrong number can
// never reach another block.
ProjectBlock g_noBlock;
ProjectObserver* g_projectObserver = nullptr;

bool AllocBlock(ProjectBlock& block, uint32_t size) {
  block.handle = AllocGlobalMem(size);
  block.used = 0;
  return block.handle != nullptr;
}

}  // namespace

bool HasCurrentGroup() { return g_currentGroup < g_groupCount && g_currentGroup < kMaxProjectGroups; }

CKavoDrw* CurrentEntry() {
  if (!HasCurrentGroup() || g_currentSheet < 0) return nullptr;
  auto& entries = g_groupEntries[g_currentGroup];
  if (static_cast<size_t>(g_currentSheet) >= entries.size() || g_currentSheet >= g_groupSizes[g_currentGroup])
    return nullptr;
  return &entries[static_cast<size_t>(g_currentSheet)];
}

bool IsDocumentEntry(const CKavoDrw& entry) { return (entry.type & kEntryTypeMask) == kEntryDocument; }

int32_t FirstSheetOfCurrentGroup() {
  if (!HasCurrentGroup()) return 0;
  const auto& entries = g_groupEntries[g_currentGroup];
  const size_t count = std::min<size_t>(entries.size(), g_groupSizes[g_currentGroup]);
  for (size_t index = 0; index < count; ++index) {
    if (!IsDocumentEntry(entries[index])) return static_cast<int32_t>(index);
  }
  return 0;
}

bool CKavoDrw::Read(ByteSource& file) {
  ReadInt32(file);  // record version, not used
  ReadWordCString(file, name);
  ReadWordCString(file, description);
  ReadWordCString(file, numberText);
  type = ReadInt32(file);
  ReadWordCString(file, program);
  int32_t count = ReadInt32(file);
  if (file.AtEnd()) return false;
  if (count > 0) {
    // The last of the checked bytes wins.
    if (!file.Skip(static_cast<uint64_t>(count) - 1)) return false;
    int last = file.GetByte();
    if (last < 0) return false;
    checked = static_cast<uint8_t>(last);
  }
  return true;
}

ProjectBlock& ProjectDataBlock(int number) {
  if (number < kFirstDataBlock || number > kLastDataBlock) {
    g_noBlock = ProjectBlock{};
    return g_noBlock;
  }
  return g_dataBlocks[static_cast<size_t>(number - kFirstDataBlock)];
}

bool AllocProjectWorkBlocks() {
  return AllocBlock(g_codeTable, kProjectWorkBlockBytes) && AllocBlock(ProjectDataBlock(2), kProjectWorkBlockBytes) &&
         AllocBlock(ProjectDataBlock(5), kProjectWorkBlockBytes);
}

void FreeProjectBlocks() {
  g_codeTable.handle.reset();
  g_codeTable.used = 0;
  g_codeTable.locked = nullptr;
  for (auto& block : g_dataBlocks) block = ProjectBlock{};
}

int LockCodeTable() {
  if (!g_codeTable.handle) return 0;
  g_codeTable.locked = g_codeTable.handle->Lock();
  return 1;
}

void UnlockCodeTable() {
  if (!g_codeTable.handle) return;
  g_codeTable.handle->Unlock();
  if (g_codeTable.handle->lockCount() == 0) g_codeTable.locked = nullptr;
}

bool ResizeProjectBlock(ProjectBlock& block, uint64_t size) {
  if (size > kMaxMemBlockBytes) return false;
  if (!block.handle) {
    block.handle = AllocGlobalMem(static_cast<uint32_t>(size));
    return block.handle != nullptr;
  }
  return ReAllocGlobalMem(*block.handle, static_cast<uint32_t>(size));
}

int GrowCodeTable(uint32_t n) { return ResizeProjectBlock(g_codeTable, n) ? 1 : 0; }

int32_t AddCodeRecord(const char* name, const char* text, int16_t value) {
  uint64_t end = uint64_t{g_codeTable.used} + kCodeRecordBytes;
  if (end >= g_codeTable.capacity()) {
    uint64_t grown = uint64_t{g_codeTable.capacity()} + 1024;
    if (!ResizeProjectBlock(g_codeTable, grown)) return -1;
  }
  uint32_t offset = g_codeTable.used;
  if (uint64_t{offset} + kCodeRecordBytes > g_codeTable.capacity() || !LockCodeTable()) return -1;
  CodeRecord record{};
  // Bounded by one less than the fields, so a name keeps 18 characters and a
  // text 38, as the codes of converted projects always did.
  CopyStringLimited(record.name, name, static_cast<int>(sizeof record.name) - 1);
  CopyStringLimited(record.text, text, static_cast<int>(sizeof record.text) - 1);
  record.value = value;
  record.flag = 0;
  std::memcpy(g_codeTable.locked + offset, &record, sizeof record);
  g_codeTable.used += kCodeRecordBytes;
  UnlockCodeTable();
  return static_cast<int32_t>(offset);
}

namespace {

bool HoldsRecordAt(uint32_t offset) {
  return uint64_t{offset} + kCodeRecordBytes <= g_codeTable.used && g_codeTable.used <= g_codeTable.capacity();
}

}  // namespace

bool CodeRecordAt(uint32_t offset, CodeRecord* record) {
  if (!HoldsRecordAt(offset)) return false;
  if (!LockCodeTable()) return false;
  std::memcpy(record, g_codeTable.locked + offset, sizeof *record);
  UnlockCodeTable();
  return true;
}

bool ReadLockedCodeRecord(uint32_t offset, CodeRecord* record) {
  if (!HoldsRecordAt(offset) || g_codeTable.locked == nullptr) return false;
  std::memcpy(record, g_codeTable.locked + offset, sizeof *record);
  return true;
}

void ResetProject() {
  g_projectName = kNoProjectName;
  for (int g = 0; g < kMaxProjectGroups; ++g) {
    g_groupSizes[static_cast<size_t>(g)] = 0;
    g_groupEntries[static_cast<size_t>(g)].clear();
  }
  g_groupNames[0] = kDefaultGroupName;
  g_groupCount = 1;
  g_currentGroup = 0;
  g_codeTable.used = 0;
  for (int number : {2, 4, 5, 6, 7}) ProjectDataBlock(number).used = 0;
}

void ClearProjectForTesting() {
  ResetProject();
  for (auto& name : g_groupNames) name.clear();
  g_groupNames[0] = kDefaultGroupName;
  g_currentSheet = -1;
  g_projectHeader.Clear();
  FreeProjectBlocks();
  g_projectObserver = nullptr;
}

void SetProjectObserver(ProjectObserver* observer) { g_projectObserver = observer; }
ProjectObserver* CurrentProjectObserver() { return g_projectObserver; }

}  // namespace kv
