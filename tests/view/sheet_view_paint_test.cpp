// The sheet view's paint on a recording Dc: its order, the background, the
// grid, the origin axes, the reference frame, the border, and what is shown
// or asked once the paint is over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "platform/core/byte_order.h"
#include "platform/gdi/gdi_constants.h"
#include "sheet_view_fixture.h"
#include "support/element_fixture.h"
#include "view/paint/screen_painter.h"

namespace {

using kvtest::SheetViewTest;

class SheetViewPaint : public SheetViewTest {
 protected:
  void Paint() {
    dc.Clear();
    window.Paint(view, dc);
  }
  size_t Count(kv::DcOp op) const { return dc.CallsOf(op).size(); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kv::DcCall& call : dc.CallsOf(kv::DcOp::kTextOut)) out.push_back(call.text);
    return out;
  }
  void ShowGrid(uint8_t shown) { kv::g_config.setGridShown(shown); }
  void SetSheetOrigin(int32_t x, int32_t y) {
    document.Header().Set<int32_t>(kv::sheet_offset::kOriginX, x);
    document.Header().Set<int32_t>(kv::sheet_offset::kOriginY, y);
  }

  kv::RecordingDc dc{kv::DeviceCaps{800, 600}};
};

TEST_F(SheetViewPaint, BackgroundThenGridOriginFrameBorderAndElements) {
  ShowGrid(1);
  kvtest::RecordingTrace trace;
  Paint();
  EXPECT_EQ(kvtest::RecordingTrace::events(),
            (std::vector<std::string>{"Clear Window|", "End Clear Window|", "Draw->Begin|", "Draw->Offset|",
                                      "Draw->Grid|", "Draw->Origin|", "Draw->PrintRef|", "Draw->Objects|",
                                      "Draw->End|"}));
  ShowGrid(0);
  kvtest::RecordingTrace::events().clear();
  Paint();
  EXPECT_EQ(std::count(kvtest::RecordingTrace::events().begin(), kvtest::RecordingTrace::events().end(),
                       "Draw->Grid|"),
            0);
}

TEST_F(SheetViewPaint, TheEraseFillsTheClipBoxWithTheBackgroundColour) {
  kv::g_colorSlots[kv::kColorBackground] = 0x00123456;
  Paint();
  const std::vector<kv::DcCall> fills = dc.CallsOf(kv::DcOp::kPatBlt);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].args[0], 0);
  EXPECT_EQ(fills[0].args[2], 800);
  EXPECT_EQ(fills[0].args[3], 600);
  EXPECT_EQ(fills[0].state.brushDesc.color & 0x00FFFFFF, 0x00123456u);
}

TEST_F(SheetViewPaint, TheBorderIsThePlainRectangleOfTheDrawableAreaInTheBorderColour) {
  kv::g_colorSlots[kv::kColorBorder] = 0x000000FF;
  view.ShowAt(10, 0, 0);
  Paint();
  const std::vector<kv::DcCall> rectangles = dc.CallsOf(kv::DcOp::kRectangle);
  ASSERT_EQ(rectangles.size(), 1u);  // no frame sides: the border alone
  EXPECT_EQ(rectangles[0].args, (std::vector<int32_t>{0, 0, 2930, 2080}));
  EXPECT_EQ(rectangles[0].state.penDesc.color & 0x00FFFFFF, 0x000000FFu);
  EXPECT_EQ(rectangles[0].state.brushDesc.style, kv::kBrushNull);
}

TEST_F(SheetViewPaint, TheGridIsDrawnAtZoom20AndNotAt21) {
  ShowGrid(1);
  view.ShowAt(20, 0, 0);
  Paint();
  // Dots 5 pixels apart over 800 x 600: 160 x 120.
  EXPECT_EQ(Count(kv::DcOp::kSetPixelV), 160u * 120u);
  const std::vector<kv::DcCall> dots = dc.CallsOf(kv::DcOp::kSetPixelV);
  EXPECT_EQ(dots[1].args[0], 0);
  EXPECT_EQ(dots[1].args[1], 5);
  EXPECT_EQ(view.GridPixels(), 5);
  view.ShowAt(21, 0, 0);
  Paint();
  EXPECT_EQ(Count(kv::DcOp::kSetPixelV), 0u);
  EXPECT_EQ(view.GridPixels(), 4);
}

TEST_F(SheetViewPaint, GridDotsSitOnTheNearestGridMultiple) {
  ShowGrid(1);
  view.ShowAt(10, 1050, 0);  // read back from the bar as 1,000
  window.client = {0, 0, 30, 10};
  Paint();
  EXPECT_EQ(view.OriginX(), 1000);
  std::vector<int32_t> xs;
  for (const kv::DcCall& dot : dc.CallsOf(kv::DcOp::kSetPixelV)) {
    if (dot.args[1] == 0) xs.push_back(dot.args[0]);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{0, 10, 20}));
}

TEST_F(SheetViewPaint, APaintAtZoomZeroDrawsAtZoomOneAndLeavesIt) {
  view.Screen().transform.zoom = 0;
  Paint();
  EXPECT_EQ(view.Zoom(), 1);
}

TEST_F(SheetViewPaint, TheOriginAxesOnlyForASheetOriginOtherThanZero) {
  Paint();
  EXPECT_EQ(Count(kv::DcOp::kLineTo), 0u);
  SetSheetOrigin(0, 500);
  view.ShowAt(10, 0, 0);
  Paint();
  const std::vector<kv::DcCall> lines = dc.CallsOf(kv::DcOp::kLineTo);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<int32_t>{0, 2080}));  // (0, 0) to (0, H)
  EXPECT_EQ(lines[1].args, (std::vector<int32_t>{2930, 50}));  // (0, 500) to (W, 500)
}

TEST_F(SheetViewPaint, NoFrameSidesDrawNeitherTheInnerRectangleNorLabels) {
  document.Header().setFrameSides(0);
  Paint();
  EXPECT_EQ(Count(kv::DcOp::kRectangle), 1u);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SheetViewPaint, EachSideAloneDrawsTheInnerRectangleAndItsOwnLabelsAndSeparators) {
  view.ShowAt(40, 0, 0);  // the whole sheet in the window
  struct Case {
    uint8_t side;
    size_t texts;
  };
  // 10 columns and 10 rows numbered from 0: one character each.
  for (const Case& c : std::vector<Case>{{kv::kFrameTop, 10}, {kv::kFrameBottom, 10}, {kv::kFrameLeft, 10},
                                         {kv::kFrameRight, 10}}) {
    document.Header().setFrameSides(c.side);
    Paint();
    EXPECT_EQ(Count(kv::DcOp::kRectangle), 2u) << int(c.side);
    EXPECT_EQ(Texts().size(), c.texts) << int(c.side);
    EXPECT_EQ(Count(kv::DcOp::kLineTo), 9u) << int(c.side);
  }
}

TEST_F(SheetViewPaint, TheTopLabelsStandCentredAboveTheInnerRectangle) {
  view.ShowAt(10, 0, 0);
  document.Header().setFrameSides(kv::kFrameTop);
  Paint();
  const std::vector<kv::DcCall> texts = dc.CallsOf(kv::DcOp::kTextOut);
  ASSERT_FALSE(texts.empty());
  // a = 33 x 6 = 198; y = (400 - 198) / 2 + 198 = 299.
  EXPECT_EQ(texts[0].args[0], document.Frame().columns[0] / 10);
  EXPECT_EQ(texts[0].args[1], 29);
  EXPECT_EQ(texts[0].state.textAlign, kv::kTaBaseline | kv::kTaCenter);
  EXPECT_EQ(texts[0].state.textColor & 0x00FFFFFF, kv::g_colorSlots[kv::kColorBorder] & 0x00FFFFFF);
}

TEST_F(SheetViewPaint, ARowLabelOfSeveralCharactersIsStackedAndOneRowHasNoSeparator) {
  view.ShowAt(40, 0, 0);
  document.Header().setFrameSides(kv::kFrameLeft);
  // Rows numbered from 0 (the project's first number): "10" and "11" have two characters.
  document.Header().setRows(12);
  document.SetRowsColumns();
  Paint();
  const std::vector<kv::DcCall> texts = dc.CallsOf(kv::DcOp::kTextOut);
  ASSERT_EQ(texts.size(), 10u + 2 * 2u);  // "0" to "9", then "1" "0" and "1" "1"
  EXPECT_EQ(texts[10].text, "1");
  EXPECT_EQ(texts[11].text, "0");
  // Centred on row 10's position: half = 2 x 198 / 2; characters at +198 x (k + 1).
  const int32_t q = document.Frame().rows[10];
  EXPECT_EQ(texts[10].args[1], (q - 198 + 198) / 40);
  EXPECT_EQ(texts[11].args[1], (q - 198 + 396) / 40);
  EXPECT_EQ(texts[10].args[0], 200 / 40);

  document.Header().setRows(1);
  document.SetRowsColumns();
  Paint();
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Count(kv::DcOp::kLineTo), 0u);
}

TEST_F(SheetViewPaint, WithTheCrosshairModeThePaintRemovesTheCrossThroughAWindowDc) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kCursorMode, kv::kCursorCrosshair);
  view.m_bCrosshairShown = true;
  view.m_ptCrosshair = {30, 40};
  Paint();
  EXPECT_FALSE(view.m_bCrosshairShown);
  ASSERT_NE(window.windowDc, nullptr);
  const std::vector<kv::DcCall> lines = window.windowDc->CallsOf(kv::DcOp::kLineTo);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<int32_t>{kv::kCrosshairLength, 40}));
  EXPECT_EQ(lines[1].args, (std::vector<int32_t>{30, kv::kCrosshairLength}));
  EXPECT_EQ(lines[0].state.rop2, kv::kRop2Not);
  // Nothing of it on the paint's own Dc, and no second removal.
  EXPECT_EQ(Count(kv::DcOp::kLineTo), 0u);
  window.windowDc.reset();
  Paint();
  EXPECT_EQ(window.windowDc, nullptr);
}

TEST_F(SheetViewPaint, AFailureOfThePainterIsShownOnceThePaintIsOver) {
  // A record whose length runs past the list.
  std::vector<uint8_t> bytes = kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 100}, {});
  kv::StoreLE<int32_t>(bytes.data() + 4, 4000);
  Install(bytes);
  window.painting = true;
  view.OnDraw(dc);
  EXPECT_TRUE(prompter.texts.empty());
  ASSERT_EQ(window.afterPaint.size(), 1u);
  window.afterPaint.front()();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kDrawElementsFailure}));
}

TEST_F(SheetViewPaint, ARecordOfLengthZeroIsAskedAboutAfterThePaintAndCutOnYes) {
  std::vector<uint8_t> bytes = kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 100}, {});
  const size_t cut = bytes.size();
  std::vector<uint8_t> broken = kvtest::LineRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 100}, {});
  kv::StoreLE<int32_t>(broken.data() + 4, 0);
  bytes.insert(bytes.end(), broken.begin(), broken.end());
  Install(bytes);
  prompter.script({kv::PromptAnswer::No, kv::PromptAnswer::Yes});
  Paint();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kInvalidDisplayListQuestion}));
  EXPECT_EQ(document.Elements().used(), bytes.size());
  Paint();
  EXPECT_EQ(prompter.texts.size(), 2u);
  EXPECT_EQ(document.Elements().used(), cut);
}

}  // namespace
