#include "data/records/element_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/byte_order.h"
#include "support/element_fixture.h"

namespace {

using namespace kv;
using kvtest::Record;

TEST(ElementHeader, ReadsFieldsAndMarksDeletedInPlace) {
  Record r = kvtest::LineRecord(
      {.kind = kElementWire},
      {.flags = kKindWordHighlighted | kKindWordMarked, .pen = 0x0102FF, .fill = 0x808080, .layer = 7});
  ElementHeader header(r);
  EXPECT_EQ(header.Kind(), kElementWire);
  EXPECT_TRUE(header.IsHighlighted());
  EXPECT_TRUE(header.IsMarked());
  EXPECT_FALSE(header.IsDeleted());
  EXPECT_EQ(header.Length(), 40);
  EXPECT_EQ(header.PenColor(), 0x0102FFu);
  EXPECT_EQ(header.FillColor(), 0x808080u);
  EXPECT_EQ(header.Layer(), 7);

  Record before = r;
  header.MarkDeleted();
  EXPECT_TRUE(header.IsDeleted());
  EXPECT_EQ(header.Kind(), kElementWire);
  EXPECT_GT(header.DispatchKind(), kLastElementKind);  // falls to no handler
  EXPECT_EQ(LoadLE<uint16_t>(r.data()), (LoadLE<uint16_t>(before.data()) | 0x8000));
  EXPECT_TRUE(std::equal(r.begin() + 2, r.end(), before.begin() + 2));
}

TEST(ElementRecords, ArcStoresXValuesBeforeYValues) {
  Record r = kvtest::ArcRecord(
      {.x = 1, .y = 2, .radius = 3, .startX = 4, .endX = 5, .startY = 6, .endY = 7, .lineType = 8});
  ArcElement arc(r);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 16), 5);  // end x sits between start x and start y
  EXPECT_EQ(arc.StartX(), 4);
  EXPECT_EQ(arc.EndX(), 5);
  EXPECT_EQ(arc.StartY(), 6);
  EXPECT_EQ(arc.EndY(), 7);
  EXPECT_EQ(arc.Radius(), 3);
  EXPECT_EQ(arc.LineType(), 8);
}

TEST(ElementRecords, TextPairKeepsBothStringsAndAnEmptyFirst) {
  Record r = kvtest::TextRecord(
      {.kind = kElementTextPair, .x = 7, .alignment = 11, .lineCount = 2, .text = "", .second = "second"});
  TextElement text(r);
  EXPECT_EQ(text.X(), 7);
  EXPECT_EQ(text.Alignment(), 11);
  EXPECT_EQ(text.LineCount(), 2);
  EXPECT_EQ(text.Text(), "");
  EXPECT_EQ(text.SecondText(), "second");
  EXPECT_EQ(r.size(), 134u + 6u);
}

TEST(ElementRecords, TextBoxAndFontAreReadAndWrittenInPlace) {
  Record r = kvtest::TextRecord({.font = kvtest::Font(12, "Courier"), .text = "abc"});
  TextElement text(r);
  EXPECT_TRUE(text.Box().IsStale());
  TextBox box{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  text.Box().Set(box);
  text.SetLineCount(3);
  EXPECT_FALSE(text.Box().IsStale());
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 12), 1);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 12 + 20), 6);
  EXPECT_EQ(text.Box().Y(4), 10);
  EXPECT_EQ(r[20 + 9], 3);

  LogFont font = text.Font();
  EXPECT_EQ(font.lfHeight, 12);
  EXPECT_STREQ(font.lfFaceName, "Courier");
  font.lfHeight = 30;
  text.SetFont(font);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 52), 30);
  EXPECT_EQ(text.Text(), "abc");
}

TEST(ElementRecords, WireNumberRowsKeepTheirBoxHalvesApartAndTextsInOrder) {
  kvtest::WireNumberFields f{.x = 10, .y = 20, .text = "main"};
  f.rows[2] = {.shown = true, .alignment = 4, .x = 30, .y = 40, .text = ""};
  f.rows[3] = {.shown = true, .font = kvtest::Font(9, "Times"), .x = 50, .y = 60, .text = "row3"};
  Record r = kvtest::WireNumberRecord(f);
  WireNumberElement number(r);
  EXPECT_EQ(number.MainText(), "main");
  EXPECT_TRUE(number.RowShown(2));
  EXPECT_FALSE(number.RowShown(4));
  EXPECT_FALSE(number.RowShown(12));
  EXPECT_EQ(number.RowText(2), "");      // empty row text: not drawn
  EXPECT_EQ(number.RowText(3), "row3");  // still follows it in the run
  EXPECT_EQ(number.RowText(12), "");
  EXPECT_EQ(number.RowAlignment(2), 4);
  EXPECT_EQ(number.RowX(3), 50);
  EXPECT_EQ(number.RowY(3), 60);
  EXPECT_EQ(number.RowFont(3).lfHeight, 9);

  number.RowBox(3).Set(TextBox{{11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}});
  number.SetRowLineCount(3, 2);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 964 + 60), 11);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 1204 + 60), 21);
  EXPECT_EQ(LoadLE<int32_t>(r.data() + 20 + 1204 + 76), 25);
  EXPECT_EQ(r[20 + 134 + 3], 2);
  EXPECT_TRUE(number.RowBox(2).IsStale());
}

TEST(ElementRecords, PolygonPointsAndHatchSegmentsFollowTheFixedPart) {
  Record r = kvtest::PolygonRecord({.corners = {{1, 2}, {3, 4}},
                                    .hatches = {{{5, 6}, {7, 8}}},
                                    .style = 25,
                                    .lineType = 3,
                                    .hatchLineType = 4});
  PolygonElement polygon(r);
  EXPECT_EQ(polygon.CornerCount(), 2);
  EXPECT_EQ(polygon.HatchCount(), 1);
  EXPECT_EQ(polygon.Style(), 25);
  EXPECT_EQ(polygon.LineType(), 3);
  EXPECT_EQ(polygon.HatchLineType(), 4);
  EXPECT_EQ(polygon.Corner(1), (ElementPoint{3, 4}));
  EXPECT_EQ(polygon.HatchSegment(0), (ElementSegment{{5, 6}, {7, 8}}));
  // Beyond the record nothing is reachable.
  EXPECT_EQ(polygon.Corner(4), ElementPoint{});
  EXPECT_EQ(polygon.HatchSegment(1), ElementSegment{});
  EXPECT_EQ(polygon.Corner(SIZE_MAX), ElementPoint{});
  EXPECT_EQ(polygon.HatchSegment(SIZE_MAX), ElementSegment{});
}

TEST(ElementRecords, HatchSegmentsAreUnreachableWhenTheCornerCountIsNegative) {
  Record r = kvtest::PolygonRecord({.corners = {{1, 2}}, .hatches = {{{5, 6}, {7, 8}}}});
  StoreLE<int32_t>(r.data() + 20, -1);
  EXPECT_EQ(PolygonElement(r).HatchSegment(0), ElementSegment{});
}

TEST(ElementRecords, CableLabelEndsAtItsFieldWhenUnterminated) {
  Record r = kvtest::CableRecord(
      {.codeOffset = 192, .lineType = 2, .alignment = 1, .flags = 3, .label = "ABCDEFGHIJKLMNOPQRST"});
  CableElement cable(r);
  EXPECT_EQ(cable.Label(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(cable.CodeOffset(), 192u);
  EXPECT_EQ(cable.LineType(), 2);
  EXPECT_EQ(cable.LabelAlignment(), 1);
  EXPECT_EQ(cable.Flags() & kCableAppendCodeText, kCableAppendCodeText);
  r.push_back('X');  // a byte behind the record is not part of the label
  EXPECT_EQ(CableElement(r).Label().size(), 20u);
}

TEST(ElementRecords, DimensionFieldsAndText) {
  kvtest::DimensionFields f{
      .x1 = 1, .textX = 96, .textY = 100, .alignment = 5, .flags = 0x24, .lineType = 6, .text = "12,5"};
  f.extensionX = {10, 11, 12, 13};
  f.extensionY = {20, 21, 22, 23};
  f.terminatorX = {30, 31, 32, 33, 34, 35};
  f.terminatorY = {40, 41, 42, 43, 44, 45};
  Record r = kvtest::DimensionRecord(f);
  DimensionElement d(r);
  EXPECT_EQ(r.size(), 233u + 4u);
  EXPECT_EQ(d.ExtensionX(3), 13);
  EXPECT_EQ(d.ExtensionY(0), 20);
  EXPECT_EQ(d.TerminatorX(5), 35);
  EXPECT_EQ(d.TerminatorY(2), 42);
  EXPECT_EQ(d.TerminatorX(6), 0);
  EXPECT_EQ(d.TextX(), 96);
  EXPECT_EQ(d.Alignment(), 5);
  EXPECT_EQ(d.TerminatorType(), 4);
  EXPECT_TRUE(d.Flags() & kDimensionNoExtensionLines);
  EXPECT_EQ(d.LineType(), 6);
  EXPECT_EQ(d.Text(), "12,5");
}

TEST(ElementRecords, OleObjectBindsAnItemByIndex) {
  Record r = kvtest::OleObjectRecord(
      {.ordinal = 3, .left = 1, .top = 2, .right = 3, .bottom = 4, .itemReference = 0xDEADBEEF});
  OleObjectElement ole(r);
  EXPECT_EQ(ole.Ordinal(), 3);
  EXPECT_EQ(ole.Bottom(), 4);
  ole.ClearItem();
  EXPECT_FALSE(ole.BoundItem().has_value());
  ole.BindItem(0);
  ASSERT_TRUE(ole.BoundItem().has_value());
  EXPECT_EQ(*ole.BoundItem(), 0u);
  ole.BindItem(5);
  EXPECT_EQ(*ole.BoundItem(), 5u);
}

TEST(ElementRecords, WallEdgesAndFill) {
  kvtest::WallFields f{.lineType = 4, .filled = true};
  f.edges[5] = {{{1, 2}, {3, 4}}, true};
  Record r = kvtest::WallRecord(f);
  WallElement wall(r);
  EXPECT_EQ(wall.Edge(5), (ElementSegment{{1, 2}, {3, 4}}));
  EXPECT_TRUE(wall.EdgeEnabled(5));
  EXPECT_FALSE(wall.EdgeEnabled(0));
  EXPECT_FALSE(wall.EdgeEnabled(6));
  EXPECT_EQ(wall.LineType(), 4);
  EXPECT_TRUE(wall.IsFilled());
}

TEST(ElementRecords, MetafilePictureOnlyWhenItFitsTheRecord) {
  Record r = kvtest::MetafileRecord({.right = 8, .picture = {1, 2, 3, 4}});
  EXPECT_EQ(MetafileElement(r).PictureSize(), 4u);
  EXPECT_EQ(MetafileElement(r).Picture().size(), 4u);
  EXPECT_EQ(MetafileElement(r).Picture()[3], 4);
  StoreLE<uint32_t>(r.data() + 20 + 16, 5);
  EXPECT_TRUE(MetafileElement(r).Picture().empty());
  StoreLE<uint32_t>(r.data() + 20 + 16, 0xFFFFFFFF);
  EXPECT_TRUE(MetafileElement(r).Picture().empty());
}

// A view over a record cut short: fields outside read as zero, writes outside
// are dropped, the bytes behind the record stay as they were.
TEST(ElementRecords, ViewsOfAShortRecordStayInsideIt) {
  Record r = kvtest::WireNumberRecord({.text = "main"});
  std::vector<uint8_t> block(r.begin(), r.end());
  std::span<uint8_t> shortRecord(block.data(), 100);
  std::vector<uint8_t> behind(block.begin() + 100, block.end());

  WireNumberElement number(shortRecord);
  EXPECT_EQ(number.RowX(0), 0);
  EXPECT_EQ(number.MainText(), "");
  number.SetRowFont(0, kvtest::Font(50));
  number.RowBox(0).Set(TextBox{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}});
  number.SetFont(kvtest::Font(50));  // the main font straddles the end
  MarkTextBoxesStale(shortRecord);
  EXPECT_TRUE(std::equal(behind.begin(), behind.end(), block.begin() + 100));
}

struct StaleCase {
  const char* what;
  Record record;
  std::vector<size_t> boxes;  // record offsets of the X[0] that become -1
};

TEST(ElementRecords, MarkTextBoxesStaleWritesOnlyTheBoxesOfTheKind) {
  TextBox fresh{{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}};
  kvtest::WireNumberFields number;
  number.box = fresh;
  for (auto& row : number.rows) row.box = fresh;
  std::vector<size_t> numberBoxes = {20 + 20};
  for (size_t k = 0; k < 12; ++k) numberBoxes.push_back(20 + 964 + 20 * k);
  std::vector<size_t> symbolBoxes;
  for (size_t s = 0; s < 11; ++s) symbolBoxes.push_back(20 + 764 + 20 * s);

  std::vector<StaleCase> cases;
  cases.push_back({"symbol", kvtest::SymbolRecord({.name = "X"}), symbolBoxes});
  cases.push_back({"cable", kvtest::CableRecord({.box = fresh}), {20 + 24}});
  cases.push_back({"cable 21", kvtest::CableRecord({.kind = kElementFlaggedCable, .box = fresh}), {20 + 24}});
  for (uint8_t kind : {kElementText, kElementSheetId, kElementTableText})
    cases.push_back({"text", kvtest::TextRecord({.kind = kind, .box = fresh, .text = "t"}), {20 + 12}});
  cases.push_back({"wire number", kvtest::WireNumberRecord(number), numberBoxes});
  cases.push_back({"dimension", kvtest::DimensionRecord({.box = fresh}), {20 + 104}});
  cases.push_back(
      {"kind 20 keeps its box", kvtest::TextRecord({.kind = kElementTextPair, .box = fresh}), {}});
  cases.push_back({"line", kvtest::LineRecord({.x1 = 7}), {}});

  for (StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Record expected = c.record;
    for (size_t at : c.boxes) StoreLE<int32_t>(expected.data() + at, -1);
    MarkTextBoxesStale(c.record);
    EXPECT_EQ(c.record, expected);
  }
}

}  // namespace
