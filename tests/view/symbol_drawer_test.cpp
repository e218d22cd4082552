#include "view/symbols/symbol_drawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_tables.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "painter_test_fixture.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/text_align.h"

namespace {

using kv::DcOp;
using kvtest::Record;

constexpr uint32_t kPen = 0x000000AA;
constexpr uint32_t kFill = 0x0000BB00;
constexpr uint32_t kSelect = 0x00ABCDEF;

class SymbolDrawerTest : public kvtest::SymbolPainterTest {
 protected:
  void SetUp() override {
    SymbolPainterTest::SetUp();
    kv::g_colorSlots[kv::kColorSelect] = kSelect;
  }

  // Draws one symbol element at (1000, 1000) in kPen / kFill on layer 0.
  void DrawSymbol(kvtest::SymbolFields fields, const kvtest::ElementStyle& style = {.pen = kPen, .fill = kFill}) {
    fields.x = 1000;
    fields.y = 1000;
    fields.name = "S";
    Paint({kvtest::SymbolRecord(fields, style)});
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    const std::vector<kv::DcCall> moves = dc.CallsOf(DcOp::kMoveTo);
    const std::vector<kv::DcCall> lines = dc.CallsOf(DcOp::kLineTo);
    for (size_t i = 0; i < lines.size() && i < moves.size(); ++i) {
      out.push_back(std::to_string(moves[i].args[0]) + "," + std::to_string(moves[i].args[1]) + "-" +
                    std::to_string(lines[i].args[0]) + "," + std::to_string(lines[i].args[1]));
    }
    return out;
  }
};

TEST_F(SymbolDrawerTest, GraphicsFollowTheSymbolsMirrorTurnAndScale) {
  Library({kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0})});
  struct Case {
    int16_t angle, scale;
    uint8_t mirrors;
    std::string line;
  };
  const Case cases[] = {
      {0, 1000, 0, "1000,1000-1100,1000"},
      {90, 1000, 0, "1000,1000-1000,1100"},   // y grows downward: clockwise on the sheet
      {45, 1000, 0, "1000,1000-1070,1070"},   // 3.14 for pi, truncated
      {-90, 1000, 0, "1000,1000-1000,900"},
      {0, 1000, kv::kSymbolMirrorX, "1000,1000-900,1000"},
      {90, 1000, kv::kSymbolMirrorY, "1000,1000-1000,1100"},
      {0, 500, 0, "1000,1000-1050,1000"},
      {90, 2000, kv::kSymbolMirrorX, "1000,1000-1000,800"},
      {45, 999, kv::kSymbolMirrorX | kv::kSymbolMirrorY, "1000,1000-931,931"},
  };
  for (const Case& c : cases) {
    dc.Clear();
    DrawSymbol({.angle = c.angle, .scale = c.scale, .flags = c.mirrors});
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.angle << " " << c.scale << " " << int(c.mirrors);
    EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].state.penDesc.color, kPen);
  }
}

TEST_F(SymbolDrawerTest, RectanglesAreUprightAtQuarterTurnsAndPolygonsAtFreeAngles) {
  struct Case {
    uint8_t style;
    int16_t angle;
    DcOp drawn;  // kSetPixelV: nothing
    int32_t brush;
  };
  const Case cases[] = {
      {24, 90, DcOp::kRectangle, kv::kBrushSolid},  {24, 45, DcOp::kPolygon, kv::kBrushSolid},
      {4, 45, DcOp::kPolygon, kv::kBrushNull},      {4, 0, DcOp::kRectangle, kv::kBrushNull},
      {27, 0, DcOp::kRoundRect, kv::kBrushNull},    {46, 0, DcOp::kSetPixelV, 0},
      {46, 45, DcOp::kPolygon, kv::kBrushSolid},    {53, 0, DcOp::kSetPixelV, 0},
  };
  for (const Case& c : cases) {
    kv::ResetLibrariesForTesting();
    Library({kvtest::RectangleRecord({.x1 = -100, .y1 = -50, .x2 = 100, .y2 = 50, .style = c.style})});
    dc.Clear();
    DrawSymbol({.angle = c.angle});
    std::vector<kv::DcCall> drawn;
    for (const kv::DcCall& call : dc.calls()) {
      if (kv::IsDrawingOp(call.op)) drawn.push_back(call);
    }
    if (c.drawn == DcOp::kSetPixelV) {
      EXPECT_TRUE(drawn.empty()) << int(c.style) << " at " << c.angle;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << int(c.style) << " at " << c.angle;
    EXPECT_EQ(drawn[0].op, c.drawn) << int(c.style) << " at " << c.angle;
    EXPECT_EQ(drawn[0].state.brushDesc.style, c.brush) << int(c.style) << " at " << c.angle;
  }
  // At 90 degrees the corners turn: (-100, -50) becomes (50, -100).
  kv::ResetLibrariesForTesting();
  Library({kvtest::RectangleRecord({.x1 = -100, .y1 = -50, .x2 = 100, .y2 = 50, .style = 24})});
  dc.Clear();
  DrawSymbol({.angle = 90});
  EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{"Rectangle(950,900,1051,1101)"});
}

TEST_F(SymbolDrawerTest, EachMirrorReversesAnArc) {
  Library({kvtest::ArcRecord({.x = 0, .y = 0, .radius = 100, .startX = 100, .endX = 0, .startY = 0, .endY = -100})});
  struct Case {
    uint8_t mirrors;
    std::string arc;
  };
  const Case cases[] = {
      {0, "Arc(900,900,1101,1101,1100,1000,1000,900)"},
      {kv::kSymbolMirrorX, "Arc(900,900,1101,1101,1000,900,900,1000)"},           // end to start
      {kv::kSymbolMirrorY, "Arc(900,900,1101,1101,1000,1100,1100,1000)"},
      {kv::kSymbolMirrorX | kv::kSymbolMirrorY, "Arc(900,900,1101,1101,900,1000,1000,1100)"},  // start to end
  };
  for (const Case& c : cases) {
    dc.Clear();
    DrawSymbol({.flags = c.mirrors});
    EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{c.arc}) << int(c.mirrors);
  }
}

TEST_F(SymbolDrawerTest, ArcEndsOnOnePixelDrawOnlyAsAWholeCircle) {
  view.transform.zoom = 100;
  Library({
      kvtest::ArcRecord({.radius = 500, .startX = 500, .endX = 520, .startY = 0, .endY = 30}),
      kvtest::ArcRecord({.radius = 500, .startX = 500, .endX = 500, .startY = 0, .endY = 0}),
  });
  DrawSymbol({});
  EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{"Arc(5,5,16,16,15,10,15,10)"});
}

TEST_F(SymbolDrawerTest, GraphicsTextsTurnScaleAndFollowTheMirrors) {
  view.transform.zoom = 10;
  Library({kvtest::TextRecord({.x = 100, .y = 0, .alignment = 0, .text = "T"})});
  struct Case {
    int16_t angle, scale;
    uint8_t mirrors;
    int32_t zoom;
    int32_t height;  // 0: not drawn
    int32_t escapement;
    uint32_t align;
  };
  const Case cases[] = {
      {0, 1000, 0, 10, 45, 0, kv::g_textAlign[0]},
      {0, 1000, 0, 500, 0, 0, 0},
      {0, 500, 0, 10, 22, 0, kv::g_textAlign[0]},           // truncate(45 x 0.5)
      {90, 1000, 0, 10, 45, -900, kv::g_textAlign[0]},
      {0, 1000, kv::kSymbolMirrorY, 10, 45, 0, kv::g_textAlign[6]},
      {0, 1000, kv::kSymbolMirrorX, 10, 45, 0, kv::g_textAlign[3]},
      {0, 1000, kv::kSymbolMirrorX | kv::kSymbolMirrorY, 10, 45, 0, kv::g_textAlign[9]},
  };
  for (const Case& c : cases) {
    dc.Clear();
    view.transform.zoom = c.zoom;
    DrawSymbol({.angle = c.angle, .scale = c.scale, .flags = c.mirrors});
    const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
    if (c.height == 0) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << c.angle << " " << c.scale;
    EXPECT_EQ(texts[0].state.fontDesc.lfHeight, c.height) << c.angle << " " << c.scale;
    EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, c.escapement);
    EXPECT_EQ(texts[0].state.textAlign, c.align) << int(c.mirrors);
    EXPECT_EQ(texts[0].state.textColor, kPen);
  }
  // The library's record keeps its height and gets back its escapement.
  kv::ResetLibrariesForTesting();
  kv::LogFont turned = kvtest::Font(10);
  turned.lfEscapement = 300;
  turned.lfOrientation = 0;
  Library({kvtest::TextRecord({.x = 100, .y = 0, .font = turned, .text = "T"})});
  DrawSymbol({.angle = 90});
  ASSERT_TRUE(kv::SelectLibrary(0));
  const std::span<uint8_t> graphics = kv::SelectedBlock(kv::kLibGraphicsBlock);
  const kv::LogFont after = kv::TextElement(graphics).Font();
  EXPECT_EQ(after.lfHeight, 10);
  EXPECT_EQ(after.lfEscapement, 300);
  EXPECT_EQ(after.lfOrientation, 300);
  EXPECT_FALSE(kv::TextElement(graphics).Box().IsStale());
}

TEST_F(SymbolDrawerTest, SheetIdGraphicsAreExpandedForColumnAndRowOneAndMeasuredEveryTime) {
  kv::TextBox kept{};  // not stale
  kept.x[1] = 12345;
  Library({kvtest::TextRecord({.kind = kv::kElementSheetId, .x = 0, .y = 0, .box = kept, .text = "%c/%r"})});
  DrawSymbol({});
  ASSERT_EQ(TextsDrawn().size(), 1u);
  char column[kv::kRowColLabelBytes] = {}, row[kv::kRowColLabelBytes] = {};
  EXPECT_EQ(TextsDrawn()[0], std::string(kv::GetRowColLabel(sheet.header, 0, 1, column, 1)) + "/" +
                                 kv::GetRowColLabel(sheet.header, 1, 1, row, 1));
  ASSERT_TRUE(kv::SelectLibrary(0));
  EXPECT_NE(kv::TextElement(kv::SelectedBlock(kv::kLibGraphicsBlock)).Box().X(1), 12345);
}

TEST_F(SymbolDrawerTest, PinsAreMarkedAndNamedInThePinNameColour) {
  Library({}, {{.x = 100, .y = 0, .name = "A1", .nameX = 0, .nameY = -50, .shown = 1},
               {.x = -100, .y = 0, .name = "hidden", .shown = 0}});
  DrawSymbol({.scale = 2000});
  // Arms of 10 whatever the scale; the pins themselves are scaled.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1190,990-1210,1010", "1210,990-1190,1010", "790,990-810,1010",
                                               "810,990-790,1010"}));
  for (const kv::DcCall& call : dc.CallsOf(DcOp::kLineTo)) EXPECT_EQ(call.state.penDesc.color, kPinName);
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"A1"});
  const kv::DcCall name = dc.CallsOf(DcOp::kTextOut)[0];
  EXPECT_EQ(name.args, (std::vector<int32_t>{1200, 900}));
  EXPECT_EQ(name.state.textColor, kPinName);
}

TEST_F(SymbolDrawerTest, UprightPinNamesStayUnturnedAndMoveBesideThePin) {
  kv::g_projectHeader.setUprightPinNames(1);
  kv::LogFont font = kvtest::Font(2);
  font.lfEscapement = 0;
  font.lfOrientation = 450;
  Library({}, {{.x = 100, .y = 0, .name = "AB", .font = font, .nameX = 0, .nameY = 0, .shown = 1}});
  // Recording Dc, font 2: the box is 2 x 40 wide, 90 high with its top 68 above the baseline.
  struct Case {
    int16_t angle;
    uint8_t mirrors;
    std::vector<int32_t> at;
  };
  const Case cases[] = {
      {0, 0, {1100, 1000}},
      {90, 0, {1000, 1100 + 68}},                         // y + dy
      {180, 0, {900 - 80, 1000 + 68}},                    // y + dy, x - dx
      {270, 0, {1000 - 80, 900}},                         // x - dx
      {90, kv::kSymbolMirrorX, {1000 + 80, 900}},         // x + dx
      {270, kv::kSymbolMirrorY, {1000, 900 - 68}},        // y - dy
      {90, kv::kSymbolMirrorX | kv::kSymbolMirrorY, {1000, 900 - 68}},  // y - dy, by the rule of the other cells
      {-90, 0, {1000, 900}},                              // a negative angle gives no shift
  };
  for (const Case& c : cases) {
    dc.Clear();
    DrawSymbol({.angle = c.angle, .flags = c.mirrors});
    const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args, c.at) << c.angle << " " << int(c.mirrors);
    EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, 0) << "not turned with the symbol";
  }
  ASSERT_TRUE(kv::SelectLibrary(0));
  const kv::SymbolDefinition definition = kv::DefinitionAt(kv::SelectedBlock(kv::kLibSymbolsBlock), 0);
  const kv::PinRecord pin = kv::PinAt(kv::SelectedBlock(kv::kLibPinsBlock), definition, 0);
  EXPECT_FALSE(pin.Box().IsStale());
  EXPECT_EQ(pin.Font().lfEscapement, 450);
  EXPECT_EQ(pin.Font().lfOrientation, 450);
}

TEST_F(SymbolDrawerTest, SlotTextsKeepTheirSlotColoursOnLayerZeroAndStayUnturned) {
  sheet.header.setLayerColor(2, 0x00000033);
  Library({kvtest::LineRecord({.x2 = 100})});
  kvtest::SymbolFields fields{.angle = 90};
  fields.slotTexts[0] = "-K1";
  fields.slotTexts[10] = "PKG";
  fields.slotTexts[3] = "hidden";
  fields.slotTexts[4] = "";
  fields.visibleSlots = (1 << 0) | (1 << 10) | (1 << 4);
  fields.textSlots[0] = {.font = kvtest::Font(10), .x = 300, .y = -200, .box = kvtest::StaleBox()};
  fields.textSlots[10] = {.font = kvtest::Font(10), .x = 300, .y = 200, .box = kvtest::StaleBox(), .alignment = 2};
  fields.textSlots[4] = {.font = kvtest::Font(10), .box = kvtest::StaleBox()};

  DrawSymbol(fields, {.flags = kv::kKindWordHighlighted, .pen = kPen});
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"-K1", "PKG"}));
  const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
  EXPECT_EQ(texts[0].args, (std::vector<int32_t>{1300, 800})) << "slot offsets are neither turned nor scaled";
  EXPECT_EQ(texts[0].state.fontDesc.lfEscapement, 0);
  EXPECT_EQ(texts[0].state.textColor, kv::g_colorSlots[0]);
  EXPECT_EQ(texts[1].state.textColor, kv::g_colorSlots[10]);
  EXPECT_EQ(texts[1].state.textAlign, kv::g_textAlign[2]);
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].state.penDesc.color, kSelect) << "the graphics are highlighted";
  const kv::SymbolInstance instance(RecordAt(0));
  EXPECT_FALSE(instance.SlotBox(0).IsStale());
  EXPECT_EQ(instance.SlotLineCount(0), 1);
  EXPECT_TRUE(instance.SlotBox(4).IsStale()) << "an empty slot is not measured";

  // On a layer, every slot text takes the layer's colour.
  dc.Clear();
  DrawSymbol(fields, {.layer = 3});
  for (const kv::DcCall& text : dc.CallsOf(DcOp::kTextOut)) EXPECT_EQ(text.state.textColor, 0x00000033u);
}

TEST_F(SymbolDrawerTest, ModuleSymbolsExpandTheirCrossReferencesAfterMeasuring) {
  kvtest::SymbolFields fields{.referenceS = {.sheet = 2, .group = 0, .column = "7", .row = "C"}};
  fields.slotTexts[0] = "%cs/%rs";
  fields.visibleSlots = 1;
  fields.textSlots[0] = {.font = kvtest::Font(10), .x = 100, .box = kvtest::StaleBox()};
  Library({}, {}, 0, kv::kSymbolTypeModule);
  DrawSymbol(fields);
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"7/C"});
  // Measured as stored: seven characters of 200.
  EXPECT_EQ(kv::SymbolInstance(RecordAt(0)).SlotBox(0).X(1), 7 * 200);

  kv::ResetLibrariesForTesting();
  Library({}, {}, 0, 1);  // a coil
  fields.textSlots[0].box = kvtest::StaleBox();
  dc.Clear();
  DrawSymbol(fields);
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"%cs/%rs"});
}

TEST_F(SymbolDrawerTest, TheInstancesLibrarySlotIsSelectedForEachSymbol) {
  Library({kvtest::LineRecord({.x2 = 100})}, {}, 0);
  Library({kvtest::LineRecord({.x2 = 0, .y2 = 100}), kvtest::LineRecord({.x2 = -100})}, {}, 200);
  Paint({kvtest::SymbolRecord({.x = 1000, .y = 1000, .name = "S", .librarySlot = 200}),
         kvtest::SymbolRecord({.x = 1000, .y = 1000, .name = "S", .librarySlot = 0}),
         kvtest::SymbolRecord({.x = 1000, .y = 1000, .name = "S", .librarySlot = 9})});  // nothing loaded there
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,1000-1000,1100", "1000,1000-900,1000", "1000,1000-1100,1000"}));
}

TEST_F(SymbolDrawerTest, GraphicsWalkSkipsWhatItCannotDrawAndEndsAtABrokenRecord) {
  Record zero = kvtest::LineRecord({.x2 = 0, .y2 = -100});
  zero[4] = 0;
  Library({
      kvtest::LineRecord({.x2 = 100}, {.flags = kv::kKindWordDeleted}),
      kvtest::WireNumberRecord({.text = "W"}),
      kvtest::TextRecord({.kind = kv::kElementTableText, .text = "table"}),
      kvtest::JunctionRecord({.radius = 50}),
      kvtest::LineRecord({.x2 = -100}),
      zero,
      kvtest::LineRecord({.x2 = 0, .y2 = 100}),
  });
  DrawSymbol({});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,1000-900,1000"}));
  EXPECT_TRUE(TextsDrawn().empty());
}

TEST_F(SymbolDrawerTest, WithoutGraphicsOnlyPinsAndTextsAreDrawn) {
  Library({}, {{.x = 0, .y = 0, .shown = 0}});
  kvtest::SymbolFields fields;
  fields.slotTexts[0] = "-K1";
  fields.visibleSlots = 1;
  fields.textSlots[0] = {.font = kvtest::Font(10), .box = kvtest::StaleBox()};
  DrawSymbol(fields);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"-K1"});
}

TEST_F(SymbolDrawerTest, PolygonsTurnWithTheSymbolAndHatchInTheFillColour) {
  std::vector<kv::ElementPoint> many;
  for (int32_t i = 0; i < 300; ++i) many.push_back({i, i % 5});
  Library({
      kvtest::PolygonRecord({.corners = {{0, 0}, {100, 0}, {0, 50}}, .hatches = {{{10, 0}, {10, 40}}}, .style = 45}),
      kvtest::PolygonRecord({.corners = many, .style = 25}),
      kvtest::PolygonRecord({.corners = {{0, 0}}, .style = 25}),
  });
  DrawSymbol({.angle = 90});
  const std::vector<kv::DcCall> polygons = dc.CallsOf(DcOp::kPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(kv::FormatDcCall(polygons[0]), "Polygon(1000,1000,1000,1100,950,1000)");
  EXPECT_EQ(polygons[0].state.brushDesc.style, kv::kBrushNull);
  EXPECT_EQ(Lines(), std::vector<std::string>{"1000,1010-960,1010"});
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].state.penDesc.color, kFill);
  EXPECT_EQ(polygons[1].args.size(), 2u * 256);
  EXPECT_EQ(polygons[1].state.brushDesc.style, kv::kBrushSolid);
}

}  // namespace
