#include "data/sheet/reference_frame.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "data/project/project.h"
#include "support/recording_prompter.h"

namespace {

constexpr const char* kFrameError = "Kavo Plus Windows : Error SP-RC-000";

class ReferenceFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ClearProjectForTesting();
    kv::LogFont font;
    kv::InitLogFont(font, "Arial", 10);
    kv::SetSheetHeaderDefaults(header, 0, font);
  }
  void TearDown() override { kv::ClearProjectForTesting(); }

  void Compute(uint8_t spacingMode) {
    kv::g_projectHeader.setZoneSpacingMode(spacingMode);
    kv::SetRowsColumns(header, frame);
  }

  std::string Label(int isRow, int index, int addFirst = 1) {
    char buffer[kv::kRowColLabelBytes];
    std::memset(buffer, 'X', sizeof buffer);
    return kv::GetRowColLabel(header, isRow, index, buffer, addFirst);
  }

  kv::SheetHeader header;
  kv::ReferenceFrame frame;
};

TEST_F(ReferenceFrameTest, DefaultFrameInBothSpacingModes) {
  struct Case {
    uint8_t mode;
    std::array<int32_t, 11> columns, rows;
  };
  const Case cases[] = {
      {0,
       {3000, 5600, 8200, 10800, 13400, 16000, 18600, 21200, 23800, 26400, 29300},
       {2200, 4000, 5800, 7600, 9400, 11200, 13000, 14800, 16600, 18400, 20800}},
      {1,
       {3000, 5600, 8200, 10900, 13500, 16100, 18700, 21400, 24000, 26600, 29300},
       {2200, 4100, 5900, 7800, 9600, 11500, 13300, 15200, 17000, 18900, 20800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Compute(c.mode);
    EXPECT_EQ(frame.width, 29300);
    EXPECT_EQ(frame.height, 20800);
    for (size_t i = 0; i < 11; ++i) {
      EXPECT_EQ(frame.columns[i], c.columns[i]) << "column " << i;
      EXPECT_EQ(frame.rows[i], c.rows[i]) << "row " << i;
    }
    // Each label position lies in its own column; the midpoint between two
    // positions belongs to the later one.
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(kv::ColumnFromX(header, frame, c.columns[static_cast<size_t>(i)]), i);
      EXPECT_EQ(kv::RowFromY(header, frame, c.rows[static_cast<size_t>(i)]), i);
    }
    for (int i = 0; i + 1 < 10; ++i) {
      int32_t a = c.columns[static_cast<size_t>(i)], b = c.columns[static_cast<size_t>(i) + 1];
      int32_t mid = a + (b - a) / 2;
      EXPECT_EQ(kv::ColumnFromX(header, frame, mid - 1), i);
      EXPECT_EQ(kv::ColumnFromX(header, frame, mid), i + 1);
    }
    EXPECT_EQ(kv::ColumnFromX(header, frame, -100000), 0);
    EXPECT_EQ(kv::ColumnFromX(header, frame, INT32_MAX), 9);
    EXPECT_EQ(kv::RowFromY(header, frame, INT32_MAX), 9);
  }
}

TEST_F(ReferenceFrameTest, InsetsMoveTheFirstPositionAndTheEnd) {
  header.Set<int32_t>(kv::sheet_offset::kColumnInsetLeft, 500);
  header.Set<int32_t>(kv::sheet_offset::kColumnInsetRight, 300);
  header.setColumns(2);
  Compute(0);
  // start 900, step (29300 - 300 - 500 - 400) / 3 = 9366.
  EXPECT_EQ(frame.columns[0], 10200);
  EXPECT_EQ(frame.columns[1], 19500);
  EXPECT_EQ(frame.columns[2], 29000);
}

TEST_F(ReferenceFrameTest, NoColumnOrOneColumn) {
  header.setColumns(0);
  header.setRows(1);
  Compute(0);
  EXPECT_EQ(frame.columns[0], 29300);
  EXPECT_EQ(frame.rows[1], 20800);
  for (int32_t v : {INT32_MIN, 0, 15000, INT32_MAX}) {
    EXPECT_EQ(kv::ColumnFromX(header, frame, v), -1);
    EXPECT_EQ(kv::RowFromY(header, frame, v), 0);
  }
}

TEST_F(ReferenceFrameTest, ProjectFirstNumbersFollowTheZoneFlags) {
  struct Case {
    uint8_t flags;
    int32_t column, row;
  };
  const Case cases[] = {{0x00, 3, 4}, {0x01, 1, 4}, {0x10, 3, 1}, {0x11, 1, 1}};
  for (const auto& c : cases) {
    header.setFirstColumn(1);
    header.setFirstRow(1);
    kv::g_projectHeader.setZoneNumberingFlags(c.flags);
    kv::g_projectHeader.setFirstColumnNumber(3);
    kv::g_projectHeader.setFirstRowNumber(4);
    Compute(0);
    EXPECT_EQ(header.firstColumn(), c.column) << int(c.flags);
    EXPECT_EQ(header.firstRow(), c.row) << int(c.flags);
  }
}

TEST_F(ReferenceFrameTest, LabelsAsDigitsOrLetters) {
  struct Case {
    uint8_t style;
    int isRow;
    int index;
    int32_t first;
    int addFirst;
    const char* label;
  };
  const Case cases[] = {
      {0x00, 0, 0, 1, 1, "1"},
      {0x00, 0, 9, 1, 1, "10"},
      {0x00, 0, 0, 0, 1, "0"},
      {0x00, 1, 3, -5, 1, "-2"},
      {0x00, 0, 4, 7, 0, "4"},
      {0x20, 0, 0, 1, 1, "A"},
      {0x20, 0, 25, 1, 1, "Z"},
      {0x20, 0, 26, 1, 1, "AA"},
      {0x20, 0, 51, 1, 1, "AZ"},
      {0x20, 0, 52, 1, 1, "BA"},
      {0x20, 0, 701, 1, 1, "ZZ"},
      {0x20, 0, 702, 1, 1, "AAA"},
      {0x20, 0, 0, 0, 1, "@"},      // no project: the first column is the character before A
      {0x20, 0, 27, 0, 0, "AA"},
      {0x20, 1, 0, 1, 1, "1"},      // rows stay numbered
      {0x10, 1, 0, 1, 1, "A"},
      {0x10, 0, 0, 1, 1, "1"},
      {0x00, 0, INT_MAX, INT_MAX, 1, "4294967294"},
      {0x20, 0, INT_MAX, INT_MAX, 1, "MWLQKWT"},
  };
  for (const auto& c : cases) {
    header.setLabelStyle(c.style);
    header.setFirstColumn(c.first);
    header.setFirstRow(c.first);
    EXPECT_EQ(Label(c.isRow, c.index, c.addFirst), c.label)
        << "style " << int(c.style) << " row " << c.isRow << " index " << c.index << " first " << c.first;
  }
}

TEST_F(ReferenceFrameTest, LabelsOfTheFrameInBothSpacingModes) {
  header.setLabelStyle(kv::kColumnsLettered);
  header.setColumns(99);
  kv::g_projectHeader.setZoneNumberingFlags(0x11);  // keep the sheet's first numbers
  header.setFirstColumn(1);
  for (uint8_t mode : {0, 1}) {
    Compute(mode);
    for (int i = 0; i < 99; ++i) ASSERT_EQ(kv::ColumnFromX(header, frame, frame.columns[static_cast<size_t>(i)]), i);
    EXPECT_EQ(Label(0, kv::ColumnFromX(header, frame, frame.columns[0])), "A");
    EXPECT_EQ(Label(0, kv::ColumnFromX(header, frame, frame.columns[25])), "Z");
    EXPECT_EQ(Label(0, kv::ColumnFromX(header, frame, frame.columns[26])), "AA");
    EXPECT_EQ(Label(0, kv::ColumnFromX(header, frame, INT32_MAX)), "CU");
    EXPECT_EQ(frame.columns[99], 29300);
  }
  header.setFirstColumn(676);
  EXPECT_EQ(Label(0, 26), "ZZ");
}

TEST_F(ReferenceFrameTest, LabelIsCutToASmallBuffer) {
  header.setLabelStyle(kv::kColumnsLettered);
  header.setFirstColumn(1);
  char small[3] = {'X', 'X', 'X'};
  kv::GetRowColLabel(header, 0, 702, small, 1);
  EXPECT_STREQ(small, "AA");
  std::span<char> none;
  EXPECT_EQ(kv::GetRowColLabel(header, 0, 1, none, 1), nullptr);
}

TEST_F(ReferenceFrameTest, CountsOutsideTheTablesNeverReachPastThem) {
  struct Case {
    const char* what;
    int32_t columns, rows, grid;
    bool message;
    int lastColumn;  // ColumnFromX of a far x
  };
  const Case cases[] = {
      {"150 columns", 150, 10, 100, false, 98},
      {"huge counts", INT32_MAX, INT32_MAX, 100, false, 98},
      {"-1 columns", -1, 10, 100, true, -1},
      {"negative rows", 10, -7, 100, true, 9},
      {"most negative", INT32_MIN, INT32_MIN, 100, true, -1},
      {"grid 0", 10, 10, 0, true, 9},
      {"grid 0 without columns or rows", 0, 0, 0, false, -1},
      {"negative grid", 10, 10, -100, false, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kvtest::RecordingPrompter prompter;
    header.setColumns(c.columns);
    header.setRows(c.rows);
    header.setGridStep(c.grid);
    frame.columns.fill(-5);
    Compute(0);
    EXPECT_EQ(prompter.texts, c.message ? std::vector<std::string>{kFrameError} : std::vector<std::string>{});
    EXPECT_EQ(kv::ColumnFromX(header, frame, INT32_MAX), c.lastColumn);
    int row = kv::RowFromY(header, frame, INT32_MAX);
    EXPECT_GE(row, -1);
    EXPECT_LT(row, 99);
  }
}

TEST_F(ReferenceFrameTest, ExtremeSizesAndMarginsDoNotOverflow) {
  header.setWidth(INT32_MAX);
  header.setHeight(INT32_MIN);
  header.setMargins(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
  header.Set<int32_t>(kv::sheet_offset::kColumnInsetLeft, INT32_MAX);
  header.Set<int32_t>(kv::sheet_offset::kRowInsetBottom, INT32_MIN);
  header.setGridStep(-1);
  kvtest::RecordingPrompter prompter;
  Compute(1);
  Compute(0);
  EXPECT_TRUE(prompter.texts.empty());
  kv::ColumnFromX(header, frame, INT32_MIN);
  kv::RowFromY(header, frame, INT32_MAX);
}

TEST_F(ReferenceFrameTest, ComputingTheFrameIsTraced) {
  kvtest::RecordingTrace trace;
  Compute(0);
  ASSERT_EQ(trace.events().size(), 1u);
  EXPECT_EQ(trace.events()[0], "Set Rows / Columns|");
}

}  // namespace
