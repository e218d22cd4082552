#include "data/library/symbol_lookup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::DefinitionOffsetOf;

// Nine libraries lib0 to lib8, loaded from a folder in slot order.
class SymbolLookupTest : public ::testing::Test {
 protected:
  void Load(const std::vector<std::vector<std::string>>& libraries) {
    for (size_t i = 0; i < libraries.size(); ++i) {
      kvtest::LibraryImage image;
      for (const std::string& name : libraries[i]) image.symbols.push_back({.name = name});
      dir.write("lib" + std::to_string(i) + ".lib", image.build());
    }
    ASSERT_EQ(kv::LoadLibraries(), 1);
  }

  kvtest::LibraryFolder dir;
  kvtest::RecordingPrompter prompter;
};

TEST_F(SymbolLookupTest, FindsTheFirstLibraryInSlotOrderWithoutRegardToCase) {
  Load({{"Motor", "Relay"}, {"Lamp"}, {"relay", "Fuse"}, {}, {}, {}, {}, {"Terminal", "RELAY"}, {"Fuse"}});
  struct Case {
    const char* name;
    int32_t indexIn;
    int32_t offset;
    int32_t indexOut;
  };
  const Case cases[] = {
      {"RELAY", -1, DefinitionOffsetOf(1), 0},  // sorted: Motor, Relay
      {"relay", 2, DefinitionOffsetOf(0), 2},   // only slot 2, sorted: Fuse, relay
      {"fuse", -1, DefinitionOffsetOf(1), 2},
      {"Fuse", 8, DefinitionOffsetOf(0), 8},
      {"Lamp", 7, -1, 7},                       // slot 7 alone does not hold it
      {"Relay", 7, DefinitionOffsetOf(1), 7},   // sorted: RELAY, Terminal
      {"lamp", 300, DefinitionOffsetOf(0), 1},  // outside the slots: every library
      {"lamp", 9, DefinitionOffsetOf(0), 1},    // the count is 9
      {"lamp", -7, DefinitionOffsetOf(0), 1},
      {"Lamps", -1, -1, -1},
      {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    int32_t index = c.indexIn;
    EXPECT_EQ(kv::FindInLibraries(c.name, index), c.offset) << c.name << " from " << c.indexIn;
    EXPECT_EQ(index, c.indexOut) << c.name << " from " << c.indexIn;
  }
}

TEST_F(SymbolLookupTest, FindsNothingWithoutLibraries) {
  Load({});
  int32_t index = 3;
  EXPECT_EQ(kv::FindInLibraries("Relay", index), -1);
  EXPECT_EQ(index, 3);
}

TEST_F(SymbolLookupTest, PassesOverALibraryThatCannotBeSelected) {
  Load({{"A"}, {"K1"}, {"K1", "B"}});
  kv::g_librarySlots[1].Clear();
  int32_t index = -1;
  EXPECT_EQ(kv::FindInLibraries("k1", index), DefinitionOffsetOf(0));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(kv::g_currentLibrary, 2);  // the library searched last stays selected
}

TEST_F(SymbolLookupTest, RelinkStoresWhereTheNameWasFound) {
  Load({{"Lamp"}, {"Relay", "Coil"}});
  kvtest::Record record = kvtest::SymbolRecord({.name = "coil", .librarySlot = 7, .definitionOffset = 12345});
  kv::SymbolLink link;
  EXPECT_EQ(link.GetName(), "");

  link.Attach(record);

  EXPECT_EQ(link.GetName(), "coil");
  EXPECT_EQ(link.Relink(), 1);
  EXPECT_EQ(link.Instance().LibrarySlot(), 1);
  EXPECT_EQ(link.Instance().DefinitionOffset(), DefinitionOffsetOf(1));
}

TEST_F(SymbolLookupTest, AFailedRelinkLeavesTheInstanceAlone) {
  Load({{"Lamp"}});
  kvtest::Record missing = kvtest::SymbolRecord({.name = "Relay", .librarySlot = 4, .definitionOffset = 992});
  const kvtest::Record before = missing;
  kv::SymbolLink link;
  link.Attach(missing);
  EXPECT_EQ(link.Relink(), 0);
  EXPECT_EQ(missing, before);

  kvtest::Record unnamed = kvtest::SymbolRecord({.name = ""});
  link.Attach(unnamed);
  kv::UnselectLibrary();
  EXPECT_EQ(link.Relink(), 0);
  EXPECT_EQ(kv::g_currentLibrary, -1);  // nothing was searched
}

// An instance is given with its record's bounds: its name ends there, and the
// link is not written behind it.
TEST_F(SymbolLookupTest, ReadsAndWritesOnlyInsideTheRecord) {
  Load({{"Relay"}});
  kvtest::Record record = kvtest::SymbolRecord({.name = "Relay", .symbolText = "unused"});
  record.resize(record.size() - std::string("unused").size() - 2);  // the name loses its terminator
  std::vector<uint8_t> list = record;
  list.insert(list.end(), 8, 0xA5);
  kv::SymbolLink link;
  link.Attach(std::span<uint8_t>(list.data(), record.size()));
  EXPECT_EQ(link.GetName(), "Relay");
  EXPECT_EQ(link.Relink(), 1);
  EXPECT_EQ(std::vector<uint8_t>(list.end() - 8, list.end()), std::vector<uint8_t>(8, 0xA5));

  // A record cut inside its fixed part: no name, nothing found, nothing written.
  std::vector<uint8_t> cut(list.begin(), list.begin() + 1000);
  const std::vector<uint8_t> cutBefore = cut;
  link.Attach(cut);
  EXPECT_EQ(link.GetName(), "");
  EXPECT_EQ(link.Relink(), 0);
  EXPECT_EQ(cut, cutBefore);
}

}  // namespace

namespace {

// The relinker answers as RelinkSymbol answers, also for names it has
// answered before, names in no library and after the libraries changed.
TEST_F(SymbolLookupTest, TheRelinkerAnswersAsTheSearchDoes) {
  Load({{"Lamp"}, {"Relay", "Coil"}});
  kv::SymbolRelinker relinker;
  const auto relink = [&relinker](const std::string& name) {
    kvtest::Record viaRelinker = kvtest::SymbolRecord({.name = name, .librarySlot = 9, .definitionOffset = 7});
    kvtest::Record viaSearch = viaRelinker;
    kv::SymbolLink link;
    link.Attach(viaRelinker);
    kv::UnselectLibrary();
    const int answer = link.Relink(relinker);
    const int32_t selected = kv::g_currentLibrary;
    kv::SymbolLink searched;
    searched.Attach(viaSearch);
    kv::UnselectLibrary();
    EXPECT_EQ(answer, searched.Relink()) << name;
    EXPECT_EQ(viaRelinker, viaSearch) << name;
    EXPECT_EQ(selected, kv::g_currentLibrary) << name << ": the library searched last stays selected";
  };
  for (const char* name : {"coil", "Lamp", "COIL", "Missing", "coil", "Missing", "lamp", ""}) relink(name);
  // Loaded again with the coil in the first library: the old answer is not kept.
  Load({{"Lamp", "Coil"}, {"Relay"}});
  relink("coil");
}

}  // namespace
