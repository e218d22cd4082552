#include "data/import/old_library_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/import/old_text_font.h"
#include "data/library/library_store.h"
#include "data/records/element_records.h"
#include "data/records/library_records.h"
#include "data/records/symbol_records.h"
#include "data/sheet/element_list.h"
#include "resources/program_resources.h"
#include "support/old_library_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::OldLibraryImage;

class OldLibraryImportTest : public ::testing::Test {
 protected:
  OldLibraryImportTest() {
    kv::UseProgramResources();
    kv::ResetConfigDefaults();
    kv::ResetLibrariesForTesting();
    kv::ResetConvertFontForTesting();
    kv::ResetOldGroupNameCounterForTesting();
  }
  ~OldLibraryImportTest() override {
    kv::ResetLibrariesForTesting();
    kv::ResetConfigDefaults();
  }

  int Load(const OldLibraryImage& image, int slot = 0) {
    kv::MemorySource source(image.build().take());
    return kv::LoadLibraryFrom(source, slot);
  }
  std::span<uint8_t> Block(kv::LibraryBlock block, int slot = 0) {
    kv::LibrarySlot& s = kv::g_librarySlots[static_cast<size_t>(slot)];
    uint8_t* base = s.blocks[static_cast<size_t>(block)]->Lock();
    s.blocks[static_cast<size_t>(block)]->Unlock();
    return {base, static_cast<size_t>(s.used[static_cast<size_t>(block)])};
  }
  std::string PoolAt(int64_t offset) { return std::string(kv::PoolText(Block(kv::kLibStringsBlock), offset)); }

  kvtest::RecordingPrompter prompter;
};

TEST_F(OldLibraryImportTest, SymbolsNamesAndPinsGetTheirNewRecordsAndOffsets) {
  kvtest::OldPool pool;
  const int32_t k1 = pool.Add("K1");
  const int32_t coil = pool.Add("Sp\x81le");  // OEM 850 u with diaeresis
  const int32_t pinName = pool.Add("A1");
  OldLibraryImage image;
  image.pool = pool.bytes();
  kvtest::OldLibrarySymbol symbol;
  symbol.values = {1, 2, 3, 4, 5, 6};
  symbol.type = 10;
  symbol.pinCount = 200;
  symbol.firstPin = 56;
  symbol.texts[0] = coil;
  symbol.mask = 0x0005;
  symbol.alignments[0] = 7;
  symbol.textX[0] = 11;
  symbol.textY[0] = -12;
  symbol.sizes[0] = 100;
  symbol.angles[0] = 90;
  image.symbols = {symbol, symbol, symbol};
  image.names = {{k1, 514}};
  image.pins = {{}, {}, {.x = 10, .y = 20, .nameOffset = pinName, .nameX = 100, .nameY = 200, .nameSize = 100,
                        .carried = 9, .hidden = 0},
                {.hidden = 1}};
  ASSERT_EQ(Load(image), 1);
  EXPECT_TRUE(prompter.texts.empty());

  ASSERT_EQ(Block(kv::kLibSymbolsBlock).size(), 3 * kv::kSymbolDefinitionBytes);
  kv::SymbolDefinition definition(Block(kv::kLibSymbolsBlock).subspan(2 * kv::kSymbolDefinitionBytes, 496));
  EXPECT_EQ(kv::LoadLE<int32_t>(definition.Record().data() + 20), 6);
  EXPECT_EQ(definition.Type(), 10);
  EXPECT_EQ(definition.PinCount(), 200) << "a count byte is not negative";
  EXPECT_EQ(definition.DefaultVisibleSlots(), 0x0005);
  EXPECT_EQ(definition.FirstPinOffset(), 248);
  EXPECT_EQ(PoolAt(definition.TextsOffset()), "Sp\xFCle");
  EXPECT_EQ(kv::LoadLE<int32_t>(definition.Record().data() + 48), 11);
  EXPECT_EQ(kv::LoadLE<int32_t>(definition.Record().data() + 92), -12);
  const uint8_t* compact = definition.Record().data() + 136;
  EXPECT_EQ(kv::LoadLE<int32_t>(compact), 49);
  EXPECT_EQ(kv::LoadLE<int32_t>(compact + 8), 2700);
  EXPECT_EQ(compact[28], 7);
  // Each text is followed by the face of its font.
  const size_t face = static_cast<size_t>(definition.TextsOffset()) + std::string("Sp\xFCle").size() + 1;
  EXPECT_EQ(PoolAt(static_cast<int64_t>(face)), "Courier New");

  ASSERT_EQ(Block(kv::kLibNameIndexBlock).size(), kv::kNameIndexEntryBytes);
  const kv::NameIndexEntry entry = kv::LoadNameIndexEntry(Block(kv::kLibNameIndexBlock), 0);
  EXPECT_EQ(PoolAt(entry.nameOffset), "K1");
  EXPECT_EQ(entry.definitionOffset, 992);
  EXPECT_EQ(entry.marker, 1);

  ASSERT_EQ(Block(kv::kLibPinsBlock).size(), 4 * kv::kPinRecordBytes);
  kv::PinRecord pin(Block(kv::kLibPinsBlock).subspan(2 * kv::kPinRecordBytes, kv::kPinRecordBytes));
  EXPECT_EQ(pin.X(), 10);
  EXPECT_EQ(pin.Y(), 20);
  EXPECT_EQ(PoolAt(pin.NameOffset()), "A1");
  EXPECT_EQ(pin.NameX(), 100 + 220);
  EXPECT_EQ(pin.NameY(), 200 - 396);
  EXPECT_EQ(pin.Font().lfHeight, 49);
  EXPECT_EQ(pin.Box().X(0), -1);
  EXPECT_TRUE(pin.NameShown());
  EXPECT_EQ(Block(kv::kLibPinsBlock)[2 * kv::kPinRecordBytes + 120], 9);
  EXPECT_FALSE(kv::PinRecord(Block(kv::kLibPinsBlock).subspan(3 * kv::kPinRecordBytes, 124)).NameShown());
}

TEST_F(OldLibraryImportTest, ADrawingKeepsItsPlaceAndLosesArcsWithoutLength) {
  kv::g_kindPenColors[kv::kElementLine] = 0x123;
  OldLibraryImage image;
  image.graphics = {
      kvtest::OldLineRecord({.kind = 6, .x1 = -10, .y1 = 0, .x2 = 10, .y2 = 5, .lineType = 3, .layer = 2}),
      kvtest::OldSymbolTextRecord(9, 0, 0, 0, 4, 100, "Sch\x81tz"),
      kvtest::OldArcRecord({.radius = 10, .start = 45, .end = 45}),
      kvtest::OldArcRecord({.radius = 100, .start = 0, .end = 90}),
      kvtest::OldJunctionRecord({.radius = 3}),
      kvtest::OldCircleRecord({.radius = 7, .filled = 1}),
  };
  size_t length = 0;
  for (const auto& record : image.graphics) length += record.size();
  kvtest::OldLibrarySymbol symbol;
  symbol.graphicsLength = static_cast<int32_t>(length);
  image.symbols = {symbol};
  ASSERT_EQ(Load(image), 1);

  kv::SymbolDefinition definition(Block(kv::kLibSymbolsBlock));
  EXPECT_EQ(definition.GraphicsOffset(), 0);
  EXPECT_EQ(definition.GraphicsLength(), static_cast<int32_t>(Block(kv::kLibGraphicsBlock).size()));
  std::vector<std::span<uint8_t>> records;
  kv::ForEachElement(Block(kv::kLibGraphicsBlock), [&](size_t, std::span<uint8_t> r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 4u);
  kv::LineElement line(records[0]);
  EXPECT_EQ(line.Header().KindWord(), kv::kElementLine);
  EXPECT_EQ(line.Header().PenColor(), 0x123u);
  EXPECT_EQ(line.Header().Layer(), 2);
  EXPECT_EQ(line.X1(), -10);
  EXPECT_EQ(line.Y2(), 5);
  EXPECT_EQ(line.LineType(), 3);
  kv::TextElement text(records[1]);
  EXPECT_EQ(text.Header().Kind(), kv::kElementText);
  EXPECT_EQ(text.X(), 220);
  EXPECT_EQ(text.Y(), -396);
  EXPECT_EQ(text.Alignment(), 4);
  EXPECT_EQ(text.Text(), "Sch\xFCtz");
  kv::ArcElement arc(records[2]);
  EXPECT_EQ(arc.Header().Kind(), kv::kElementArc);
  EXPECT_EQ(arc.StartX(), 0);
  EXPECT_EQ(arc.StartY(), 99);
  EXPECT_EQ(arc.EndX(), 100);
  EXPECT_EQ(kv::CircleElement(records[3]).Style(), 39);
}

TEST_F(OldLibraryImportTest, GroupNamesOutsideThePoolAreNumberedAcrossLibraries) {
  kvtest::OldPool pool;
  const int32_t first = pool.Add("K1");
  pool.Add("K2");
  OldLibraryImage image;
  image.pool = pool.bytes();
  image.names = {{0, 0}, {3, 0}, {0, 0}};
  image.groups = {{.firstName = first, .countA = 1, .countB = 1, .flags = 1}, {.firstName = 999, .countA = 2}};
  ASSERT_EQ(Load(image, 0), 1);
  ASSERT_EQ(Block(kv::kLibGroupsBlock).size(), 2 * kv::kSymbolGroupBytes);
  const kv::SymbolGroup inside = kv::LoadSymbolGroup(Block(kv::kLibGroupsBlock), 0);
  EXPECT_EQ(PoolAt(inside.firstNameOffset), "K1");
  EXPECT_EQ(PoolAt(inside.firstNameOffset + 3), "K2");
  EXPECT_EQ(inside.secondCount, 1);
  EXPECT_EQ(inside.nameCount, 1);
  EXPECT_EQ(inside.flags, 1);
  const kv::SymbolGroup outside = kv::LoadSymbolGroup(Block(kv::kLibGroupsBlock), 1);
  EXPECT_EQ(PoolAt(outside.firstNameOffset), "~0");
  EXPECT_EQ(PoolAt(outside.firstNameOffset + 3), "~1");

  ASSERT_EQ(Load(image, 1), 1);
  const kv::SymbolGroup again = kv::LoadSymbolGroup(Block(kv::kLibGroupsBlock, 1), 1);
  EXPECT_EQ(std::string(kv::PoolText(Block(kv::kLibStringsBlock, 1), again.firstNameOffset)), "~2");
}

TEST_F(OldLibraryImportTest, BrokenOffsetsAndLengthsStayInsideTheBlocks) {
  OldLibraryImage image;
  image.graphics = {kvtest::OldLineRecord({.kind = 6, .x2 = 1}), kvtest::OldLineRecord({.kind = 6, .x2 = 2})};
  kvtest::OldLibrarySymbol beyond;
  beyond.graphicsOffset = 10;
  beyond.graphicsLength = 0x7FFFFFFF;
  beyond.texts[0] = 0x7FFFFFF0;
  beyond.firstPin = -28;
  kvtest::OldLibrarySymbol negative;
  negative.graphicsOffset = -5;
  negative.graphicsLength = 100;
  image.symbols = {beyond, negative};
  image.pins = {{.nameOffset = -1}};
  image.names = {{-7, -257}};
  image.groups = {{.firstName = -3, .countA = -5, .countB = 2}, {.countA = 32767, .countB = 32767}};
  image.pool = {'n', 'o', ' ', 'e', 'n', 'd'};
  ASSERT_EQ(Load(image), 1);
  kv::SymbolDefinition first(Block(kv::kLibSymbolsBlock).subspan(0, 496));
  EXPECT_EQ(first.GraphicsLength(), 0) << "a record cut at the start of the run is not read";
  EXPECT_EQ(first.FirstPinOffset(), -124);
  kv::SymbolDefinition second(Block(kv::kLibSymbolsBlock).subspan(496, 496));
  EXPECT_EQ(second.GraphicsLength(), 0);
  // Offsets are taken as stored; the readers of the blocks bound them.
  EXPECT_EQ(kv::LoadNameIndexEntry(Block(kv::kLibNameIndexBlock), 0).definitionOffset, -496);
  const kv::SymbolGroup many = kv::LoadSymbolGroup(Block(kv::kLibGroupsBlock), 1);
  EXPECT_EQ(PoolAt(many.firstNameOffset), "no end");
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
