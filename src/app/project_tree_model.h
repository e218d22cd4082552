#pragma once
// The project tree without its window: the items (the project at the root,
// its groups, each group's entries) with their pictures, check-box states
// and labels, the one walk behind every check and label change, and the
// selection record. The tree control shows these items; the check states
// live here and reach the project's entries only through StoreCheckStates.

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The 32-bit item data of a tree item.
using TreeItemData = uint32_t;
inline constexpr TreeItemData kProjectItemData = 0x10000000;
inline constexpr TreeItemData kGroupItemFlag = 0x01000000;

// A group g: g OR 0x01000000. An entry s of group g: the group in bits 16
// to 23, the entry in bits 0 to 15.
constexpr TreeItemData GroupItemData(uint32_t group) { return (group & 0xFFu) | kGroupItemFlag; }
constexpr TreeItemData EntryItemData(uint32_t group, uint32_t entry) {
  return ((group & 0xFFu) << 16) | (entry & 0xFFFFu);
}
constexpr bool IsProjectItem(TreeItemData data) { return data == kProjectItemData; }
constexpr bool IsGroupItem(TreeItemData data) { return !IsProjectItem(data) && (data & kGroupItemFlag) != 0; }
constexpr bool IsEntryItem(TreeItemData data) { return !IsProjectItem(data) && !IsGroupItem(data); }
constexpr uint32_t GroupOfItem(TreeItemData data) { return IsGroupItem(data) ? data & 0xFFu : (data >> 16) & 0xFFu; }
constexpr uint32_t EntryOfItem(TreeItemData data) { return data & 0xFFFFu; }

// The seven pictures of the tree's bitmap, by index; 2 to 4 serve as the
// check-box (state) pictures.
enum TreePicture : int32_t {
  kPictureGroup = 0,
  kPictureSheet = 1,      // an entry whose type has bit 0 set
  kPictureUnchecked = 2,
  kPictureChecked = 3,
  kPicturePartly = 4,     // a group or the project with checked and unchecked entries
  kPictureProject = 5,
  kPictureDocument = 6,   // an entry whose type has bit 0 clear
  kTreePictureCount = 7,
};
inline constexpr int32_t kTreePictureWidth = 16;

// How entries are labelled.
enum TreeLabelMode : int32_t {
  kLabelDetails = 5,         // "(s/n) - name - description", or "(number) - name - description"
  kLabelNames = 6,           // the file name
  kLabelNamesFunctions = 7,  // "name - description"
  kLabelFunctions = 8,       // the description
};

// Operations of ProjectTreeModel::ApplyToItems.
enum TreeOperation : int32_t {
  kTreeSetParentStates = 1,  // items with children get the given state picture
  kTreeCollectChecks = 2,    // check bits OR 1 for an unchecked item, OR 2 for any other
  kTreeSetStates = 3,        // every item gets the given state picture
  kTreeRelabel = 6,          // every item's text rebuilt (5 to 8 do the same)
  kTreeStoreChecks = 10,     // entries write their check state into the project
};

// The label of an item, read from the project: the project's name, a
// group's name, or an entry's texts by the label mode. Empty for an item
// that names no group or entry of the project.
std::string ProjectItemLabel(TreeItemData data, int32_t labelMode);

class ProjectTreeModel {
 public:
  using ItemId = int32_t;
  static constexpr ItemId kNoItem = -1;

  struct Item {
    TreeItemData data = 0;
    int32_t image = 0;
    int32_t stateImage = 0;
    std::string text;
    ItemId parent = kNoItem;
    int32_t position = 0;  // among its siblings, from 0
    std::vector<ItemId> children;
  };

  // ---- Items.

  // The project item, or kNoItem while the tree is empty.
  ItemId Root() const { return items_.empty() ? kNoItem : 0; }
  const Item& item(ItemId id) const { return items_[static_cast<size_t>(id)]; }
  size_t ItemCount() const { return items_.size(); }
  bool Contains(ItemId id) const { return id >= 0 && static_cast<size_t>(id) < items_.size(); }
  ItemId NextSibling(ItemId id) const;

  // Removes every item and forgets the selection.
  void ResetTree();
  // Appends an item under the parent (the root when kNoItem), labelled by
  // GetItemLabel.
  ItemId InsertItem(ItemId parent, int32_t image, int32_t stateImage, TreeItemData data);
  // Rebuilds the items from the project: the root, each group, each group's
  // entries, then UpdateCheckStates.
  void FillFromProject();

  // ---- Checks and labels.

  // For `first` and each following sibling, in order: the walk over the
  // item's children, then the operation on the item. The check bits.
  int32_t ApplyToItems(ItemId first, int32_t operation, int32_t stateImage = 0);
  // Groups and the project show whether their entries are all unchecked,
  // all checked, or mixed.
  void UpdateCheckStates();
  // State -1: unchecked becomes checked, checked and partly checked become
  // unchecked. The state goes to the item and all below it.
  void ToggleCheck(ItemId item, int32_t state = -1);
  void CheckAll();
  // Each entry's checked byte := 0xFF when its item is checked, else 0.
  void StoreCheckStates();
  void SetViewMode(int32_t mode);
  int32_t labelMode() const { return labelMode_; }
  int32_t checkBits() const { return checkBits_; }
  std::string GetItemLabel(TreeItemData data) const { return ProjectItemLabel(data, labelMode_); }

  // Items whose state picture or text changed since the last call, each once.
  std::vector<ItemId> TakeChanged();

  // ---- Selection.

  // The record of the selected item: 1 a group, 2 an entry, 0 anything else
  // (the project, or nothing selected).
  int32_t GetSelection(ItemId selected);
  const std::string& selectedGroupName() const { return selectedGroupName_; }
  const std::string& selectedEntryName() const { return selectedEntryName_; }
  int32_t selectedGroup() const { return selectedGroup_; }
  int32_t selectedEntry() const { return selectedEntry_; }
  // With an entry selected: it becomes the project's current entry and the
  // application opens it. Otherwise nothing happens.
  void OpenSelectedSheet(ItemId selected);

 private:
  void SetStateImage(ItemId id, int32_t stateImage);
  void SetText(ItemId id, std::string text);
  void MarkChanged(ItemId id);
  void Operate(ItemId id, int32_t operation, int32_t stateImage);
  void SetStateBelow(ItemId id, int32_t stateImage);
  void ForgetSelection();

  std::vector<Item> items_;
  std::vector<ItemId> changed_;
  std::vector<bool> isChanged_;
  int32_t labelMode_ = kLabelNames;
  int32_t checkBits_ = 0;
  std::string selectedGroupName_;
  std::string selectedEntryName_;
  int32_t selectedGroup_ = -1;
  int32_t selectedEntry_ = -1;
};

}  // namespace kv
