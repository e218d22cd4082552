#include <gtest/gtest.h>

#include <string>

#include "data/project/project.h"
#include "support/element_fixture.h"
#include "view/symbols/symbol.h"

namespace {

// A project of two groups; the symbol refers to sheet 1 of group 0 (s) and
// to sheet 0 of group 3, which the project does not have (d).
class PlaceholderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ClearProjectForTesting();
    kv::g_groupCount = 2;
    kv::g_groupNames[0] = "Power";
    kv::g_groupNames[1] = "Control";
    SetGroup(0, {"001", "0123456789ABCDEFGHIJKL"});
    SetGroup(1, {"101"});
    kv::g_currentGroup = 1;
    kv::g_currentSheet = 4;
    record = kvtest::SymbolRecord({.name = "K1",
                                   .referenceS = {.sheet = 1, .group = 0, .column = "12", .row = "C"},
                                   .referenceD = {.sheet = 0, .group = 3, .column = "123456", .row = "AB"}});
    symbol.Attach(record);
  }
  void TearDown() override { kv::ClearProjectForTesting(); }

  static void SetGroup(size_t g, std::initializer_list<const char*> numbers) {
    kv::g_groupEntries[g].clear();
    for (const char* number : numbers) {
      kv::CKavoDrw entry;
      entry.numberText = number;
      kv::g_groupEntries[g].push_back(entry);
    }
    kv::g_groupSizes[g] = static_cast<uint16_t>(kv::g_groupEntries[g].size());
  }
  static void UseNumberTexts(uint8_t option) {
    kv::g_projectHeader.Set<uint8_t>(kv::project_offset::kNumberTextOption, option);
  }

  kvtest::Record record;
  kv::CSymbol symbol;
};

struct Expansion {
  const char* text;
  const char* expanded;
};

TEST_F(PlaceholderTest, ExpandsSheetIndexesWithoutNumberTexts) {
  UseNumberTexts(0);
  const Expansion cases[] = {
      {"%a", "5"},
      {"Sheet %s / %d", "Sheet 2 / 1"},
      {"%XS", "2"},
      {"%xa-%xd", "5-1"},
      {"%gs", "Power"},
      {"%GD", ""},  // group 3 of a project of two
      {"%cs.%rs", "12.C"},
      {"%cd/%Rd", "123456/AB"},  // a column field of six characters has no terminator
      {"K%", "K"},
      {"%%5", "5"},
      {"%z", ""},
      {"%cxy", "y"},
      {"%c", ""},
      {"%x", ""},
      {"100%%", "100"},
      {"no codes", "no codes"},
  };
  for (const Expansion& c : cases) EXPECT_EQ(symbol.ExpandPlaceholders(c.text), c.expanded) << c.text;
}

TEST_F(PlaceholderTest, ExpandsSheetsToTheirNumberTextsWhenTheProjectAsks) {
  UseNumberTexts(1);
  const Expansion cases[] = {
      {"%a", ""},  // entry 4 of group 1 does not exist
      {"%s", "0123456789ABCDEFGHI"},  // at most 19 characters
      {"%d", ""},
      {"%xs", "2"},
      {"%xa", "5"},
  };
  for (const Expansion& c : cases) EXPECT_EQ(symbol.ExpandPlaceholders(c.text), c.expanded) << c.text;
  kv::g_currentSheet = 0;
  EXPECT_EQ(symbol.ExpandPlaceholders("%a"), "101");
  kv::g_currentGroup = kv::kNoCurrentGroup;
  EXPECT_EQ(symbol.ExpandPlaceholders("%a"), "");
}

TEST_F(PlaceholderTest, CountsFromZeroWithoutACurrentSheet) {
  UseNumberTexts(0);
  kv::g_currentSheet = -1;
  EXPECT_EQ(symbol.ExpandPlaceholders("%a %xa"), "0 0");
}

}  // namespace
