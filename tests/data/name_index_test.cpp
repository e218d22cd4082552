#include "data/library/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/library_records.h"
#include "support/library_fixture.h"

namespace {

using kvtest::NameIndexRecord;

// A name index over a pool that holds the names in the order given; entry i
// refers to definition i.
struct Index {
  std::vector<uint8_t> pool;
  std::vector<uint8_t> entries;

  explicit Index(const std::vector<std::string>& names) {
    kvtest::ByteWriter w;
    std::vector<NameIndexRecord> records;
    for (size_t i = 0; i < names.size(); ++i) {
      records.push_back({static_cast<int32_t>(w.size()), kvtest::DefinitionOffsetOf(i)});
      w.text(names[i]).u8(0);
    }
    pool = w.take();
    entries = kvtest::NameIndexBytes(records);
  }
  size_t symbolsBytes() const { return 496 * kv::NameIndexCount(entries); }

  void sort() { kv::SortNameIndex(entries, pool); }
  // "name@definition" of every entry in index order.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < kv::NameIndexCount(entries); ++i)
      out.push_back(std::string(kv::IndexEntryName(entries, pool, i)) + "@" +
                    std::to_string(kv::LoadNameIndexEntry(entries, i).definitionOffset / 496));
    return out;
  }
};

TEST(SymbolNames, CompareWithLettersFoldedToLowerCaseAndBytesUnsigned) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"relay", "RELAY", 0}, {"A", "b", -1},     {"B", "a", 1},   {"_", "A", -1},  // '_' is below 'a'
      {"[", "a", -1},        {"ab", "a", 1},     {"", "a", -1},   {"\xE4", "z", 1},  // unsigned bytes
      {"K10", "k1", 1},      {"\xC4", "\xE4", -1},  // only A-Z are folded
  };
  for (const Case& c : cases) {
    int result = kv::CompareSymbolNames(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
  }
}

TEST(NameIndexSort, ExchangesEntriesWholeAndLeavesEqualNamesUnexchanged) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {{"b", "A", "a"}, {"A@1", "a@2", "b@0"}},
      // Not a stable sort: b came before B, but b is exchanged away first.
      {{"b", "B", "a"}, {"a@2", "B@1", "b@0"}},
      {{"K1", "k1", "K1"}, {"K1@0", "k1@1", "K1@2"}},
      {{"c", "B", "b", "A", "a"}, {"A@3", "a@4", "B@1", "b@2", "c@0"}},
      {{"only"}, {"only@0"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    Index index(c.names);
    index.sort();
    EXPECT_EQ(index.order(), c.sorted);
  }
}

TEST(NameIndexSort, ReadsNoNameOutsideThePool) {
  kvtest::ByteWriter pool;
  pool.text("zeta").u8(0).text("open");  // the last name has no terminator
  std::vector<uint8_t> entries = kvtest::NameIndexBytes({{0, 0}, {5, 496}, {-3, 992}, {4000, 1488}});
  std::vector<uint8_t> poolBytes = pool.take();

  kv::SortNameIndex(entries, poolBytes);

  // Offsets outside the pool read as empty names; "open" ends at the pool's end.
  std::vector<std::string> names;
  for (size_t i = 0; i < 4; ++i) names.emplace_back(kv::IndexEntryName(entries, poolBytes, i));
  EXPECT_EQ(names, (std::vector<std::string>{"", "", "open", "zeta"}));
}

TEST(NameIndexLookup, FindsTheFirstEntryOfTheSortedIndex) {
  Index index({"Relay", "coil", "RELAY", "relay", "Coil"});
  index.sort();
  kv::NameLookup lookup;
  lookup.Build(index.entries, index.pool, index.symbolsBytes());
  // The sort, not the stored order, decides which of the equal names wins.
  EXPECT_EQ(index.order(), (std::vector<std::string>{"coil@1", "Coil@4", "RELAY@2", "relay@3", "Relay@0"}));
  EXPECT_EQ(lookup.Find("rElAy"), kvtest::DefinitionOffsetOf(2));
  EXPECT_EQ(lookup.Find("COIL"), kvtest::DefinitionOffsetOf(1));
  EXPECT_EQ(lookup.Find("relays"), -1);
  EXPECT_EQ(lookup.Find(""), -1);
}

TEST(NameIndexLookup, PassesOverEntriesWhoseDefinitionLiesOutsideTheSymbols) {
  kvtest::ByteWriter pool;
  pool.text("K").u8(0);
  std::vector<uint8_t> poolBytes = pool.take();
  std::vector<uint8_t> entries = kvtest::NameIndexBytes({{0, -496}, {0, 500}, {0, 4}, {0, 0}});
  const size_t symbolsBytes = 996;  // room for definitions at 0 to 500
  kv::NameLookup lookup;
  lookup.Build(entries, poolBytes, symbolsBytes);
  EXPECT_EQ(kv::ScanNameIndex(entries, poolBytes, symbolsBytes, "k"), 500);
  EXPECT_EQ(lookup.Find("k"), 500);
  EXPECT_EQ(kv::ScanNameIndex(entries, poolBytes, 995, "k"), 4);
}

// The lookup table must give exactly what the linear first-match scan gives.
TEST(NameIndexLookup, AgreesWithTheLinearScan) {
  const std::vector<std::vector<std::string>> libraries = {
      {"b", "B", "a", "A", "b"},
      {"Motor", "motor", "MOTOR", "m\xD6tor", "M\xF6tor", "_m", "[m", ""},
      {"x1", "X1", "x10", "X1", "x2"},
  };
  const std::vector<std::string> queries = {"b",     "B",  "a",       "A",     "c",   "motor", "MoToR", "m\xD6tor",
                                            "m\xF6tor", "_M", "[M",      "",      "x1",  "X10",   "x2",    "x3"};
  for (const auto& names : libraries) {
    Index index(names);
    for (bool sorted : {false, true}) {
      if (sorted) index.sort();
      kv::NameLookup lookup;
      lookup.Build(index.entries, index.pool, index.symbolsBytes());
      for (const std::string& query : queries)
        EXPECT_EQ(lookup.Find(query), kv::ScanNameIndex(index.entries, index.pool, index.symbolsBytes(), query))
            << query << (sorted ? " sorted" : " as stored");
    }
  }
}

}  // namespace
