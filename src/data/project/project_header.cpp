#include "data/project/project_header.h"

namespace kv {

ProjectHeader g_projectHeader;

namespace {
bool ValidInfo(int index) { return index >= 0 && index < kInfoTextCount; }
bool ValidVariable(int index) { return index >= 0 && index < kProjectVariableCount; }
}  // namespace

std::span<const char> ProjectHeader::infoField(int index) const {
  if (!ValidInfo(index)) return {};
  return Field(project_offset::kInfoTexts[index], project_offset::kInfoTextWidths[index]);
}

void ProjectHeader::setInfoText(int index, std::string_view text) {
  if (ValidInfo(index)) SetText(project_offset::kInfoTexts[index], project_offset::kInfoTextWidths[index], text);
}

std::string ProjectHeader::variableValue(int index) const {
  if (!ValidVariable(index)) return {};
  return Text(project_offset::kVariableValues + static_cast<size_t>(index) * kVariableValueBytes, kVariableValueBytes);
}

std::string ProjectHeader::variableName(int index) const {
  if (!ValidVariable(index)) return {};
  return Text(project_offset::kVariableNames + static_cast<size_t>(index) * kVariableNameBytes, kVariableNameBytes);
}

}  // namespace kv
