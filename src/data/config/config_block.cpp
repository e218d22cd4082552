/*
 * Defines the one configuration block and the accessors that turn an index into a byte offset,
 * refusing an index outside its table before touching the block.
 */
#include "data/config/config_block.h"

#include <cstring>

namespace kv {

ConfigBlock g_config;

namespace {
bool ValidFolder(int index) { return index >= 0 && index < kFolderRecordCount; }
// Record 2 starts at 0 + 2 * 158 = 316. Callers check the index first, since a negative one would
// wrap to a huge offset.
size_t FolderOffset(int index) {
  return config_offset::kFolderRecords + static_cast<size_t>(index) * kFolderRecordBytes;
}
}  // namespace

FolderRecord ConfigBlock::folder(int index) const {
  // Zeroed first, so an invalid index gives a record with empty texts.
  FolderRecord record{};
  if (ValidFolder(index)) std::memcpy(&record, data() + FolderOffset(index), kFolderRecordBytes);
  return record;
}

void ConfigBlock::setFolder(int index, const FolderRecord& record) {
  if (ValidFolder(index)) std::memcpy(data() + FolderOffset(index), &record, kFolderRecordBytes);
}

std::string ConfigBlock::userText(int index) const {
  if (index < 0 || index > kUserTextUt) return {};
  return Text(config_offset::kUserTexts + static_cast<size_t>(index) * kUserTextBytes, kUserTextBytes);
}

std::string ConfigBlock::libraryName(int slot) const {
  if (slot < 0 || slot >= kMaxLibraries) return {};
  return Text(config_offset::kLibraryNames + static_cast<size_t>(slot) * kLibraryNameBytes, kLibraryNameBytes);
}

void ConfigBlock::setLibraryName(int slot, std::string_view name) {
  if (slot < 0 || slot >= kMaxLibraries) return;
  SetText(config_offset::kLibraryNames + static_cast<size_t>(slot) * kLibraryNameBytes, kLibraryNameBytes, name);
}

}  // namespace kv
