#pragma once
// The project globals set directly in memory, as a loaded project leaves
// them, for tests of what reads the project (text codes, navigation).

#include <cstdint>
#include <string>
#include <vector>

#include "data/project/project.h"

namespace kvtest {

struct MemoryEntry {
  std::string name;
  std::string description;
  std::string numberText;
};

struct MemoryGroup {
  std::string name;
  std::vector<MemoryEntry> entries;
};

// Clears the project, then sets its name, groups (names, sizes, entries,
// count), the current group and the current entry index. The settings block
// is left as ClearProjectForTesting leaves it (zero).
void InstallProject(const std::string& projectName, const std::vector<MemoryGroup>& groups, uint16_t currentGroup,
                    int32_t currentSheet);

// Puts a settings image (ProjectSettingsImage::bytes) into g_projectHeader.
void InstallProjectSettings(const std::vector<uint8_t>& image);

}  // namespace kvtest
