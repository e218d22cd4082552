#include "view/print/print_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "painter_test_fixture.h"
#include "platform/gdi/gdi_constants.h"
#include "view/print/print_canvas.h"
#include "view/print/print_text.h"

namespace {

using kv::DcOp;
using kvtest::Record;

class PrintRendererTest : public kvtest::PainterTest {
 protected:
  void SetUp() override {
    PainterTest::SetUp();
    state.mapping = {.scale = 10, .offsetX = 0, .offsetY = 0, .flipY = 1};
  }
  kv::PaintResult Print(std::vector<Record> records) {
    sheet.list = kvtest::ElementList(records);
    return kv::PrintElements(dc, state, symbol, Source());
  }
  std::vector<kv::DcCall> Drawn() const {
    std::vector<kv::DcCall> out;
    for (const kv::DcCall& call : dc.calls()) {
      if (kv::IsDrawingOp(call.op)) out.push_back(call);
    }
    return out;
  }

  kv::PrintState state;
};

TEST_F(PrintRendererTest, ColourModesConvertPenAndFill) {
  struct Case {
    int32_t mode;
    uint32_t color, printed;
  };
  const Case cases[] = {
      {kv::kPrintNoChange, 0x000000FF, 0x000000FF},   {kv::kPrintAllColorsBlack, 0x00FFFFFF, 0},
      {kv::kPrintGrayScale, 0x000000FF, 0x00555555},  {kv::kPrintGrayScale, 0x00FF0000, 0x00555555},
      {kv::kPrintGrayScale, 0x00FFFFFF, 0x00FFFFFF},  {kv::kPrintGrayScale, 0x02808080, 0x00808080},
  };
  for (const Case& c : cases) {
    dc.Clear();
    state.colorMode = c.mode;
    Print({kvtest::CircleRecord({.x = 100, .y = 100, .radius = 50, .style = 39}, {.pen = c.color, .fill = c.color})});
    const std::vector<kv::DcCall> ellipses = dc.CallsOf(DcOp::kEllipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].state.penDesc.color, c.printed) << c.mode << " " << std::hex << c.color;
    EXPECT_EQ(ellipses[0].state.brushDesc.color, c.printed) << c.mode << " " << std::hex << c.color;
  }
}

TEST_F(PrintRendererTest, AnUnknownModeKeepsThePreviousElementsColours) {
  state.colorMode = 7;
  state.crPen = 0x00123456;
  Print({kvtest::LineRecord({.x2 = 100}, {.pen = 0x000000FF})});
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].state.penDesc.color, 0x00123456u);
}

TEST_F(PrintRendererTest, HighlightPlaysNoPartButHiddenLayersStayHidden) {
  sheet.header.setLayerColor(0, 0x0000FF00);
  sheet.header.setLayerFlags(1, 0);  // layer byte 2 hidden
  Print({kvtest::LineRecord({.x2 = 100}, {.flags = kv::kKindWordHighlighted, .layer = 2}),
         kvtest::LineRecord({.x2 = 200}, {.flags = kv::kKindWordHighlighted, .pen = 0x000000FF, .layer = 1})});
  const std::vector<kv::DcCall> lines = dc.CallsOf(DcOp::kLineTo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args[0], 20);
  EXPECT_EQ(lines[0].state.penDesc.color, 0x0000FF00u);
}

TEST_F(PrintRendererTest, PointsGoThroughThePageMappingWithMarginsAndFlip) {
  state.mapping = {.scale = 2.5, .offsetX = 100, .offsetY = 40, .flipY = 1};
  state.leftMargin = 50;
  state.topMargin = 10;
  Print({kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 1000, .y2 = 2001, .lineType = 0})});
  EXPECT_EQ(dc.CallsOf(DcOp::kMoveTo)[0].args, (std::vector<int32_t>{-20, 12}));
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].args, (std::vector<int32_t>{380, -788}));
}

TEST_F(PrintRendererTest, KindsAndStylesThatPaperLeavesOut) {
  kv::g_config.Set<int32_t>(kv::config_offset::kHideOleObjects, 0);
  struct Case {
    const char* what;
    Record record;
    std::vector<DcOp> drawn;
  };
  Record deleted = kvtest::LineRecord({.x2 = 100}, {.flags = kv::kKindWordDeleted});
  const Case cases[] = {
      {"style 53", kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 53}), {}},
      {"style 46", kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 46}), {}},
      {"style 48", kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 48}), {}},
      {"style 27", kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 27}), {DcOp::kRoundRect}},
      {"style 24", kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 24}), {DcOp::kRectangle}},
      {"junction of radius 0", kvtest::JunctionRecord({.x = 100, .y = 100}), {DcOp::kEllipse}},
      {"deleted", deleted, {}},
      {"empty first text of kind 20",
       kvtest::TextRecord({.kind = kv::kElementTextPair, .text = "", .second = "second"}), {}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    Print({c.record});
    std::vector<DcOp> ops;
    for (const kv::DcCall& call : Drawn()) ops.push_back(call.op);
    EXPECT_EQ(ops, c.drawn) << c.what;
  }
  // Outline style 27 has no fill; a junction's rectangle reaches x + r + 1.
  dc.Clear();
  Print({kvtest::JunctionRecord({.x = 100, .y = 100})});
  EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{"Ellipse(10,-10,10,-10)"});
}

TEST_F(PrintRendererTest, SheetIdTextsPrintExpandedWhateverTheRawOption) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kSheetIdRaw, 1);
  // Without a project %p is "<->", and two percent signs give nothing; the
  // screen would show the text as stored under the raw option.
  Print({kvtest::TextRecord({.kind = kv::kElementSheetId, .x = 100, .y = 100, .text = "%p: A%%B"})});
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"<->: AB"});
}

TEST_F(PrintRendererTest, TextsPrintInCharacterHeightWithTurnedAnglesAndArial) {
  kv::LogFont font = kvtest::Font(10, "");
  font.lfEscapement = 450;
  font.lfOrientation = 450;
  Print({kvtest::TextRecord({.x = 100, .y = 100, .font = font, .text = "T"}),
         kvtest::TextRecord({.x = 100, .y = 100, .font = kvtest::Font(0), .text = "Z"})});
  const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].state.fontDesc.lfHeight, -40);
  EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, 3150);
  EXPECT_EQ(std::string(texts[0].state.fontDesc.lfFaceName), "Arial");
  EXPECT_EQ(texts[1].state.fontDesc.lfHeight, 1);
  // The record keeps the face and its angles and height come back.
  const kv::TextElement printed(RecordAt(0));
  EXPECT_EQ(std::string(printed.Font().lfFaceName), "Arial");
  EXPECT_EQ(printed.Font().lfHeight, 10);
  EXPECT_EQ(printed.Font().lfEscapement, 450);
  EXPECT_NE(printed.Font().lfClipPrecision & kv::kClipLhAngles, 0);
}

TEST_F(PrintRendererTest, AFontThatCannotBeMadeIsReportedPerText) {
  dc.failFonts = true;
  Print({kvtest::TextRecord({.x = 100, .text = "a"}), kvtest::TextRecord({.x = 200, .text = "b"})});
  EXPECT_TRUE(TextsDrawn().empty());
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kPrintFontError, kv::kPrintFontError}));
}

TEST_F(PrintRendererTest, WireNumberRowsAreMeasuredForTheirLineCountOnly) {
  kvtest::WireNumberFields number{.x = 100, .y = 100, .text = "W1"};
  number.rows[0] = {.shown = true, .x = 100, .y = 200, .text = "a\nb"};
  Print({kvtest::WireNumberRecord(number)});
  const kv::WireNumberElement printed(RecordAt(0));
  EXPECT_EQ(printed.RowLineCount(0), 2);
  EXPECT_TRUE(printed.RowBox(0).IsStale());
  EXPECT_FALSE(printed.Box().IsStale());
}

TEST_F(PrintRendererTest, PolygonsBeyondTheBufferPrintTheirFirst256Corners) {
  kvtest::PolygonFields polygon{.style = 25};
  for (int32_t i = 0; i < 300; ++i) polygon.corners.push_back({i * 10, (i % 2) * 10});
  Print({kvtest::PolygonRecord(polygon)});
  const std::vector<kv::DcCall> polygons = dc.CallsOf(DcOp::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].args.size(), 2u * kv::kMaxPolygonDevicePoints);
  EXPECT_EQ(polygons[0].state.polyFillMode, kv::kFillAlternate);
}

TEST_F(PrintRendererTest, SolidPensAreScaledAndAtLeastOneUnitWide) {
  kv::g_lineTypes[1] = kv::LineType{.penStyle = kv::kPenSolid, .width = 35, .name = {}};
  kv::g_lineTypes[2] = kv::LineType{.penStyle = kv::kPenDash, .width = 35, .name = {}};
  Print({kvtest::LineRecord({.x2 = 100, .lineType = 1}), kvtest::LineRecord({.x2 = 100, .lineType = 2}),
         kvtest::LineRecord({.x2 = 100, .lineType = 0})});
  const std::vector<kv::DcCall> lines = dc.CallsOf(DcOp::kLineTo);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].state.penDesc.width, 3);
  EXPECT_EQ(lines[1].state.penDesc.width, 0);
  EXPECT_EQ(lines[2].state.penDesc.width, 1);
}

TEST_F(PrintRendererTest, AZeroLengthRecordIsPrintedAndEndsTheWalkWithoutAQuestion) {
  Record zero = kvtest::LineRecord({.x2 = 1000});
  zero[4] = 0;
  const kv::PaintResult result = Print({kvtest::LineRecord({.x2 = 100}), zero, kvtest::LineRecord({.x2 = 300})});
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo).size(), 2u);
  EXPECT_TRUE(result.zeroLengthOffset.has_value());
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
