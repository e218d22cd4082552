#include "view/draw/text_box_measure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"

namespace {

using kv::TextBox;

// The recording Dc measures a cell of |lfHeight| with a quarter of it as
// descent and characters |lfWidth| wide, or half the cell without a width.
class GetTextBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::g_config.setCharWidthMode(0);
    kv::InitLogFont(font, "Arial", 16);
  }
  void TearDown() override { kv::ResetConfigDefaults(); }

  // Height 16 is measured at 720: ascent 540, descent 180, 360 a character.
  kv::LogFont font{};
  kv::RecordingDc dc;
};

TEST_F(GetTextBoxTest, TwoLinesAlignedLeft) {
  TextBox box{};
  EXPECT_EQ(kv::GetTextBox(&dc, "AB\nC", font, box, 0), 2);
  EXPECT_EQ(std::vector<int32_t>(box.x, box.x + 5), (std::vector<int32_t>{0, 720, 720, 0, 0}));
  EXPECT_EQ(std::vector<int32_t>(box.y, box.y + 5), (std::vector<int32_t>{-540, -540, 720, 720, 720}));
  const std::vector<kv::DcCall> extents = dc.CallsOf(kv::DcOp::kGetTextExtentPoint32);
  ASSERT_EQ(extents.size(), 1u);
  EXPECT_EQ(extents[0].text, "AB");
}

TEST_F(GetTextBoxTest, OneLineEndsAtItsBaseline) {
  TextBox box{};
  EXPECT_EQ(kv::GetTextBox(&dc, "ABC", font, box, 0), 1);
  EXPECT_EQ(std::vector<int32_t>(box.y, box.y + 5), (std::vector<int32_t>{-540, -540, 0, 0, 720}));
}

TEST_F(GetTextBoxTest, CornersByAlignmentCode) {
  kv::InitLogFont(font, "Arial", 3);  // measured at 135: 67 a character
  struct Case {
    int32_t code;
    std::vector<int32_t> x;
  };
  const Case cases[] = {
      {0, {0, 67, 67, 0, 0}},     {1, {-33, 33, 33, -33, 0}}, {2, {-67, 0, 0, -67, 0}},
      {3, {-1, 5, 6, 7, 0}},      {7, {-1, 5, 6, 7, 0}},      {11, {-1, 5, 6, 7, 0}},
      {-3, {-1, 5, 6, 7, 0}},     {256, {-1, 5, 6, 7, 0}},
  };
  for (const Case& c : cases) {
    TextBox box{{-1, 5, 6, 7, 8}, {}};
    kv::GetTextBox(&dc, "A", font, box, c.code);
    EXPECT_EQ(std::vector<int32_t>(box.x, box.x + 5), c.x) << "code " << c.code;
    EXPECT_EQ(box.y[4], 135) << "code " << c.code;
  }
}

TEST_F(GetTextBoxTest, MeasuringHeightIsBounded) {
  struct Case {
    int32_t lfHeight, measured;
  };
  const Case cases[] = {{0, 3}, {400, 16000}, {355, 15975}, {356, 16000}, {-2, -90}, {1, 45}};
  for (const Case& c : cases) {
    dc.Clear();
    font.lfHeight = c.lfHeight;
    TextBox box{};
    kv::GetTextBox(&dc, "A", font, box, 0);
    const std::vector<kv::DcCall> created = dc.CallsOf(kv::DcOp::kCreateFontIndirect);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].args[0], c.measured) << c.lfHeight;
  }
}

TEST_F(GetTextBoxTest, MeasuresACopyOfTheFont) {
  font.lfEscapement = 450;
  font.lfOrientation = 450;
  font.lfClipPrecision = 2;
  font.lfQuality = 4;
  font.lfFaceName[0] = '\0';
  const kv::LogFont before = font;
  TextBox box{};
  kv::GetTextBox(&dc, "", font, box, 0);

  const std::vector<kv::DcCall> metrics = dc.CallsOf(kv::DcOp::kGetTextMetrics);
  ASSERT_EQ(metrics.size(), 1u);
  const kv::LogFont& used = metrics[0].state.fontDesc;
  EXPECT_EQ(used.lfHeight, 720);
  EXPECT_EQ(used.lfEscapement, 0);
  EXPECT_EQ(used.lfOrientation, 0);
  EXPECT_EQ(used.lfClipPrecision, 2 | kv::kClipLhAngles);
  EXPECT_EQ(used.lfQuality, kv::kDraftQuality);
  EXPECT_STREQ(used.lfFaceName, "Arial");
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kGetTextExtentPoint32).at(0).text, "A");  // an empty text is measured as A
  EXPECT_EQ(std::memcmp(&font, &before, sizeof font), 0);
  // The font is selected back out and deleted.
  EXPECT_EQ(dc.selectedFont(), dc.GetStockObject(kv::kStockSystemFont));
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kDeleteObject).size(), 1u);
}

TEST_F(GetTextBoxTest, CharacterWidthModes) {
  struct Case {
    uint8_t mode;
    int32_t percent, lfHeight, lfWidth;
  };
  const Case cases[] = {{1, 48, 16, 320}, {2, 48, 16, 336}, {2, 48, -16, 336}, {0, 48, 16, 0}, {3, 48, 16, 0}};
  for (const Case& c : cases) {
    dc.Clear();
    kv::g_config.setCharWidthMode(c.mode);
    kv::g_config.setCharWidthPercent(c.percent);
    font.lfHeight = c.lfHeight;
    TextBox box{};
    kv::GetTextBox(&dc, "A", font, box, 0);
    EXPECT_EQ(dc.CallsOf(kv::DcOp::kCreateFontIndirect).at(0).args[1], c.lfWidth) << int(c.mode);
  }
}

TEST_F(GetTextBoxTest, EscapementTurnsTheBoxWithThreePointOneFour) {
  kv::InitLogFont(font, "Arial", 10);  // measured at 450: ascent 338, descent 112
  font.lfEscapement = 900;
  TextBox box{};
  EXPECT_EQ(kv::GetTextBox(&dc, "A\nB", font, box, 0), 2);
  // The line step (0, 450) turns to (450, 0): the next line lies along x.
  EXPECT_EQ(box.x[4], 450);
  EXPECT_EQ(box.y[4], 0);
  // Top right (225, -338) turns to about (-338, -225).
  EXPECT_EQ(box.x[1], -338);
  EXPECT_EQ(box.y[1], -225);
  EXPECT_EQ(dc.CallsOf(kv::DcOp::kCreateFontIndirect).at(0).args[2], 0);
}

TEST_F(GetTextBoxTest, WithoutADcTheBoxIsFixed) {
  TextBox box{};
  EXPECT_EQ(kv::GetTextBox(nullptr, "AB\nC", font, box, 7), 1);
  EXPECT_EQ(std::vector<int32_t>(box.x, box.x + 5), (std::vector<int32_t>{0, 100, 100, 0, 0}));
  EXPECT_EQ(std::vector<int32_t>(box.y, box.y + 5), (std::vector<int32_t>{0, 100, 100, 0, 100}));
}

TEST_F(GetTextBoxTest, AFontThatCannotBeMadeLeavesTheBox) {
  dc.failFonts = true;
  TextBox box{{-1, 1, 2, 3, 4}, {5, 6, 7, 8, 9}};
  EXPECT_EQ(kv::GetTextBox(&dc, "AB\nC\nD", font, box, 0), 1);
  EXPECT_EQ(box.x[0], -1);
  EXPECT_EQ(box.y[4], 9);
}

TEST(GetLongestLine, FirstOfTheLongestAndTheLineCount) {
  struct Case {
    const char* text;
    const char* longest;
    int32_t lines;
  };
  const Case cases[] = {
      {"A\nBB\nCC", "BB", 3}, {"AB\n", "AB", 2}, {"\n\nXYZ", "XYZ", 3},
      {"", "", 1},            {"\n", "", 2},     {"ABC", "ABC", 1},
  };
  for (const Case& c : cases) {
    int32_t lines = 0;
    EXPECT_EQ(kv::GetLongestLine(c.text, lines), c.longest) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

}  // namespace
