#include "app/project_tree_model.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/project_navigator.h"
#include "data/project/project.h"
#include "data/project/project_header.h"

namespace kv {

namespace {

std::string Decimal(int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

// The entry an item names, or null when the project has no such entry.
const CKavoDrw* EntryOf(TreeItemData data) {
  const uint32_t group = GroupOfItem(data);
  const uint32_t index = EntryOfItem(data);
  if (group >= kMaxProjectGroups) return nullptr;
  const auto& entries = g_groupEntries[group];
  return index < entries.size() ? &entries[index] : nullptr;
}

std::string EntryLabel(TreeItemData data, int32_t labelMode) {
  const CKavoDrw* entry = EntryOf(data);
  if (!entry) return {};
  switch (labelMode) {
    case kLabelDetails: {
      std::string numbers;
      if (g_projectHeader.numberTextOption() != 0) {
        numbers = entry->numberText;
      } else {
        numbers = Decimal(int64_t{EntryOfItem(data)} + 1) + "/" + Decimal(g_groupSizes[GroupOfItem(data)]);
      }
      return "(" + numbers + ") - " + entry->name + " - " + entry->description;
    }
    case kLabelNamesFunctions: return entry->name + " - " + entry->description;
    case kLabelFunctions: return entry->description;
    case kLabelNames:
    default: return entry->name;
  }
}

// The state picture of a group or of the project from its entries' check bits.
int32_t StateOfBits(int32_t bits) {
  switch (bits) {
    case 1: return kPictureUnchecked;
    case 2: return kPictureChecked;
    default: return kPicturePartly;
  }
}

}  // namespace

std::string ProjectItemLabel(TreeItemData data, int32_t labelMode) {
  if (IsProjectItem(data)) return g_projectName;
  if (IsGroupItem(data)) {
    const uint32_t group = GroupOfItem(data);
    return group < kMaxProjectGroups ? g_groupNames[group] : std::string();
  }
  return EntryLabel(data, labelMode);
}

ProjectTreeModel::ItemId ProjectTreeModel::NextSibling(ItemId id) const {
  if (!Contains(id)) return kNoItem;
  const Item& it = item(id);
  if (it.parent == kNoItem) return kNoItem;  // the root stands alone
  const auto& siblings = item(it.parent).children;
  const size_t next = static_cast<size_t>(it.position) + 1;
  return next < siblings.size() ? siblings[next] : kNoItem;
}

void ProjectTreeModel::ForgetSelection() {
  selectedGroupName_.clear();
  selectedEntryName_.clear();
  selectedGroup_ = -1;
  selectedEntry_ = -1;
}

void ProjectTreeModel::ResetTree() {
  ForgetSelection();
  items_.clear();
  changed_.clear();
  isChanged_.clear();
}

ProjectTreeModel::ItemId ProjectTreeModel::InsertItem(ItemId parent, int32_t image, int32_t stateImage,
                                                      TreeItemData data) {
  const ItemId id = static_cast<ItemId>(items_.size());
  Item added;
  added.data = data;
  added.image = image;
  added.stateImage = stateImage;
  added.text = GetItemLabel(data);
  if (Contains(parent)) {
    added.parent = parent;
    added.position = static_cast<int32_t>(items_[static_cast<size_t>(parent)].children.size());
    items_[static_cast<size_t>(parent)].children.push_back(id);
  }
  items_.push_back(std::move(added));
  isChanged_.push_back(false);
  return id;
}

void ProjectTreeModel::FillFromProject() {
  ResetTree();
  const ItemId root = InsertItem(kNoItem, kPictureProject, kPictureUnchecked, kProjectItemData);
  const uint32_t groups = std::min<uint32_t>(g_groupCount, kMaxProjectGroups);
  for (uint32_t g = 0; g < groups; ++g) {
    const ItemId group = InsertItem(root, kPictureGroup, kPictureUnchecked, GroupItemData(g));
    const auto& entries = g_groupEntries[g];
    const size_t count = std::min<size_t>(g_groupSizes[g], entries.size());
    for (size_t s = 0; s < count; ++s) {
      const CKavoDrw& entry = entries[s];
      InsertItem(group, (entry.type & 1) != 0 ? kPictureSheet : kPictureDocument,
                 entry.checked != 0 ? kPictureChecked : kPictureUnchecked,
                 EntryItemData(g, static_cast<uint32_t>(s)));
    }
  }
  UpdateCheckStates();
  // What the filling set is the starting point, not a change.
  TakeChanged();
}

int32_t ProjectTreeModel::ApplyToItems(ItemId first, int32_t operation, int32_t stateImage) {
  for (ItemId id = first; Contains(id); id = NextSibling(id)) {
    if (!item(id).children.empty()) ApplyToItems(item(id).children.front(), operation, stateImage);
    Operate(id, operation, stateImage);
  }
  return checkBits_;
}

void ProjectTreeModel::Operate(ItemId id, int32_t operation, int32_t stateImage) {
  const Item& it = item(id);
  switch (operation) {
    case kTreeSetParentStates:
      if (!it.children.empty()) SetStateImage(id, stateImage);
      break;
    case kTreeCollectChecks: checkBits_ |= it.stateImage == kPictureUnchecked ? 1 : 2; break;
    case kTreeSetStates: SetStateImage(id, stateImage); break;
    case kLabelDetails:
    case kLabelNames:
    case kLabelNamesFunctions:
    case kLabelFunctions: SetText(id, GetItemLabel(it.data)); break;
    case kTreeStoreChecks:
      if (IsEntryItem(it.data)) {
        const uint32_t group = GroupOfItem(it.data);
        const uint32_t index = EntryOfItem(it.data);
        if (group < kMaxProjectGroups && index < g_groupEntries[group].size()) {
          g_groupEntries[group][index].checked = it.stateImage == kPictureChecked ? CKavoDrw::kCheckedWhenMade : 0;
        }
      }
      break;
    default: break;
  }
}

void ProjectTreeModel::UpdateCheckStates() {
  const ItemId root = Root();
  if (root == kNoItem) return;
  ApplyToItems(root, kTreeSetParentStates, kPictureUnchecked);
  int32_t all = 0;
  for (ItemId group : item(root).children) {
    if (item(group).children.empty()) continue;
    checkBits_ = 0;
    ApplyToItems(item(group).children.front(), kTreeCollectChecks);
    SetStateImage(group, StateOfBits(checkBits_));
    all |= checkBits_;
  }
  if (all != 0) SetStateImage(root, StateOfBits(all));
}

void ProjectTreeModel::SetStateBelow(ItemId id, int32_t stateImage) {
  SetStateImage(id, stateImage);
  for (ItemId child : item(id).children) SetStateBelow(child, stateImage);
}

void ProjectTreeModel::ToggleCheck(ItemId id, int32_t state) {
  if (!Contains(id)) return;
  if (state == -1) state = item(id).stateImage == kPictureUnchecked ? kPictureChecked : kPictureUnchecked;
  SetStateBelow(id, state);
  UpdateCheckStates();
}

void ProjectTreeModel::CheckAll() { ApplyToItems(Root(), kTreeSetStates, kPictureChecked); }

void ProjectTreeModel::StoreCheckStates() { ApplyToItems(Root(), kTreeStoreChecks); }

void ProjectTreeModel::SetViewMode(int32_t mode) {
  labelMode_ = mode;
  ApplyToItems(Root(), kTreeRelabel);
}

void ProjectTreeModel::SetStateImage(ItemId id, int32_t stateImage) {
  Item& it = items_[static_cast<size_t>(id)];
  if (it.stateImage == stateImage) return;
  it.stateImage = stateImage;
  MarkChanged(id);
}

void ProjectTreeModel::SetText(ItemId id, std::string text) {
  Item& it = items_[static_cast<size_t>(id)];
  if (it.text == text) return;
  it.text = std::move(text);
  MarkChanged(id);
}

void ProjectTreeModel::MarkChanged(ItemId id) {
  if (isChanged_[static_cast<size_t>(id)]) return;
  isChanged_[static_cast<size_t>(id)] = true;
  changed_.push_back(id);
}

std::vector<ProjectTreeModel::ItemId> ProjectTreeModel::TakeChanged() {
  for (ItemId id : changed_) isChanged_[static_cast<size_t>(id)] = false;
  return std::exchange(changed_, {});
}

int32_t ProjectTreeModel::GetSelection(ItemId selected) {
  ForgetSelection();
  if (!Contains(selected)) return 0;
  const Item& it = item(selected);
  switch (it.image) {
    case kPictureGroup:
      selectedGroupName_ = it.text;
      selectedGroup_ = it.position;
      return 1;
    case kPictureSheet:
    case kPictureDocument:
      selectedEntry_ = it.position;
      selectedEntryName_ = it.text;
      if (Contains(it.parent)) {
        selectedGroupName_ = item(it.parent).text;
        selectedGroup_ = item(it.parent).position;
      }
      return 2;
    default: return 0;
  }
}

void ProjectTreeModel::OpenSelectedSheet(ItemId selected) {
  if (GetSelection(selected) != 2) return;
  g_currentGroup = static_cast<uint16_t>(selectedGroup_);
  g_currentSheet = selectedEntry_;
  if (ProjectNavigator* navigator = CurrentProjectNavigator()) navigator->GetSheet(0, 0);
}

}  // namespace kv
