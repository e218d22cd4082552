#include "view/paint/element_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/config/config_block.h"
#include "data/project/project.h"
#include "painter_test_fixture.h"
#include "platform/gdi/gdi_constants.h"

namespace {

using kv::DcOp;
using kvtest::Record;

class ElementTextsTest : public kvtest::PainterTest {
 protected:
  void SetUp() override {
    PainterTest::SetUp();
    view.transform.zoom = 10;
  }
  // The box stored in a text record (kinds 6, 8, 9, 20).
  kv::TextBox StoredBox(size_t index) { return kv::TextElement(RecordAt(index)).Box().Get(); }
};

TEST_F(ElementTextsTest, AStaleBoxIsMeasuredOnceAndKeptInTheRecord) {
  sheet.list = kvtest::ElementList({kvtest::TextRecord({.x = 100, .y = 200, .text = "two\nlines"})});
  Paint();
  const kv::TextElement text(RecordAt(0));
  EXPECT_FALSE(text.Box().IsStale());
  EXPECT_EQ(text.LineCount(), 2);
  // Recording Dc: cell 450; width mode 1 makes characters 20 x lfHeight wide.
  EXPECT_EQ(StoredBox(0).x[1], 5 * 200);
  EXPECT_EQ(StoredBox(0).y[4], 450);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"two", "lines"}));
  EXPECT_EQ(dc.CallsOf(DcOp::kTextOut)[1].args, (std::vector<int32_t>{10, 20 + 45}));

  dc.Clear();
  Paint();
  EXPECT_TRUE(dc.CallsOf(DcOp::kGetTextMetrics).empty()) << "a box that is not stale is used as it is";
  EXPECT_EQ(TextsDrawn().size(), 2u);
}

TEST_F(ElementTextsTest, ASheetIdShowsTheColumnOfItsAnchorOrItsStoredText) {
  const auto label = [&](int32_t x) {
    char buffer[kv::kRowColLabelBytes] = {};
    return std::string("Z") + kv::GetRowColLabel(sheet.header, 0, kv::ColumnFromX(sheet.header, sheet.frame, x),
                                                  buffer, 1);
  };
  const int32_t x1 = sheet.frame.columns[1], x2 = sheet.frame.columns[4];
  ASSERT_NE(label(x1), label(x2));
  sheet.list = kvtest::ElementList({kvtest::TextRecord({.kind = kv::kElementSheetId, .x = x1, .y = 3000, .text = "Z%c"}),
                                    kvtest::TextRecord({.kind = kv::kElementSheetId, .x = x2, .y = 3000, .text = "Z%c"})});
  Paint();
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{label(x1), label(x2)}));

  kv::g_config.Set<uint8_t>(kv::config_offset::kSheetIdRaw, 1);
  dc.Clear();
  Paint();
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"Z%c", "Z%c"}));
}

TEST_F(ElementTextsTest, ATextPairShowsItsSecondTextWhenTheFirstIsEmptyOrRawTextsAreAsked) {
  Paint({kvtest::TextRecord({.kind = kv::kElementTextPair, .x = 10, .y = 500, .text = "", .second = "second"}),
         kvtest::TextRecord({.kind = kv::kElementTextPair, .x = 10, .y = 900, .text = "first", .second = "other"})});
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"second", "first"}));
  kv::g_config.Set<uint8_t>(kv::config_offset::kSheetIdRaw, 1);
  dc.Clear();
  Paint();
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"second", "other"}));
}

TEST_F(ElementTextsTest, WireNumberRowsAreDrawnWhenShownAndNotEmptyAndMeasuredIntoTheirOwnBoxes) {
  kvtest::WireNumberFields fields{.x = 100, .y = 100, .text = "W7"};
  fields.rows[0] = {.shown = true, .x = 100, .y = 300, .text = "row0"};
  fields.rows[1] = {.shown = true, .x = 100, .y = 500, .text = ""};
  fields.rows[2] = {.shown = false, .x = 100, .y = 700, .text = "hidden"};
  fields.rows[5] = {.shown = true, .alignment = 2, .x = 400, .y = 900, .text = "a\nb\nc"};
  Paint({kvtest::WireNumberRecord(fields)});
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"W7", "row0", "a", "b", "c"}));
  const kv::WireNumberElement number(RecordAt(0));
  EXPECT_EQ(number.LineCount(), 1);
  EXPECT_EQ(number.RowLineCount(0), 1);
  EXPECT_EQ(number.RowLineCount(5), 3);
  EXPECT_TRUE(number.RowBox(1).IsStale());
  EXPECT_TRUE(number.RowBox(2).IsStale());
  // Font 8: cell 360, characters 160 wide, right-aligned.
  EXPECT_EQ(number.RowBox(5).X(0), -160);
  EXPECT_EQ(number.RowBox(5).Y(2), 2 * 360);
}

TEST_F(ElementTextsTest, CableLabelsByKindFlagAndCodeRecord) {
  ASSERT_TRUE(kv::AllocProjectWorkBlocks());
  ASSERT_EQ(kv::AddCodeRecord("M1", "Motor", 0), 0);
  ASSERT_EQ(kv::AddCodeRecord("M2", "Pump", 0), 64);
  const auto cable = [](uint8_t kind, uint8_t flags, uint32_t code, const char* label) {
    return kvtest::CableRecord({.kind = kind, .x2 = 1000, .labelX = 100, .labelY = 100, .codeOffset = code,
                                .flags = flags, .label = label});
  };
  Paint({
      cable(kv::kElementFlaggedCable, 0, 0, "hidden"),
      cable(kv::kElementFlaggedCable, kv::kCableShowLabel, 0, "shown"),
      cable(kv::kElementCable, kv::kCableAppendCodeText, 128, "alone"),  // beyond the table's two records
      cable(kv::kElementCable, kv::kCableAppendCodeText, 64, "C1"),
      cable(kv::kElementCable, 0, 64, "plain"),
  });
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"shown", "alone", "C1", "Pump", "plain"}));
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo).size(), 5u);
  // The label box is measured from the label alone, also for the hidden one.
  EXPECT_FALSE(kv::CableElement(RecordAt(0)).LabelBox().IsStale());
  EXPECT_EQ(kv::CableElement(RecordAt(3)).LabelLineCount(), 1);
}

TEST_F(ElementTextsTest, DimensionsDrawTheirPartsUnlessTheirFlagsLeaveThemOut) {
  view.transform.zoom = 1;
  const auto dimension = [](uint8_t flags) {
    kvtest::DimensionFields f{.x1 = 0, .y1 = 500, .x2 = 1000, .y2 = 500, .textX = 400, .textY = 450,
                              .flags = flags, .lineType = 0, .text = "10"};
    f.extensionX = {0, 0, 1000, 1000};
    f.extensionY = {400, 600, 400, 600};
    f.terminatorX = {10, 20, 30, 40, 50, 60};
    f.terminatorY = {11, 21, 31, 41, 51, 61};
    return kvtest::DimensionRecord(f);
  };
  struct Case {
    uint8_t flags;
    std::vector<std::string> drawn;
  };
  const std::string line = "LineTo(1000,500)", ext1 = "LineTo(0,600)", ext2 = "LineTo(1000,600)",
                    text = "TextOut(400,450,\"10\")";
  const Case cases[] = {
      {1, {line, ext1, ext2, text, "LineTo(20,21)", "LineTo(30,31)", "LineTo(10,11)", "LineTo(50,51)",
           "LineTo(60,61)", "LineTo(40,41)"}},
      {3, {line, ext1, ext2, text, "LineTo(20,21)", "LineTo(40,41)"}},
      // circles of radius T1x around T0 and T3x around T2
      {4, {line, ext1, ext2, text, "Ellipse(-10,-9,31,32)", "Ellipse(-10,-9,71,72)"}},
      {0x10 | 3, {ext1, ext2, text, "LineTo(20,21)", "LineTo(40,41)"}},
      {0x20 | 3, {line, text, "LineTo(20,21)", "LineTo(40,41)"}},
      {0x40 | 1, {line, ext1, ext2, text}},
      {6, {line, ext1, ext2, text}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    Paint({dimension(c.flags)});
    EXPECT_EQ(dc.DescribeDrawing(), c.drawn) << int(c.flags);
  }
  dc.Clear();
  Paint({dimension(5)});
  const std::vector<kv::DcCall> circles = dc.CallsOf(DcOp::kEllipse);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].state.brushDesc.style, kv::kBrushSolid);
}

}  // namespace
