#include "data/records/symbol_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "data/library/symbol_lookup.h"
#include "data/records/element_header.h"
#include "data/records/library_records.h"
#include "support/library_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::LibraryImage;

LibraryImage TwoSymbols() {
  LibraryImage image;
  kvtest::LibrarySymbolFields lamp{.name = "Lamp", .type = 10};
  lamp.defaultTexts[0] = "H?";
  lamp.graphics = {kvtest::CircleRecord({.x = 0, .y = 0, .radius = 50}),
                   kvtest::LineRecord({.x1 = -50, .y1 = -50, .x2 = 50, .y2 = 50}),
                   kvtest::TextRecord({.x = 0, .y = 60, .text = "%p"})};
  lamp.pins = {{.x = 0, .y = -100, .name = "X1", .nameX = 10, .alignment = 2},
               {.x = 0, .y = 100, .name = "X2", .shown = 0}};
  kvtest::LibrarySymbolFields relay{.name = "Relay"};
  relay.graphics = {kvtest::RectangleRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 200})};
  relay.pins = {{.x = 50, .y = 0, .name = "A1"}};
  image.symbols = {relay, lamp};
  image.groups = {{.names = {"Relay", "Lamp"}}, {.names = {"Lamp"}, .flags = kv::kSymbolGroupAuxiliary}};
  return image;
}

class LoadedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ResetLibrariesForTesting();
    kv::MemorySource file(TwoSymbols().build().take());
    ASSERT_EQ(kv::LoadLibraryFrom(file, 0), 1);
    kv::g_config.setLibraryCount(1);
    kv::SortLibraryIndex();
  }
  void TearDown() override {
    kv::ResetLibrariesForTesting();
    kv::ResetConfigDefaults();
  }
  kvtest::RecordingPrompter prompter;
};

TEST_F(LoadedLibraryTest, ReachesADefinitionsPinsGraphicsAndTexts) {
  int32_t slot = -1;
  int32_t offset = kv::FindInLibraries("LAMP", slot);
  ASSERT_EQ(offset, kvtest::DefinitionOffsetOf(1));
  ASSERT_EQ(kv::g_currentLibrary, 0);
  kv::SymbolDefinition lamp = kv::DefinitionAt(kv::SelectedBlock(kv::kLibSymbolsBlock), offset);
  EXPECT_TRUE(lamp.IsModule());
  EXPECT_EQ(lamp.PinCount(), 2);
  EXPECT_EQ(kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), lamp.TextsOffset()), "H?");

  std::vector<uint8_t> kinds;
  std::span<uint8_t> run = kv::GraphicsRun(kv::SelectedBlock(kv::kLibGraphicsBlock), lamp);
  for (size_t at = 0; at < run.size(); at += static_cast<size_t>(kv::LoadRecordLength(run.subspan(at))))
    kinds.push_back(kv::ElementHeader(run.subspan(at)).Kind());
  EXPECT_EQ(kinds, (std::vector<uint8_t>{kv::kElementCircle, kv::kElementLine, kv::kElementText}));

  kv::PinRecord x1 = kv::PinAt(kv::SelectedBlock(kv::kLibPinsBlock), lamp, 0);
  kv::PinRecord x2 = kv::PinAt(kv::SelectedBlock(kv::kLibPinsBlock), lamp, 1);
  EXPECT_EQ(kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), x1.NameOffset()), "X1");
  EXPECT_EQ(x1.Y(), -100);
  EXPECT_EQ(x1.NameX(), 10);
  EXPECT_EQ(x1.Alignment(), 2);
  EXPECT_TRUE(x1.NameShown());
  EXPECT_TRUE(x1.Box().IsStale());
  EXPECT_EQ(x1.Font().lfHeight, 8);
  EXPECT_FALSE(x2.NameShown());
  EXPECT_EQ(x2.Y(), 100);
  EXPECT_FALSE(kv::PinAt(kv::SelectedBlock(kv::kLibPinsBlock), lamp, 2).Exists());

  std::span<uint8_t> groups = kv::SelectedBlock(kv::kLibGroupsBlock);
  ASSERT_EQ(kv::SymbolGroupCount(groups), 2u);
  kv::SymbolGroup second = kv::LoadSymbolGroup(groups, 1);
  EXPECT_EQ(second.nameCount, 1);
  EXPECT_EQ(second.flags & kv::kSymbolGroupAuxiliary, kv::kSymbolGroupAuxiliary);
  EXPECT_EQ(kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), second.firstNameOffset), "Lamp");
}

TEST_F(LoadedLibraryTest, DefinitionsAndPinsOutsideTheirBlocksReadAsNone) {
  ASSERT_EQ(kv::SelectLibrary(0), 1);
  std::span<uint8_t> symbols = kv::SelectedBlock(kv::kLibSymbolsBlock);
  ASSERT_EQ(symbols.size(), 2u * 496);
  struct Case {
    int64_t offset;
    bool whole;
  };
  for (Case c : {Case{0, true}, Case{496, true}, Case{497, false}, Case{-1, false}, Case{INT32_MAX, false}}) {
    EXPECT_EQ(kv::DefinitionFits(c.offset, symbols.size()), c.whole) << c.offset;
    EXPECT_EQ(kv::DefinitionAt(symbols, c.offset).Record().size(), c.whole ? 496u : 0u) << c.offset;
  }
  EXPECT_EQ(kv::DefinitionAt(symbols, 497).PinCount(), 0);

  // A definition that names pins and graphics outside their blocks.
  std::vector<uint8_t> bytes(496);
  kv::RecordBytes broken{std::span<uint8_t>(bytes)};
  broken.Put<uint16_t>(36, 3);
  broken.Put<int32_t>(40, 124 * 2);  // the third pin would end past the block
  kv::SymbolDefinition definition{std::span<uint8_t>(bytes)};
  std::span<uint8_t> pins = kv::SelectedBlock(kv::kLibPinsBlock);
  ASSERT_EQ(pins.size(), 3u * 124);
  EXPECT_TRUE(kv::PinAt(pins, definition, 0).Exists());
  EXPECT_FALSE(kv::PinAt(pins, definition, 1).Exists());
  broken.Put<int32_t>(40, -124);
  EXPECT_FALSE(kv::PinAt(pins, definition, 0).Exists());

  std::span<uint8_t> graphics = kv::SelectedBlock(kv::kLibGraphicsBlock);
  struct Run {
    int32_t offset, length;
    size_t bytes;
  };
  const Run runs[] = {{0, 10, 10},
                      {static_cast<int32_t>(graphics.size()) - 4, 100, 4},
                      {static_cast<int32_t>(graphics.size()), 1, 0},
                      {-1, 10, 0},
                      {0, -5, 0},
                      {0, INT32_MAX, graphics.size()}};
  for (const Run& r : runs) {
    broken.Put<int32_t>(488, r.offset);
    broken.Put<int32_t>(492, r.length);
    EXPECT_EQ(kv::GraphicsRun(graphics, definition).size(), r.bytes) << r.offset << " " << r.length;
  }
}

TEST(SymbolInstanceView, ReadsNoSlotBeyondTheEleven) {
  kvtest::Record record = kvtest::SymbolRecord({.slotTexts = {"K1", "", "24V"}, .name = "Relay"});
  kv::SymbolInstance instance(record);
  EXPECT_EQ(instance.SlotText(0), "K1");
  EXPECT_EQ(instance.SlotText(2), "24V");
  EXPECT_EQ(instance.SlotText(11), "");
  EXPECT_EQ(instance.Name(), "Relay");
  instance.SlotBox(11).MarkStale();
  instance.SetSlotLineCount(11, 9);
  EXPECT_EQ(record, kvtest::SymbolRecord({.slotTexts = {"K1", "", "24V"}, .name = "Relay"}));
  instance.SlotBox(10).MarkStale();
  EXPECT_TRUE(instance.SlotBox(10).IsStale());
  EXPECT_EQ(kv::LoadLE<int32_t>(record.data() + 20 + 764 + 200), -1);
}

}  // namespace
