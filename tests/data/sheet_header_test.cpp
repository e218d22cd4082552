#include "data/sheet/sheet_header.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/project/project.h"
#include "data/sheet/reference_frame.h"
#include "support/sheet_header_fixture.h"

namespace {

using kvtest::SheetHeaderFields;

kv::SheetHeader HeaderFrom(const std::vector<uint8_t>& image) {
  kv::SheetHeader header;
  EXPECT_EQ(image.size(), kv::kSheetHeaderBytes);
  std::memcpy(header.data(), image.data(), std::min(image.size(), kv::kSheetHeaderBytes));
  return header;
}

kv::LogFont TextFont() {
  kv::LogFont font;
  kv::InitLogFont(font, "Courier New", -120);
  font.lfWeight = 700;
  font.lfItalic = 1;
  return font;
}

// Fields with a different value in every place, so that a field read from
// the wrong offset shows.
SheetHeaderFields DistinctFields() {
  SheetHeaderFields f;
  f.sizeCode = 3, f.labelStyle = 0x30, f.frameSides = 9;
  f.originX = 11, f.originY = 12, f.width = 42000, f.height = 29700;
  f.columnInsetLeft = 21, f.rowInsetTop = 22, f.columnInsetRight = 23, f.rowInsetBottom = 24;
  f.drawableWidth = 41800, f.drawableHeight = 29500;
  f.topMargin = 31, f.bottomMargin = 32, f.leftMargin = 33, f.rightMargin = 34, f.gridStep = 250;
  f.unitFactor = 10, f.decimalsIndex = 3, f.columns = 16, f.rows = 12, f.spare84 = 84, f.spare88 = 88;
  f.firstRow = 5, f.firstColumn = 6, f.spare100 = 100, f.fCounterTotal = 104;
  f.bText = "B-code text 20 chars";  // fills its field
  f.wText = "w text";
  for (size_t i = 0; i < f.fCounters.size(); ++i) f.fCounters[i] = static_cast<int32_t>(1000 + i);
  for (size_t s = 0; s < 256; ++s) {
    f.layerColors[s] = 0x010203u * static_cast<uint32_t>(s);
    f.layerFlags[s] = static_cast<uint8_t>(s);
    f.layerNames[s] = std::string("L").append(std::to_string(s));
  }
  f.layerNames[7] = "Nine char";
  f.converterText = "converter";
  f.converterNote = "note";
  for (size_t i = 0; i < f.labelFont.size(); ++i) f.labelFont[i] = static_cast<uint8_t>(0x80 + i);
  return f;
}

TEST(SheetHeader, FieldsAreReadAtTheirStoredOffsets) {
  SheetHeaderFields f = DistinctFields();
  kv::SheetHeader h = HeaderFrom(kvtest::SheetHeaderImage(f));
  EXPECT_EQ(h.sizeCode(), 3);
  EXPECT_EQ(h.labelStyle(), 0x30);
  EXPECT_EQ(h.frameSides(), 9);
  EXPECT_EQ(h.originX(), 11);
  EXPECT_EQ(h.originY(), 12);
  EXPECT_EQ(h.width(), 42000);
  EXPECT_EQ(h.height(), 29700);
  EXPECT_EQ(h.columnInsetLeft(), 21);
  EXPECT_EQ(h.rowInsetTop(), 22);
  EXPECT_EQ(h.columnInsetRight(), 23);
  EXPECT_EQ(h.rowInsetBottom(), 24);
  EXPECT_EQ(h.drawableWidth(), 41800);
  EXPECT_EQ(h.drawableHeight(), 29500);
  EXPECT_EQ(h.topMargin(), 31);
  EXPECT_EQ(h.bottomMargin(), 32);
  EXPECT_EQ(h.leftMargin(), 33);
  EXPECT_EQ(h.rightMargin(), 34);
  EXPECT_EQ(h.gridStep(), 250);
  EXPECT_EQ(h.unitFactor(), 10);
  EXPECT_EQ(h.decimalsIndex(), 3);
  EXPECT_EQ(h.columns(), 16);
  EXPECT_EQ(h.rows(), 12);
  EXPECT_EQ(h.firstRow(), 5);
  EXPECT_EQ(h.firstColumn(), 6);
  EXPECT_EQ(h.bText(), "B-code text 20 chars");
  EXPECT_EQ(h.bField().size(), 20u);
  EXPECT_EQ(h.wText(), "w text");
  EXPECT_EQ(h.layerColor(255), 0x010203u * 255);
  EXPECT_EQ(h.layerFlags(200), 200);
  EXPECT_EQ(h.layerName(7), "Nine char");
  EXPECT_EQ(h.layerName(255), "L255");
  EXPECT_EQ(h.layerName(256), "");
  EXPECT_EQ(h.layerColor(-1), 0u);
  kv::LogFont font = h.labelFont();
  EXPECT_EQ(std::memcmp(&font, f.labelFont.data(), 60), 0);
}

TEST(SheetHeader, DefaultsOfAConstructedAndOfANewSheet) {
  kv::ClearProjectForTesting();
  for (uint8_t sides : {uint8_t{0}, kv::kFrameAllSides}) {
    kv::SheetHeader h;
    h.data()[1000] = 0x77;
    kv::SetSheetHeaderDefaults(h, sides, TextFont());
    SheetHeaderFields expected;
    expected.frameSides = sides;
    kv::SheetHeader reference = HeaderFrom(kvtest::SheetHeaderImage(expected));
    // Everything but the font is the fixture's default header.
    EXPECT_EQ(std::memcmp(h.data(), reference.data(), kv::sheet_offset::kLabelFont), 0) << int(sides);
    kv::LogFont font = h.labelFont();
    EXPECT_EQ(font.lfHeight, 6);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
  }
}

TEST(SheetHeader, ConstructedHeaderHasItsFrameAndNoProjectNumbersFromZero) {
  kv::ClearProjectForTesting();
  kv::SheetHeader h;
  kv::ReferenceFrame frame;
  kv::InitSheetHeader(h, frame, TextFont());
  EXPECT_EQ(h.frameSides(), 0);
  EXPECT_EQ(frame.width, 29300);
  EXPECT_EQ(frame.height, 20800);
  EXPECT_EQ(frame.columns[10], 29300);
  // Without a project the project's first numbers (0) are imposed.
  EXPECT_EQ(h.firstColumn(), 0);
  EXPECT_EQ(h.firstRow(), 0);
}

TEST(SheetHeader, PreviousVersionIsConvertedFieldByField) {
  SheetHeaderFields f = DistinctFields();
  f.layerNames[3] = "a much longer name";  // nine bytes of it are stored
  std::vector<uint8_t> old = kvtest::SheetHeaderV10Image(f);
  ASSERT_EQ(old.size(), kv::kSheetHeaderV10Bytes);

  kv::SheetHeader h;
  h.data()[64] = 0x99;
  std::span<const uint8_t, kv::kSheetHeaderV10Bytes> previous(old.data(), kv::kSheetHeaderV10Bytes);
  kv::ConvertSheetHeader(h, previous);

  SheetHeaderFields expected = f;
  for (auto& name : expected.layerNames) name = name.substr(0, 9);
  std::vector<uint8_t> image = kvtest::SheetHeaderImage(expected);
  for (size_t i = 0; i < kv::kSheetHeaderBytes; ++i) ASSERT_EQ(h.data()[i], image[i]) << "offset " << i;
  EXPECT_EQ(h.unitFactor(), 10);      // from 64 to 68
  EXPECT_EQ(h.Get<int32_t>(64), 0);   // nothing is carried there
  EXPECT_EQ(h.layerFlags(9), 9);      // from 1840 to 1584
  EXPECT_EQ(h.Get<int32_t>(88), 88);  // the old int32 at 88 is dropped
  EXPECT_EQ(h.layerName(3), "a much lo");
  EXPECT_EQ(h.layerName(7), "Nine char");
}

TEST(SheetHeader, LayerNamesGetATerminatorInTheirLastByte) {
  kv::SheetHeader h;
  std::memset(h.data() + kv::sheet_offset::kLayerNames, 'x', 256 * 32);
  h.TerminateLayerNames();
  EXPECT_EQ(h.layerName(0), std::string(31, 'x'));
  EXPECT_EQ(h.layerName(255), std::string(31, 'x'));
  EXPECT_EQ(h.Get<uint8_t>(kv::sheet_offset::kConverterText), 0);
}

}  // namespace
