#include "view/paint/screen_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "support/element_fixture.h"
#include "support/emf_writer.h"
#include "view/paint/ole_items.h"
#include "view/symbols/symbol.h"

namespace {

using kv::DcOp;

constexpr uint32_t kPen = 0x000000FF;
constexpr uint32_t kFill = 0x0000FF00;

class ScreenCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    view.transform.zoom = 1;
    canvas.SetColors(kPen, kFill);
  }
  void TearDown() override { kv::ResetConfigDefaults(); }

  std::vector<std::string> Drawing() const { return dc.DescribeDrawing(); }
  // The one drawing call of `op`.
  kv::DcCall Only(DcOp op) const {
    const std::vector<kv::DcCall> calls = dc.CallsOf(op);
    EXPECT_EQ(calls.size(), 1u) << kv::DcOpName(op);
    return calls.empty() ? kv::DcCall{} : calls[0];
  }

  kv::RecordingDc dc{kv::DeviceCaps{1600, 1200}};
  kv::ScreenState view;
  kv::ScreenCanvas canvas{dc, view};
};

TEST_F(ScreenCanvasTest, ALineTypeGivesStyleAndWidthOfItsPen) {
  kv::g_lineTypes[0] = {kv::kPenSolid, 7, "first"};
  kv::g_lineTypes[3] = {kv::kPenSolid, 30, "wide"};
  kv::g_lineTypes[4] = {kv::kPenDot, 300, "dotted"};
  kv::g_lineTypes[5] = {kv::kPenSolid, 300, "thick"};
  struct Case {
    uint8_t lineType;
    int32_t zoom;
    std::vector<int32_t> pen;  // style, width, colour
  };
  const Case cases[] = {
      {3, 50, {kv::kPenSolid, 1, kPen}},   // 30 / 50 = 0: at least 1
      {5, 10, {kv::kPenSolid, 30, kPen}},
      {5, 150, {kv::kPenSolid, 2, kPen}},
      {4, 10, {kv::kPenDot, 0, kPen}},     // patterns are one pixel wide whatever the width
      {5, 0, {kv::kPenSolid, 300, kPen}},  // a zoom below 1 counts as 1
      {40, 1, {kv::kPenSolid, 7, kPen}},   // beyond the table: the first line type
      {255, 1, {kv::kPenSolid, 7, kPen}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    view.transform.zoom = c.zoom;
    canvas.DrawLine(0, 0, 100, 100, c.lineType);
    const kv::DcCall pen = Only(DcOp::kCreatePen);
    EXPECT_EQ(std::vector<int32_t>(pen.args.begin(), pen.args.begin() + 3), c.pen) << int(c.lineType);
    EXPECT_EQ(Only(DcOp::kLineTo).state.penDesc.style, c.pen[0]);
  }
  // The pen is deselected and deleted again.
  EXPECT_EQ(dc.calls().back().op, DcOp::kDeleteObject);
}

TEST_F(ScreenCanvasTest, RectangleStylesChooseShapeAndBrush) {
  struct Case {
    uint8_t style;
    const char* drawn;  // empty: nothing
    int32_t brushStyle;
  };
  // Corners in either order; the device rectangle includes both.
  const Case cases[] = {
      {4, "Rectangle(50,20,101,201)", kv::kBrushNull},
      {24, "Rectangle(50,20,101,201)", kv::kBrushSolid},
      {46, "Rectangle(50,20,101,201)", kv::kBrushNull},
      {48, "Rectangle(50,20,101,201)", kv::kBrushNull},
      {53, "Rectangle(50,20,101,201)", kv::kBrushHatched},
      // corner (|50 - 100| + |20 - 200|) / 8 = 28
      {23, "RoundRect(50,20,101,201,28,28)", kv::kBrushSolid},
      {27, "RoundRect(50,20,101,201,28,28)", kv::kBrushNull},
      {5, "", kv::kBrushSolid},
      {0, "", kv::kBrushSolid},
  };
  for (const Case& c : cases) {
    dc.Clear();
    canvas.DrawRect(100, 200, 50, 20, c.style, 0);
    const std::vector<std::string> drawn = Drawing();
    if (*c.drawn == '\0') {
      EXPECT_TRUE(drawn.empty()) << int(c.style);
      EXPECT_EQ(dc.CallsOf(DcOp::kCreatePen).size(), 1u) << "pens are made for every element";
      continue;
    }
    ASSERT_EQ(drawn, std::vector<std::string>{c.drawn}) << int(c.style);
    const kv::DcCall& call = dc.calls()[dc.calls().size() - 5];  // before the two selections back and deletions
    ASSERT_TRUE(kv::IsDrawingOp(call.op));
    EXPECT_EQ(call.state.brushDesc.style, c.brushStyle) << int(c.style);
    EXPECT_EQ(call.state.penDesc.color, kPen);
    if (c.brushStyle == kv::kBrushHatched) {
      EXPECT_EQ(call.state.brushDesc.hatch, kv::kHatchBDiagonal);
      EXPECT_EQ(call.state.brushDesc.color, kFill);
    }
  }
}

TEST_F(ScreenCanvasTest, CirclesTakeTheRadiusWithoutItsSign) {
  view.transform.zoom = 2;
  canvas.DrawCircle(400, 400, -60, 26, 0);
  const kv::DcCall hollow = Only(DcOp::kEllipse);
  EXPECT_EQ(kv::FormatDcCall(hollow), "Ellipse(170,170,231,231)");
  EXPECT_EQ(hollow.state.brushDesc.style, kv::kBrushNull);
  dc.Clear();
  canvas.DrawCircle(400, 400, 60, 39, 0);
  EXPECT_EQ(Only(DcOp::kEllipse).state.brushDesc.style, kv::kBrushSolid);
  EXPECT_EQ(Only(DcOp::kEllipse).state.brushDesc.color, kFill);
}

TEST_F(ScreenCanvasTest, ArcsOnOnePixelAreDrawnOnlyAsWholeCircles) {
  view.transform.zoom = 10;
  // Distinct ends that fall on one pixel: nothing.
  canvas.DrawArc(1000, 1000, 500, {1503, 1002}, {1505, 1008}, 0);
  EXPECT_TRUE(Drawing().empty());
  // Equal ends: the whole circle.
  canvas.DrawArc(1000, 1000, 500, {1500, 1000}, {1500, 1000}, 0);
  EXPECT_EQ(Drawing(), std::vector<std::string>{"Arc(50,50,151,151,150,100,150,100)"});
  dc.Clear();
  canvas.DrawArc(1000, 1000, 500, {1500, 1000}, {1000, 500}, 0);
  EXPECT_EQ(Drawing(), std::vector<std::string>{"Arc(50,50,151,151,150,100,100,50)"});
  // The null brush stays selected.
  EXPECT_EQ(dc.SelectedBrushDesc().style, kv::kBrushNull);
}

TEST_F(ScreenCanvasTest, JunctionsAreRoundedSquaresWhileTheyCanBeSeen) {
  view.transform.zoom = 10;
  struct Case {
    int32_t radius;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {4, {}},                                        // 2r / z = 0
      {10, {"Rectangle(99,99,102,102)"}},             // corner 2: a filled square
      {40, {"RoundRect(96,96,105,105,8,8)"}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    canvas.DrawJunction(1000, 1000, c.radius);
    EXPECT_EQ(Drawing(), c.drawn) << c.radius;
    EXPECT_EQ(dc.CallsOf(DcOp::kCreateSolidBrush).size(), 1u);
    for (const kv::DcCall& call : dc.calls()) {
      if (!kv::IsDrawingOp(call.op)) continue;
      EXPECT_EQ(call.state.penDesc, (kv::PenDesc{kv::kPenSolid, 1, kPen}));
      EXPECT_EQ(call.state.brushDesc.color, kFill);
    }
  }
}

kvtest::Record Polygon(std::vector<kv::ElementPoint> corners, uint8_t style,
                       std::vector<kv::ElementSegment> hatches = {}) {
  return kvtest::PolygonRecord({.corners = std::move(corners), .hatches = std::move(hatches), .style = style,
                                .lineType = 1, .hatchLineType = 2});
}

TEST_F(ScreenCanvasTest, PolygonsByCornerCountAndStyle) {
  kv::g_lineTypes[2] = {kv::kPenDash, 1, "hatch"};
  kvtest::Record two = Polygon({{10, 10}, {90, 40}}, 9);
  canvas.DrawPolygon(kv::PolygonElement(two));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"LineTo(90,40)"}));

  dc.Clear();
  kvtest::Record hollow = Polygon({{10, 10}, {90, 10}, {50, 80}}, 45);
  canvas.DrawPolygon(kv::PolygonElement(hollow));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"Polygon(10,10,90,10,50,80)"}));
  EXPECT_EQ(Only(DcOp::kPolygon).state.brushDesc.style, kv::kBrushNull);

  dc.Clear();
  kvtest::Record filled = Polygon({{10, 10}, {90, 10}, {50, 80}}, 25, {{{20, 20}, {80, 20}}});
  canvas.DrawPolygon(kv::PolygonElement(filled));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"Polygon(10,10,90,10,50,80)"})) << "hatches only with style 45";
  EXPECT_EQ(Only(DcOp::kPolygon).state.brushDesc, (kv::BrushDesc{kv::kBrushSolid, 0, kFill}));
  EXPECT_EQ(Only(DcOp::kPolygon).state.polyFillMode, kv::kFillAlternate);

  dc.Clear();
  kvtest::Record hatched = Polygon({{10, 10}, {90, 10}, {50, 80}}, 45, {{{20, 20}, {80, 20}}, {{30, 30}, {70, 30}}});
  canvas.DrawPolygon(kv::PolygonElement(hatched));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"Polygon(10,10,90,10,50,80)", "LineTo(80,20)", "LineTo(70,30)"}));
  const std::vector<kv::DcCall> hatchLines = dc.CallsOf(DcOp::kLineTo);
  EXPECT_EQ(hatchLines[0].state.penDesc, (kv::PenDesc{kv::kPenDash, 0, kFill}));
}

TEST_F(ScreenCanvasTest, PolygonsBelowTwoCornersDrawNothingAndBeyond256UseTheFirst256) {
  for (std::vector<kv::ElementPoint> corners : {std::vector<kv::ElementPoint>{}, {{10, 10}}}) {
    kvtest::Record record = Polygon(corners, 25, {{{20, 20}, {80, 20}}});
    canvas.DrawPolygon(kv::PolygonElement(record));
  }
  EXPECT_TRUE(dc.calls().empty());

  std::vector<kv::ElementPoint> many;
  for (int32_t i = 0; i < 300; ++i) many.push_back({10 + i, 10 + (i % 7)});
  kvtest::Record big = Polygon(many, 25);
  canvas.DrawPolygon(kv::PolygonElement(big));
  const kv::DcCall polygon = Only(DcOp::kPolygon);
  ASSERT_EQ(polygon.args.size(), 2u * 256);
  EXPECT_EQ(polygon.args[2 * 255], 10 + 255);
}

TEST_F(ScreenCanvasTest, AFilledWallLeavesTheNullPenSelected) {
  kvtest::WallFields fields{.lineType = 0, .filled = true};
  fields.edges[0] = {{{10, 10}, {90, 10}}, true};
  fields.edges[1] = {{{10, 30}, {90, 30}}, false};
  fields.edges[4] = {{{5, 5}, {5, 50}}, true};
  kvtest::Record wall = kvtest::WallRecord(fields);
  canvas.DrawWall(kv::WallElement(wall));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"Polygon(10,10,90,10,90,30,10,30)", "LineTo(90,10)", "LineTo(5,50)"}));
  EXPECT_EQ(Only(DcOp::kPolygon).state.penDesc.style, kv::kPenNull);
  EXPECT_EQ(Only(DcOp::kPolygon).state.brushDesc.color, kFill);
  EXPECT_EQ(dc.CallsOf(DcOp::kLineTo)[0].state.penDesc.color, kPen);
  EXPECT_EQ(dc.SelectedPenDesc().style, kv::kPenNull);
}

class FakeItems final : public kv::OleItemHost {
 public:
  int32_t GetItemState(uint32_t index) override { return index == 2 ? 1 : kv::kOleItemEmptyState; }
  void DrawItem(uint32_t index, kv::Dc& dc, const kv::Rect& target, int32_t aspect) override {
    drawn.push_back({index, target, aspect, dc.SelectedPenDesc().color});
  }
  struct Drawn {
    uint32_t index;
    kv::Rect target;
    int32_t aspect;
    uint32_t pen;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::vector<Drawn> drawn;
};

TEST_F(ScreenCanvasTest, OleObjectsDrawTheirBoundItemInTheirOwnPenColour) {
  FakeItems items;
  kv::CSymbol symbol;
  const kv::SheetCodeSource codes;
  kv::ScreenCanvas sheetCanvas(dc, view, symbol, codes, &items);
  sheetCanvas.SetColors(kPen, kFill);
  view.transform.zoom = 10;
  const auto object = [](uint32_t item) {
    kvtest::Record r = kvtest::OleObjectRecord({.left = 100, .top = 200, .right = 50, .bottom = 400},
                                               {.pen = 0x00123456, .layer = 9});
    kv::OleObjectElement(r).BindItem(item);
    return r;
  };
  kvtest::Record shown = object(2), empty = object(1), unbound = kvtest::OleObjectRecord({.right = 100});
  sheetCanvas.DrawOleObject(kv::OleObjectElement(empty));
  sheetCanvas.DrawOleObject(kv::OleObjectElement(unbound));
  sheetCanvas.DrawOleObject(kv::OleObjectElement(shown));
  // Neither normalised nor widened.
  EXPECT_EQ(items.drawn, (std::vector<FakeItems::Drawn>{{2, {10, 20, 5, 40}, kv::kOleItemOwnAspect, 0x00123456}}));
  EXPECT_EQ(dc.SelectedBrushDesc().style, kv::kBrushNull);

  items.drawn.clear();
  kv::g_config.Set<int32_t>(kv::config_offset::kHideOleObjects, 1);
  sheetCanvas.DrawOleObject(kv::OleObjectElement(shown));
  EXPECT_TRUE(items.drawn.empty());
}

TEST_F(ScreenCanvasTest, PicturesArePlayedIntoTheirRectangle) {
  view.transform.zoom = 10;
  // A rectangle over the whole frame lands on the record's corners, mirrored
  // as they run right to left.
  kvtest::Record picture = kvtest::MetafileRecord(
      {.left = 100, .top = 50, .right = 20, .bottom = 300, .picture = kvtest::EmfWriter().rectangle(0, 0, 1000, 1000).bytes()});
  canvas.DrawMetafile(kv::MetafileElement(picture));
  EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{"Rectangle(10,5,2,30)"});

  dc.Clear();
  kvtest::Record junk = kvtest::MetafileRecord({.left = 100, .top = 50, .right = 20, .bottom = 300, .picture = {1, 2, 3}});
  canvas.DrawMetafile(kv::MetafileElement(junk));
  EXPECT_TRUE(dc.DescribeDrawing().empty());
}

}  // namespace
