#include "data/sheet/text_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/config/config_files.h"
#include "data/project/project.h"
#include "data/sheet/reference_frame.h"
#include "support/config_fixture.h"
#include "support/german_locale.h"
#include "support/project_fixture.h"
#include "support/project_state.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::MemoryGroup;

// Two groups of 3 and 2 sheets; the current entry is the third of the first
// group (index 2), its last.
std::vector<MemoryGroup> PlantGroups() {
  return {{"Power",
           {{"S1.SCH", "Supply", "001"}, {"S2.SCH", "Motors", "002"}, {"S3.SCH", "Heating", "003"}}},
          {"Control", {{"C1.SCH", "PLC", "101"}, {"C2.SCH", "Panel", "102"}}}};
}

kvtest::ProjectSettingsImage PlantSettings() {
  kvtest::ProjectSettingsImage settings;
  settings.infoText(kv::kInfoId, "Drawing 4711")
      .infoText(kv::kInfoIf, "Firm")
      .infoText(kv::kInfoIo, "Owner")
      .infoText(kv::kInfoIr, "Rev B")
      .infoText(kv::kInfoI1, "Line one")
      .infoText(kv::kInfoI2, "Line two")
      .variable(0, "VOLTAGE", "400 V")
      .variable(3, "MOTOR", "M1 7.5 kW")
      .variable(6, "SEVENTH", "seven")
      .variable(63, "LAST", "sixty-four");
  return settings;
}

class TextCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kvtest::InstallProject("Plant", PlantGroups(), 0, 2);
    kvtest::InstallProjectSettings(PlantSettings().bytes());
    const auto config = kvtest::ConfigBlockImage()
                            .userText(kv::kUserTextUg, "Group user")
                            .userText(kv::kUserTextUd, "Designer")
                            .userText(kv::kUserTextUr, "Reviewer")
                            .userText(kv::kUserTextUt, "Tester")
                            .bytes();
    std::memcpy(kv::g_config.data(), config.data(), config.size());
    kv::g_userName = "Default";

    header.Clear();
    header.setFirstColumn(1);
    header.setFirstRow(1);
    header.SetText(kv::sheet_offset::kBText, kv::kBTextBytes, "B-text");
    header.SetText(kv::sheet_offset::kWText, kv::kWTextBytes, "W-text");
  }
  void TearDown() override {
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
  }

  std::string Expand(std::string_view text, std::string_view substitute = {}, int column = 0, int row = 2) {
    std::string out = "stale";
    kv::ExpandTextCodes(sheet, text, substitute, column, row, out, 1);
    return out;
  }

  kv::SheetHeader header;
  kv::SheetCodeSource sheet{"C:\\PLANT\\SHEETS\\S3.SCH", "17/12/26", &header};
};

struct CodeRow {
  const char* text;
  const char* expected;
};

// Number-text option clear, current entry index 2 of group 0, 5 entries in all.
constexpr CodeRow kCodeRows[] = {
    {"Sheet %n of %k", "Sheet 3 of 5"},
    {"%N", "3"},
    {"%+", ""},  // the current entry is the last of its group
    {"%t", "3"},
    {"%k", "5"},
    {"%j", "2"},
    {"%x", "1"},
    {"%g", "Power"},
    {"%G", "Power"},
    {"%p", "Plant"},
    {"%s", "S3.SCH"},
    {"%d", "17/12/26"},
    {"%b/%w", "B-text/W-text"},
    {"%c", "1"},
    {"%r", "3"},
    {"[%o]", "[]"},
    {"[%f]", "[]"},
    {"%ud %ug %ur %ut %un", "Designer Group user Reviewer Tester Default"},
    {"%UD", "Designer"},
    {"a%uzb", "ab"},  // the z is consumed
    {"a%u", "a"},
    {"%id|%if|%io|%ir|%i1|%i2", "Drawing 4711|Firm|Owner|Rev B|Line one|Line two"},
    {"%is", "Heating"},
    {"a%iqb", "ab"},
    {"a%i", "a"},
    {"%ia<Motor>", "M1 7.5 kW"},
    {"%IA<motor>!", "M1 7.5 kW!"},
    {"%ia<unknown>", "<unknown>"},
    {"%ia<Motor", "<Motor"},  // no closing sign: copied as text
    {"%ia7", "seven"},
    {"%ia07", "seven"},
    {"%ia1", "400 V"},
    {"%ia64", "sixty-four"},
    {"%ia65", "5"},
    {"%ia0", ""},
    {"%ia99999999999999999999", "9999999999999999999"},  // only the first digit is consumed
    {"%iax", ""},
    {"%ia", ""},
    {"100%", "100"},
    {"a%%b", "ab"},
    {"%q%z%9", ""},
    {"plain text", "plain text"},
    {"", ""},
};

TEST_F(TextCodesTest, EveryCodeRow) {
  for (const CodeRow& row : kCodeRows) EXPECT_EQ(Expand(row.text), row.expected) << "text " << row.text;
}

TEST_F(TextCodesTest, SubstituteTextStandsForO) {
  EXPECT_EQ(Expand("Ref %o", "K12"), "Ref K12");
}

TEST_F(TextCodesTest, ColumnAndRowLabelsFollowTheHeader) {
  EXPECT_EQ(Expand("%c%r", {}, 0, 0), "11");
  header.setLabelStyle(kv::kColumnsLettered);
  EXPECT_EQ(Expand("%c%r", {}, 0, 0), "A1");
  EXPECT_EQ(Expand("%c", {}, 26, 0), "AA");
  std::string out;
  kv::ExpandTextCodes(sheet, "%c", {}, 0, 0, out, 0);  // not counted from the first number
  EXPECT_EQ(out, "@");
}

TEST_F(TextCodesTest, WithoutACurrentEntry) {
  kv::g_currentSheet = -1;
  EXPECT_EQ(Expand("%n"), "0");
  EXPECT_EQ(Expand("%+"), "1");  // -1 + 1 is below the group's size
  EXPECT_EQ(Expand("[%is]"), "[]");
  // %s gives the document's file name.
  EXPECT_EQ(Expand("%s"), "S3.SCH");
  sheet.path = "/home/user/plant/S9.SCH";
  EXPECT_EQ(Expand("%s"), "S9.SCH");
}

TEST_F(TextCodesTest, NumberTextOptionUsesTheEntriesNumberTexts) {
  kvtest::InstallProjectSettings(PlantSettings().numberTextOption(1).bytes());
  EXPECT_EQ(Expand("%n"), "003");
  EXPECT_EQ(Expand("[%+]"), "[]");
  kv::g_currentSheet = 1;
  EXPECT_EQ(Expand("%n %+"), "002 003");
  kv::g_currentSheet = -1;
  EXPECT_EQ(Expand("[%n]"), "[]");
}

TEST_F(TextCodesTest, NextSheetWithinTheGroup) {
  kv::g_currentSheet = 1;
  EXPECT_EQ(Expand("%n/%+"), "2/3");
  kv::g_currentGroup = 1;
  kv::g_currentSheet = 0;
  EXPECT_EQ(Expand("%x %g %t %n/%+ %s"), "2 Control 2 1/2 C1.SCH");
}

TEST_F(TextCodesTest, NoCurrentGroupGivesNoGroupValues) {
  kv::g_currentGroup = 5;
  EXPECT_EQ(Expand("[%t][%g][%+][%is]%x"), "[][][][]6");
}

TEST_F(TextCodesTest, NoProjectOpenShowsItsName) {
  kv::ResetProject();
  EXPECT_EQ(kv::g_projectName, kv::kNoProjectName);
  EXPECT_EQ(Expand("%p"), "<->");
}

TEST_F(TextCodesTest, GroupNamesAreCutTo78Characters) {
  kv::g_groupNames[0] = std::string(100, 'g');
  EXPECT_EQ(Expand("%g"), std::string(78, 'g'));
}

TEST_F(TextCodesTest, WithoutASheetHeaderItsCodesGiveNothing) {
  sheet.header = nullptr;
  EXPECT_EQ(Expand("[%b%w%c%r]"), "[]");
}

TEST_F(TextCodesTest, TheTextEndsAtItsTerminator) {
  EXPECT_EQ(Expand(std::string_view("S%n\0%k", 6)), "S3");
}

TEST_F(TextCodesTest, NumbersStayUngroupedUnderAGermanLocale) {
  kvtest::GermanLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale can be made here";
  std::vector<MemoryGroup> groups = PlantGroups();
  groups[0].entries.resize(1500);
  kvtest::InstallProject("Plant", groups, 0, 1233);
  EXPECT_EQ(Expand("Sheet %n of %k, next %+"), "Sheet 1234 of 1502, next 1235");
}

TEST(LookupVariable, MovesThePositionAsTheCodeConsumes) {
  kv::ClearProjectForTesting();
  kvtest::InstallProjectSettings(PlantSettings().bytes());
  struct Case {
    std::string_view text;
    bool found;
    size_t position;  // after the call; the letter a stands at 0
  };
  const Case cases[] = {
      {"a<motor>x", true, 7}, {"a<none>x", false, 0}, {"a<open", false, 0}, {"a99x", false, 1}, {"a12x", true, 2},
      {"a64", true, 2},       {"a65", false, 1},      {"a0", false, 1},     {"a?", false, 1},
      {"a", false, 1},
  };
  for (const Case& c : cases) {
    size_t position = 0;
    EXPECT_EQ(kv::LookupVariable(c.text, position).has_value(), c.found) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
  }
  kv::ClearProjectForTesting();
}

TEST_F(TextCodesTest, NothingIsReportedForUnknownCodes) {
  kvtest::RecordingPrompter prompter;
  Expand("%ia<none> %ia99 %q %uz");
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
