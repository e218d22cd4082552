#include "support/project_state.h"

#include <algorithm>
#include <cstring>

#include "data/project/project_header.h"

namespace kvtest {

void InstallProject(const std::string& projectName, const std::vector<MemoryGroup>& groups, uint16_t currentGroup,
                    int32_t currentSheet) {
  kv::ClearProjectForTesting();
  kv::g_projectName = projectName;
  const size_t count = std::min<size_t>(groups.size(), kv::kMaxProjectGroups);
  for (size_t g = 0; g < count; ++g) {
    kv::g_groupNames[g] = groups[g].name;
    kv::g_groupEntries[g].clear();
    for (const MemoryEntry& e : groups[g].entries) {
      kv::CKavoDrw entry;
      entry.name = e.name;
      entry.description = e.description;
      entry.numberText = e.numberText;
      entry.type = kv::kEntrySheet;
      kv::g_groupEntries[g].push_back(entry);
    }
    kv::g_groupSizes[g] = static_cast<uint16_t>(groups[g].entries.size());
  }
  kv::g_groupCount = static_cast<uint16_t>(count);
  kv::g_currentGroup = currentGroup;
  kv::g_currentSheet = currentSheet;
}

void InstallProjectSettings(const std::vector<uint8_t>& image) {
  kv::g_projectHeader.Clear();
  std::memcpy(kv::g_projectHeader.data(), image.data(), std::min(image.size(), kv::kProjectHeaderBytes));
}

}  // namespace kvtest
