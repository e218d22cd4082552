#include "view/paint/screen_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "support/recording_prompter.h"
#include "view/draw/text_align.h"

namespace {

using kv::DcOp;

class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::g_config.setCharWidthMode(0);
    kv::InitLogFont(font, "Arial", 10);
    view.transform.zoom = 10;
    view.crPen = 0x000000FF;
  }
  void TearDown() override { kv::ResetConfigDefaults(); }

  std::vector<kv::DcCall> TextOuts() const { return dc.CallsOf(DcOp::kTextOut); }
  std::vector<std::string> TextOutTexts() const {
    std::vector<std::string> out;
    for (const kv::DcCall& call : TextOuts()) out.push_back(call.text);
    return out;
  }

  kv::RecordingDc dc{kv::DeviceCaps{1600, 1200}};
  kv::ScreenState view;
  kv::LogFont font{};
};

TEST_F(DrawTextTest, HeightIsLfHeightTimes45OverTheZoom) {
  struct Case {
    int32_t lfHeight, zoom;
    int32_t drawnHeight;  // 0: not drawn
  };
  const Case cases[] = {
      {2, 100, 0},   // 90 / 100 = 0
      {3, 60, 2},    // 135 / 60 = 2
      {10, 10, 45},
      {1, 45, 0},    // exactly 1 pixel
      {-5, 10, 0},   // a negative height is never drawn on the screen
      {10, 0, 450},  // a zoom below 1 counts as 1
      {10, -3, 450},
  };
  for (const Case& c : cases) {
    dc.Clear();
    font.lfHeight = c.lfHeight;
    view.transform.zoom = c.zoom;
    kv::DrawText(dc, view, 0, 0, "Text", font, 0);
    const std::vector<kv::DcCall> texts = TextOuts();
    if (c.drawnHeight == 0) {
      EXPECT_TRUE(dc.CallsOf(DcOp::kCreateFontIndirect).empty()) << c.lfHeight << " at " << c.zoom;
      EXPECT_TRUE(texts.empty());
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.lfHeight << " at " << c.zoom;
      EXPECT_EQ(texts[0].state.fontDesc.lfHeight, c.drawnHeight);
    }
    EXPECT_EQ(font.lfHeight, c.lfHeight);  // put back on every path
  }
}

TEST_F(DrawTextTest, SelectsDrawsAndPutsBack) {
  const kv::GdiObject brushBefore = dc.selectedBrush();
  const kv::GdiObject fontBefore = dc.selectedFont();
  kv::DrawText(dc, view, 1500, 2600, "Hi", font, 1);

  std::vector<DcOp> ops;
  for (const kv::DcCall& call : dc.calls()) ops.push_back(call.op);
  const std::vector<DcOp> expected = {
      DcOp::kSetMapperFlags, DcOp::kCreateFontIndirect, DcOp::kGetStockObject,
      DcOp::kSelectObject,   DcOp::kSelectObject,       DcOp::kSetTextAlign,
      DcOp::kSetTextColor,   DcOp::kTextOut,
      DcOp::kSetTextColor,   DcOp::kSelectObject,       DcOp::kSelectObject,
      DcOp::kDeleteObject,
  };
  EXPECT_EQ(ops, expected);

  const kv::DcCall text = TextOuts().at(0);
  EXPECT_EQ(text.args, (std::vector<int32_t>{150, 260}));
  EXPECT_EQ(text.state.textAlign, 0x1Eu);
  EXPECT_EQ(text.state.textColor, 0x000000FFu);
  EXPECT_EQ(text.state.brushDesc.style, kv::kBrushNull);
  EXPECT_EQ(text.state.fontDesc.lfHeight, 45);
  EXPECT_EQ(text.state.fontDesc.lfOutPrecision, 7);
  EXPECT_EQ(text.state.fontDesc.lfQuality, kv::kDraftQuality);

  // Alignment and mapper flags stay; colour, font and brush are put back.
  EXPECT_EQ(dc.GetTextAlign(), 0x1Eu);
  EXPECT_EQ(dc.GetMapperFlags(), kv::kMapperRatioFilter);
  EXPECT_EQ(dc.GetTextColor(), 0u);
  EXPECT_EQ(dc.selectedBrush(), brushBefore);
  EXPECT_EQ(dc.selectedFont(), fontBefore);
  // The record keeps what was set for the device, except its height.
  EXPECT_EQ(font.lfHeight, 10);
  EXPECT_EQ(font.lfOutPrecision, 7);
  EXPECT_EQ(font.lfQuality, kv::kDraftQuality);
}

TEST_F(DrawTextTest, AnchorIsTransformedWithTruncationTowardZero) {
  view.transform.originX = 1000;
  view.transform.originY = 2000;
  kv::DrawText(dc, view, 1500, 2600, "a", font, 0);
  view.transform.originX = 0;
  view.transform.originY = 0;
  kv::DrawText(dc, view, -15, -19, "b", font, 0);
  const std::vector<kv::DcCall> texts = TextOuts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].args, (std::vector<int32_t>{50, 60}));
  EXPECT_EQ(texts[1].args, (std::vector<int32_t>{-1, -1}));
}

TEST_F(DrawTextTest, AlignmentCodesSelectTheirFlags) {
  const uint32_t expected[] = {0x18, 0x1E, 0x1A, 0x1A, 0x1E, 0x18, 0x00, 0x06, 0x02, 0x02, 0x06, 0x00};
  for (int32_t code = 0; code < kv::kTextAlignCodes; ++code) {
    dc.Clear();
    kv::DrawText(dc, view, 100, 100, "x", font, code);
    EXPECT_EQ(TextOuts().at(0).state.textAlign, expected[code]) << "code " << code;
  }
  // Codes outside the table are placed as code 0.
  for (int32_t code : {-1, 12, 127, -128}) {
    dc.Clear();
    kv::DrawText(dc, view, 100, 100, "x", font, code);
    EXPECT_EQ(TextOuts().at(0).state.textAlign, 0x18u) << "code " << code;
  }
}

TEST_F(DrawTextTest, CharacterWidthByMode) {
  struct Case {
    uint8_t mode;
    int32_t percent, lfHeight, zoom, lfWidth;
  };
  const Case cases[] = {
      {1, 48, 10, 3, 66},   // |10 x 20 / 3|
      {2, 48, 10, 3, 70},   // 48 x 45 / 100 = 21, |21 x 10 / 3|
      {2, 48, -10, 3, 70},
      {2, 100, 10, 3, 150},
      {0, 48, 10, 3, 0},
      {7, 48, 10, 3, 0},
  };
  for (const Case& c : cases) {
    kv::g_config.setCharWidthMode(c.mode);
    kv::g_config.setCharWidthPercent(c.percent);
    font.lfHeight = c.lfHeight;
    font.lfWidth = 12345;
    view.transform.zoom = c.zoom;
    kv::DrawText(dc, view, 0, 0, "x", font, 0);
    EXPECT_EQ(font.lfWidth, c.lfWidth) << int(c.mode) << " " << c.lfHeight;  // stays in the record
  }
}

TEST_F(DrawTextTest, AFontThatCannotBeMadeIsTracedAndDrawsNothing) {
  kvtest::RecordingTrace trace;
  dc.failFonts = true;
  kv::DrawText(dc, view, 0, 0, "x", font, 0);
  EXPECT_TRUE(TextOuts().empty());
  EXPECT_EQ(font.lfHeight, 10);
  EXPECT_EQ(kvtest::RecordingTrace::events(), std::vector<std::string>{"Draw: Font Error|"});
  EXPECT_EQ(dc.selectedFont(), dc.GetStockObject(kv::kStockSystemFont));
}

TEST_F(DrawTextTest, LinesStepByTheBoxInDocumentUnits) {
  const kv::TextBox box{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 720}};
  kv::DrawText(dc, view, 1000, 1000, "AB\nC", font, 0, &box);
  const std::vector<kv::DcCall> texts = TextOuts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "AB");
  EXPECT_EQ(texts[0].args, (std::vector<int32_t>{100, 100}));
  EXPECT_EQ(texts[1].text, "C");
  EXPECT_EQ(texts[1].args, (std::vector<int32_t>{100, 172}));
  // Selected once for all lines.
  EXPECT_EQ(dc.CallsOf(DcOp::kCreateFontIndirect).size(), 1u);
}

TEST_F(DrawTextTest, LineAnchorsStopAtTheLargestCoordinate) {
  constexpr int32_t kLargest = 2147483647;
  view.transform.zoom = 1;
  view.transform.originY = kLargest - 100;
  const kv::TextBox box{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 2000000000}};
  kv::DrawText(dc, view, 0, kLargest - 100, "A\nB\nC", font, 0, &box);
  const std::vector<kv::DcCall> texts = TextOuts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].args, (std::vector<int32_t>{0, 0}));
  // The second line's anchor stops at 2,147,483,647, and the third stays there.
  EXPECT_EQ(texts[1].args, (std::vector<int32_t>{0, 100}));
  EXPECT_EQ(texts[2].args, (std::vector<int32_t>{0, 100}));
}

TEST_F(DrawTextTest, TurnedLinesFollowTheEscapement) {
  const kv::TextBox box{{0, 0, 0, 0, 450}, {0, 0, 0, 0, 0}};
  font.lfEscapement = 900;
  kv::DrawText(dc, view, 1000, 1000, "A\nB\n", font, 0, &box);
  const std::vector<kv::DcCall> texts = TextOuts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].args, (std::vector<int32_t>{145, 100}));
  EXPECT_EQ(texts[2].args, (std::vector<int32_t>{190, 100}));
  EXPECT_EQ(texts[2].text, "");  // an empty last line draws an empty text
}

TEST_F(DrawTextTest, LinesWithoutABoxAreMeasuredFirst) {
  kv::DrawText(dc, view, 1000, 1000, "AB\nC", font, 0);
  const std::vector<kv::DcCall> texts = TextOuts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].args, (std::vector<int32_t>{100, 145}));  // a + d = 450 units
  EXPECT_EQ(font.lfHeight, 10);
}

TEST_F(DrawTextTest, LongTextsAreDrawnUpToTheLineBuffer) {
  const std::string tenThenLong = std::string(10, 'x') + "\n" + std::string(4990, 'y');
  kv::DrawText(dc, view, 0, 0, tenThenLong, font, 0, nullptr);
  std::vector<std::string> texts = TextOutTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].size(), 10u);
  EXPECT_EQ(texts[1], std::string(4084, 'y'));  // 4,095 characters in all

  dc.Clear();
  const std::string longFirst = std::string(4500, 'x') + "\nlost";
  kv::DrawText(dc, view, 0, 0, longFirst, font, 0, nullptr);
  texts = TextOutTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].size(), kv::kTextLineBufferBytes - 1);
}

TEST_F(DrawTextTest, TheTextEndsAtItsTerminator) {
  kv::DrawText(dc, view, 0, 0, std::string_view("AB\0\nC", 5), font, 0);
  EXPECT_EQ(TextOutTexts(), std::vector<std::string>{"AB"});
}

TEST_F(DrawTextTest, TextsBeyondTheWindowAreDroppedBeforeTextOut) {
  kv::DrawText(dc, view, 16010, 100, "x", font, 2);  // device x 1,601
  EXPECT_TRUE(TextOuts().empty());
  EXPECT_EQ(font.lfHeight, 10);
}

}  // namespace
