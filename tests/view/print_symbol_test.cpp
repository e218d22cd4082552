#include "view/print/print_symbol_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_tables.h"
#include "painter_test_fixture.h"
#include "platform/gdi/gdi_constants.h"
#include "view/print/print_renderer.h"

namespace {

using kv::DcOp;
using kvtest::Record;

constexpr uint32_t kPen = 0x000000AA;
constexpr uint32_t kFill = 0x0000BB00;

class PrintSymbolTest : public kvtest::SymbolPainterTest {
 protected:
  void SetUp() override {
    SymbolPainterTest::SetUp();
    state.mapping = {.scale = 10, .offsetX = 0, .offsetY = 0, .flipY = 1};
  }
  // Prints one symbol element at (5000, 3000) in kPen / kFill.
  void PrintSymbol(kvtest::SymbolFields fields, uint8_t layer = 0) {
    fields.x = 5000;
    fields.y = 3000;
    fields.name = std::string("S");
    sheet.list = kvtest::ElementList({kvtest::SymbolRecord(fields, {.pen = kPen, .fill = kFill, .layer = layer})});
    kv::PrintElements(dc, state, symbol, Source());
  }
  // The first MoveTo and everything drawn.
  std::vector<std::string> Drawing() const {
    std::vector<std::string> out = dc.DescribeDrawing();
    const std::vector<kv::DcCall> moves = dc.CallsOf(DcOp::kMoveTo);
    if (!moves.empty()) out.insert(out.begin(), kv::FormatDcCall(moves[0]));
    return out;
  }

  kv::PrintState state;
};

TEST_F(PrintSymbolTest, GraphicsFollowThePrintTransformWithItsFlip) {
  Library({kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0})});
  struct Case {
    int16_t angle, scale;
    uint8_t mirrors;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {0, 1000, 0, {"MoveTo(500,-300)", "LineTo(510,-300)"}},
      {90, 1000, 0, {"MoveTo(500,-300)", "LineTo(500,-310)"}},
      {90, 2000, kv::kSymbolMirrorX, {"MoveTo(500,-300)", "LineTo(500,-280)"}},
      {0, 500, kv::kSymbolMirrorX, {"MoveTo(500,-300)", "LineTo(495,-300)"}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    PrintSymbol({.angle = c.angle, .scale = c.scale, .flags = c.mirrors});
    EXPECT_EQ(Drawing(), c.drawn) << c.angle << " " << c.scale << " " << int(c.mirrors);
  }
  // The symbol's origin lands where the sheet point (5000, 3000) does, margins included.
  state.mapping = {.scale = 4, .offsetX = 120, .offsetY = 80, .flipY = 1};
  state.leftMargin = 30;
  state.topMargin = 20;
  dc.Clear();
  PrintSymbol({});
  const kv::Point sheetPoint = state.ToDevice(5000, 3000);
  EXPECT_EQ(dc.CallsOf(DcOp::kMoveTo)[0].args, (std::vector<int32_t>{sheetPoint.x, sheetPoint.y}));
}

TEST_F(PrintSymbolTest, TextHeightsAnglesAndFaces) {
  kv::LogFont empty = kvtest::Font(10, "");
  struct Case {
    double pageScale;
    int16_t angle, scale;
    int32_t height, escapement;
  };
  const Case cases[] = {
      {10, 0, 1000, 45, 0}, {1000, 0, 1000, 1, 0}, {10, 0, 500, -22, 0}, {10, 90, 1000, 45, 900},
  };
  for (const Case& c : cases) {
    kv::ResetLibrariesForTesting();
    Library({kvtest::TextRecord({.x = 0, .y = 0, .font = empty, .text = "G"})});
    state.mapping.scale = c.pageScale;
    dc.Clear();
    PrintSymbol({.angle = c.angle, .scale = c.scale});
    const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].state.fontDesc.lfHeight, c.height) << c.pageScale << " " << c.scale;
    EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, c.escapement) << c.angle;
    EXPECT_EQ(std::string(texts[0].state.fontDesc.lfFaceName), "Arial");
  }
}

TEST_F(PrintSymbolTest, SlotTextsTurnForThePageWhateverTheAngleAndKeepSlotColoursInModeZero) {
  Library({});
  kvtest::SymbolFields fields{.angle = 90};
  fields.visibleSlots = 0x0001;
  fields.slotTexts[0] = "-K1";
  kv::LogFont font = kvtest::Font(10);
  font.lfEscapement = 450;
  font.lfOrientation = 450;
  fields.textSlots[0] = {.font = font, .x = 5000, .y = 3000, .box = kvtest::StaleBox()};
  PrintSymbol(fields);
  const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, 3150);
  EXPECT_EQ(texts[0].state.textColor, kv::g_colorSlots[0]);
}

TEST_F(PrintSymbolTest, ModesOneAndTwoPrintTheSymbolBlack) {
  Library({kvtest::RectangleRecord({.x2 = 100, .y2 = 100, .style = 24})}, {{.x = 10, .name = "1"}});
  kvtest::SymbolFields fields;
  fields.visibleSlots = 0x0001;
  fields.slotTexts[0] = "-K1";
  fields.textSlots[0] = {.font = kvtest::Font(10), .box = kvtest::StaleBox()};
  for (int32_t mode : {kv::kPrintAllColorsBlack, kv::kPrintGrayScale}) {
    state.colorMode = mode;
    dc.Clear();
    PrintSymbol(fields);
    const std::vector<kv::DcCall> rects = dc.CallsOf(DcOp::kRectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].state.penDesc.color, 0u) << mode;
    EXPECT_EQ(rects[0].state.brushDesc.color, 0u) << mode;
    for (const kv::DcCall& text : dc.CallsOf(DcOp::kTextOut)) EXPECT_EQ(text.state.textColor, 0u) << mode;
    EXPECT_EQ(dc.CallsOf(DcOp::kTextOut).size(), 2u);
  }
}

TEST_F(PrintSymbolTest, PinsPrintNamesWithoutMarksAndDeletedGraphicsPrint) {
  Library({kvtest::LineRecord({.x2 = 100}, {.flags = kv::kKindWordDeleted})}, {{.x = 10, .name = "A1"}});
  PrintSymbol({});
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo).size(), 1u);  // the deleted line; no pin cross
  const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "A1");
  EXPECT_EQ(texts[0].state.textColor, kPinName);
}

TEST_F(PrintSymbolTest, SymbolPolygonsBeyondTheBufferPrintTheirFirst256Corners) {
  kvtest::PolygonFields polygon{.style = 25};
  for (int32_t i = 0; i < 300; ++i) polygon.corners.push_back({i * 10, (i % 2) * 10});
  Library({kvtest::PolygonRecord(polygon)});
  PrintSymbol({});
  const std::vector<kv::DcCall> polygons = dc.CallsOf(DcOp::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].args.size(), 2u * kv::kMaxPolygonDevicePoints);
}

}  // namespace
