/*
 * Defines the settings tables that sit beside g_config and gives them their starting values.
 * ResetConfigDefaults runs before the files are read, so whatever a missing or short file does not
 * supply keeps its default. The user name and number are not part of the reset.
 */
#include "data/config/config_tables.h"

#include <cstring>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "platform/core/strings.h"

namespace kv {

PrintSettings g_printSettings{};
std::array<LineType, kLineTypeCount> g_lineTypes{};
std::array<uint32_t, kConfiguredColorCount> g_configuredColors{};
std::array<int16_t, kElementKindCount> g_kindWordTable1{};
std::array<int16_t, kElementKindCount> g_kindWordTable2{};
std::array<uint32_t, kElementKindCount> g_kindPenColors{};
std::array<uint32_t, kElementKindCount> g_kindSpareTable1{};
std::array<uint32_t, kElementKindCount> g_kindFillColors{};
std::array<uint32_t, kElementKindCount> g_kindSpareTable2{};
std::array<uint32_t, kExtraColorCount> g_extraColors{};
std::string g_userName;
int32_t g_userNumber = 0;

void ResetConfigDefaults() {
  g_config.Clear();
  std::memset(&g_printSettings, 0, sizeof g_printSettings);

  g_kindWordTable1.fill(0);
  g_kindWordTable2.fill(0);
  for (auto* table : {&g_kindPenColors, &g_kindSpareTable1, &g_kindFillColors, &g_kindSpareTable2})
    table->fill(kDefaultConfigColor);
  g_configuredColors.fill(kDefaultConfigColor);
  g_extraColors.fill(kDefaultConfigColor);

  for (int i = 0; i < kLineTypeCount; ++i) {
    LineType& type = g_lineTypes[static_cast<size_t>(i)];
    // Clears the whole name field too, so no characters of a longer earlier name remain after the
    // new one.
    std::memset(&type, 0, sizeof type);
    type.penStyle = 0;
    type.width = 1;
    // Names count from 1: entry 0 is "Default" and entry 1 is "L#2".
    std::string name = i == 0 ? std::string("Default") : "L#" + std::to_string(i + 1);
    CopyStringLimited(type.name, name.c_str());
  }

  g_config.setCharWidthMode(kCharWidthFixedFactor);
  g_config.setCharWidthPercent(48);
}

}  // namespace kv
