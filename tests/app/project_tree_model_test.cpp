#include "app/project_tree_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/project/project.h"
#include "data/project/project_header.h"
#include "recording_navigator.h"
#include "support/project_fixture.h"
#include "support/project_state.h"

namespace {

using kv::ProjectTreeModel;
using Id = ProjectTreeModel::ItemId;

constexpr int32_t kUnchecked = kv::kPictureUnchecked;
constexpr int32_t kChecked = kv::kPictureChecked;
constexpr int32_t kPartly = kv::kPicturePartly;

kvtest::MemoryEntry E(std::string name, std::string description = "", std::string number = "") {
  return {std::move(name), std::move(description), std::move(number)};
}

// The project's entries get these checked bytes, group by group.
void SetChecks(const std::vector<std::vector<uint8_t>>& checks) {
  for (size_t g = 0; g < checks.size(); ++g)
    for (size_t s = 0; s < checks[g].size(); ++s) kv::g_groupEntries[g][s].checked = checks[g][s];
}

class ProjectTreeModelTest : public ::testing::Test {
 protected:
  void TearDown() override { kv::ClearProjectForTesting(); }

  // Power: a, b, c; Control: d, e.
  void InstallPlant(const std::vector<std::vector<uint8_t>>& checks) {
    kvtest::InstallProject("Plant.prg",
                           {{"Power", {E("a.sch", "mains"), E("b.sch", "drives"), E("c.sch", "spare")}},
                            {"Control", {E("d.sch", "plc"), E("e.sch", "panel")}}},
                           0, -1);
    SetChecks(checks);
    model.FillFromProject();
  }

  Id Group(int g) const { return model.item(model.Root()).children.at(static_cast<size_t>(g)); }
  Id Entry(int g, int s) const { return model.item(Group(g)).children.at(static_cast<size_t>(s)); }
  int32_t State(Id id) const { return model.item(id).stateImage; }
  // The state pictures of the root, the groups and then every entry, in tree order.
  std::vector<int32_t> States() const {
    std::vector<int32_t> out{State(model.Root())};
    for (Id group : model.item(model.Root()).children) out.push_back(State(group));
    for (Id group : model.item(model.Root()).children)
      for (Id entry : model.item(group).children) out.push_back(State(entry));
    return out;
  }

  ProjectTreeModel model;
};

TEST_F(ProjectTreeModelTest, ItemsCarryTheirDataPicturesAndLabels) {
  kvtest::InstallProject("Plant.prg", {{"Power", {E("a.sch"), E("manual.pdf")}}, {"Empty", {}}}, 0, -1);
  kv::g_groupEntries[0][0].type = 5;   // bit 0 set: a sheet
  kv::g_groupEntries[0][1].type = 32;  // a printable document
  model.FillFromProject();

  const Id root = model.Root();
  ASSERT_EQ(model.ItemCount(), 5u);
  EXPECT_EQ(model.item(root).data, 0x10000000u);
  EXPECT_EQ(model.item(root).image, kv::kPictureProject);
  EXPECT_EQ(model.item(root).text, "Plant.prg");
  EXPECT_EQ(model.item(Group(1)).data, 0x01000001u);
  EXPECT_EQ(model.item(Group(1)).image, kv::kPictureGroup);
  EXPECT_EQ(model.item(Group(1)).text, "Empty");
  EXPECT_EQ(model.item(Entry(0, 1)).data, (0u << 16) | 1u);
  EXPECT_EQ(model.item(Entry(0, 0)).image, kv::kPictureSheet);
  EXPECT_EQ(model.item(Entry(0, 1)).image, kv::kPictureDocument);
  EXPECT_EQ(model.item(Entry(0, 1)).text, "manual.pdf");

  EXPECT_EQ(kv::EntryItemData(3, 7), 0x00030007u);
  EXPECT_TRUE(kv::IsEntryItem(kv::EntryItemData(0, 0)));
  EXPECT_EQ(kv::GroupOfItem(kv::GroupItemData(127)), 127u);
  EXPECT_EQ(kv::GroupOfItem(kv::EntryItemData(127, 65535)), 127u);
  EXPECT_EQ(kv::EntryOfItem(kv::EntryItemData(127, 65535)), 65535u);
}

// The state pictures of root, groups and entries follow from the entries'
// checked bytes.
TEST_F(ProjectTreeModelTest, GroupsAndTheProjectAggregateTheirEntries) {
  struct Case {
    std::vector<std::vector<uint8_t>> checks;
    std::vector<int32_t> states;  // root, Power, Control, then a to e
  };
  const Case cases[] = {
      {{{0xFF, 0, 0xFF}, {0, 0}}, {kPartly, kPartly, kUnchecked, kChecked, kUnchecked, kChecked, kUnchecked, kUnchecked}},
      {{{1, 1, 1}, {7, 0xFF}}, {kChecked, kChecked, kChecked, kChecked, kChecked, kChecked, kChecked, kChecked}},
      {{{0, 0, 0}, {0, 0}}, {kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked}},
      {{{0xFF, 0xFF, 0xFF}, {0, 0}}, {kPartly, kChecked, kUnchecked, kChecked, kChecked, kChecked, kUnchecked, kUnchecked}},
  };
  for (const Case& c : cases) {
    InstallPlant(c.checks);
    EXPECT_EQ(States(), c.states);
  }
}

TEST_F(ProjectTreeModelTest, AnEmptyGroupStaysUncheckedAndDoesNotCountForTheProject) {
  kvtest::InstallProject("Plant.prg", {{"Empty", {}}, {"Power", {E("a.sch")}}}, 0, -1);
  model.FillFromProject();
  EXPECT_EQ(State(model.Root()), kChecked);
  EXPECT_EQ(State(Group(0)), kUnchecked);
  EXPECT_EQ(State(Group(1)), kChecked);
}

TEST_F(ProjectTreeModelTest, WithoutAProjectTheRootAndTheEmptyGroupShowUnchecked) {
  kv::ClearProjectForTesting();
  kv::ResetProject();
  model.FillFromProject();
  ASSERT_EQ(model.ItemCount(), 2u);
  EXPECT_EQ(model.item(model.Root()).text, "<->");
  EXPECT_EQ(model.item(Group(0)).text, "Sheets");
  EXPECT_EQ(States(), (std::vector<int32_t>{kUnchecked, kUnchecked}));
}

TEST_F(ProjectTreeModelTest, ToggleUnchecksAPartlyCheckedGroupThenChecksItAll) {
  InstallPlant({{0xFF, 0, 0xFF}, {0, 0}});

  model.ToggleCheck(Group(0));
  EXPECT_EQ(States(), (std::vector<int32_t>{kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked, kUnchecked,
                                            kUnchecked, kUnchecked}));
  model.ToggleCheck(Group(0));
  EXPECT_EQ(States(),
            (std::vector<int32_t>{kPartly, kChecked, kUnchecked, kChecked, kChecked, kChecked, kUnchecked, kUnchecked}));
  model.ToggleCheck(Group(1));
  EXPECT_EQ(States(), std::vector<int32_t>(8, kChecked));
  // A checked entry becomes unchecked, its group and the root partly checked.
  model.ToggleCheck(Entry(1, 0));
  EXPECT_EQ(States(),
            (std::vector<int32_t>{kPartly, kChecked, kPartly, kChecked, kChecked, kChecked, kUnchecked, kChecked}));
  // The root toggles everything; partly checked becomes unchecked.
  model.ToggleCheck(model.Root());
  EXPECT_EQ(States(), std::vector<int32_t>(8, kUnchecked));
  // A given state is set as it is.
  model.ToggleCheck(Group(1), kChecked);
  EXPECT_EQ(State(Entry(1, 1)), kChecked);
  EXPECT_EQ(State(model.Root()), kPartly);
}

TEST_F(ProjectTreeModelTest, CheckStatesReachTheEntriesOnlyWhenStored) {
  InstallPlant({{0xFF, 0, 0xFF}, {0, 0}});
  model.ToggleCheck(Entry(0, 0));
  model.ToggleCheck(Entry(1, 1));
  EXPECT_EQ(kv::g_groupEntries[0][0].checked, 0xFF);
  EXPECT_EQ(kv::g_groupEntries[1][1].checked, 0);

  model.StoreCheckStates();
  std::vector<uint8_t> stored;
  for (int g = 0; g < 2; ++g)
    for (const kv::CKavoDrw& entry : kv::g_groupEntries[static_cast<size_t>(g)]) stored.push_back(entry.checked);
  EXPECT_EQ(stored, (std::vector<uint8_t>{0, 0, 0xFF, 0, 0xFF}));
}

TEST_F(ProjectTreeModelTest, CheckAllChecksEveryItemEmptyGroupsToo) {
  kvtest::InstallProject("Plant.prg", {{"Power", {E("a.sch"), E("b.sch")}}, {"Empty", {}}}, 0, -1);
  SetChecks({{0, 0}});
  model.FillFromProject();
  model.CheckAll();
  EXPECT_EQ(State(model.Root()), kChecked);
  EXPECT_EQ(State(Group(1)), kChecked);
  // A later toggle recomputes the groups with entries only.
  model.ToggleCheck(Entry(0, 0));
  EXPECT_EQ(State(Group(0)), kPartly);
  EXPECT_EQ(State(Group(1)), kChecked);
  model.StoreCheckStates();
  EXPECT_EQ(kv::g_groupEntries[0][0].checked, 0);
  EXPECT_EQ(kv::g_groupEntries[0][1].checked, 0xFF);
}

TEST_F(ProjectTreeModelTest, LabelModesBuildTheEntryTexts) {
  std::vector<kvtest::MemoryEntry> seven;
  for (int i = 1; i <= 7; ++i) {
    const std::string n = std::to_string(i);
    seven.push_back(E(std::string("s").append(n).append(".sch"), std::string("part ").append(n), std::string("00").append(n)));
  }
  kvtest::InstallProject("Plant.prg", {{"Power", seven}}, 0, -1);
  model.FillFromProject();
  ASSERT_EQ(model.labelMode(), kv::kLabelNames);

  struct Case {
    int32_t mode;
    uint8_t numberTextOption;
    std::string third;
  };
  const Case cases[] = {
      {kv::kLabelDetails, 0, "(3/7) - s3.sch - part 3"},
      {kv::kLabelDetails, 1, "(003) - s3.sch - part 3"},
      {kv::kLabelNames, 0, "s3.sch"},
      {kv::kLabelNamesFunctions, 0, "s3.sch - part 3"},
      {kv::kLabelFunctions, 0, "part 3"},
  };
  for (const Case& c : cases) {
    kvtest::InstallProjectSettings(kvtest::ProjectSettingsImage().numberTextOption(c.numberTextOption).bytes());
    model.SetViewMode(c.mode);
    EXPECT_EQ(model.item(Entry(0, 2)).text, c.third) << c.mode;
    EXPECT_EQ(model.item(Group(0)).text, "Power");
    EXPECT_EQ(model.item(model.Root()).text, "Plant.prg");
  }
}

TEST_F(ProjectTreeModelTest, RelabellingReportsTheChangedItemsOnce) {
  InstallPlant({{0, 0, 0}, {0, 0}});
  EXPECT_TRUE(model.TakeChanged().empty());
  model.SetViewMode(kv::kLabelFunctions);
  model.SetViewMode(kv::kLabelDetails);
  EXPECT_EQ(model.TakeChanged(), (std::vector<Id>{Entry(0, 0), Entry(0, 1), Entry(0, 2), Entry(1, 0), Entry(1, 1)}));
  model.SetViewMode(kv::kLabelDetails);
  EXPECT_TRUE(model.TakeChanged().empty());
}

TEST_F(ProjectTreeModelTest, TheSelectionRecordNamesTheGroupAndTheEntry) {
  InstallPlant({{0, 0, 0}, {0, 0}});
  EXPECT_EQ(model.GetSelection(Entry(1, 1)), 2);
  EXPECT_EQ(model.selectedGroupName(), "Control");
  EXPECT_EQ(model.selectedGroup(), 1);
  EXPECT_EQ(model.selectedEntryName(), "e.sch");
  EXPECT_EQ(model.selectedEntry(), 1);

  EXPECT_EQ(model.GetSelection(Group(1)), 1);
  EXPECT_EQ(model.selectedGroupName(), "Control");
  EXPECT_EQ(model.selectedGroup(), 1);
  EXPECT_EQ(model.selectedEntryName(), "");
  EXPECT_EQ(model.selectedEntry(), -1);

  for (Id none : {model.Root(), ProjectTreeModel::kNoItem}) {
    EXPECT_EQ(model.GetSelection(none), 0);
    EXPECT_EQ(model.selectedGroup(), -1);
    EXPECT_EQ(model.selectedEntry(), -1);
    EXPECT_EQ(model.selectedGroupName(), "");
  }
}

TEST_F(ProjectTreeModelTest, OnlyAnEntryIsOpened) {
  kvtest::RecordingNavigator navigator;
  InstallPlant({{0, 0, 0}, {0, 0}});
  kv::g_currentGroup = 0;
  kv::g_currentSheet = 0;

  model.OpenSelectedSheet(Group(1));
  model.OpenSelectedSheet(model.Root());
  model.OpenSelectedSheet(ProjectTreeModel::kNoItem);
  EXPECT_TRUE(navigator.calls.empty());
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_currentSheet, 0);

  model.OpenSelectedSheet(Entry(1, 1));
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"0,0 at 1/1"}));
}

// Sizes beyond the entries held, and entries gone since the tree was built,
// are never read or written.
TEST_F(ProjectTreeModelTest, GroupSizeBeyondItsEntriesIsBounded) {
  InstallPlant({{0, 0, 0}, {0, 0}});
  kv::g_groupSizes[1] = 9;
  model.FillFromProject();
  EXPECT_EQ(model.item(Group(1)).children.size(), 2u);

  kv::ResetProject();
  model.CheckAll();
  model.StoreCheckStates();
  model.SetViewMode(kv::kLabelDetails);
  EXPECT_EQ(model.item(Entry(0, 0)).text, "");
}

}  // namespace
