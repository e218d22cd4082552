// Any bytes read as an old project (version 2): entries, settings, code
// records. The side file it names is looked for in a folder that does not
// exist. Afterwards there is one group whose size is the entries read, and
// the code table holds whole records only.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/config/config_block.h"
#include "data/import/old_project_import.h"
#include "data/project/project.h"
#include "platform/core/strings.h"

namespace {

bool Setup() {
  if (!kv::AllocProjectWorkBlocks()) __builtin_trap();
  kv::FolderRecord folder{};
  kv::CopyStringLimited(folder.directory, "/nonexistent-project-folder/");
  kv::g_config.setFolder(kv::kFolderProject, folder);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Setup();
  (void)ready;
  kv::ResetProject();
  kv::MemorySource source(std::span<const uint8_t>(data, size));
  kv::LoadOldProjectFile(source);
  if (kv::g_groupCount != 1 || kv::g_currentGroup != 0) __builtin_trap();
  if (kv::g_groupSizes[0] != kv::g_groupEntries[0].size()) __builtin_trap();
  if (kv::g_codeTable.used % kv::kCodeRecordBytes != 0 || kv::g_codeTable.used > kv::g_codeTable.capacity())
    __builtin_trap();
  return 0;
}
