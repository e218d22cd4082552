// What a print request puts into the print dialog and stores from it.

#include <gtest/gtest.h>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/limits.h"
#include "data/project/batch_state.h"
#include "view/print/print_dialog_values.h"

namespace {

class PrintDialogValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ResetBatchMode();
  }
  void TearDown() override {
    kv::ResetConfigDefaults();
    kv::ResetBatchMode();
  }
};

TEST_F(PrintDialogValuesTest, StartFromTheStoredSettings) {
  kv::g_printSettings.fitToPage = 1;
  kv::g_printSettings.scale = 1.5;
  kv::g_printSettings.offsetX = -2.125;
  kv::g_printSettings.offsetY = 10;
  kv::g_printColorMode = kv::kPrintGrayScale;
  kv::g_printCopies = 4;
  const kv::PrintDialogValues values = kv::InitialPrintDialogValues();
  EXPECT_TRUE(values.autoScale);
  EXPECT_EQ(values.scale, "1.5000");
  EXPECT_EQ(values.offsetX, "-2.12");  // round half to even, as printf
  EXPECT_EQ(values.offsetY, "10.00");
  EXPECT_EQ(values.copies, "1");
  EXPECT_EQ(values.colorMode, 2);
  EXPECT_TRUE(values.currentSheetOnly);
  EXPECT_FALSE(values.previewRequested);
  EXPECT_EQ(kv::g_printCopies, 1);
}

struct ScaleText {
  const char* text;
  double stored;
};

TEST_F(PrintDialogValuesTest, ReadTheScaleAsTheCLibraryDoes) {
  const ScaleText cases[] = {
      {"2.5", 2.5}, {"  3.25mm", 3.25}, {"+4", 4.0},  {"-2", -2.0},   {"0", 1.0},
      {"abc", 1.0}, {"", 1.0},          {"1e1", 10.0}, {".5", 0.5},    {"+-1", 1.0},
  };
  for (const ScaleText& c : cases) {
    kv::PrintDialogValues values = kv::InitialPrintDialogValues();
    values.scale = c.text;
    kv::StorePrintDialogValues(values);
    EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, c.stored) << c.text;
  }
}

TEST_F(PrintDialogValuesTest, StoreTheOffsetsFitAndColourMode) {
  kv::PrintDialogValues values = kv::InitialPrintDialogValues();
  values.autoScale = false;
  values.offsetX = "12.5";
  values.offsetY = std::string("x");
  values.colorMode = 1;
  kv::StorePrintDialogValues(values);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 0);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.offsetX, 12.5);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.offsetY, 0.0);
  EXPECT_EQ(kv::g_printColorMode, 1);
}

TEST_F(PrintDialogValuesTest, AColourModeOutsideTheListIsNotStoredAsMinusOne) {
  for (const int mode : {-1, 3, 99}) {
    kv::PrintDialogValues values = kv::InitialPrintDialogValues();
    values.colorMode = mode;
    kv::StorePrintDialogValues(values);
    EXPECT_EQ(kv::g_printColorMode, kv::kPrintNoChange) << mode;
  }
}

struct CopiesText {
  const char* text;
  int copies;
};

TEST_F(PrintDialogValuesTest, ReadTheCopiesAsAWholeNumberOfAtLeastOne) {
  const CopiesText cases[] = {{"0", 1}, {"1", 1}, {"abc", 1}, {"-5", 1}, {"3", 3}, {" 7 copies", 7},
                              {"99999999999999999999", kv::kMaxPrintCopies}, {"1000", kv::kMaxPrintCopies}};
  for (const CopiesText& c : cases) {
    kv::PrintDialogValues values = kv::InitialPrintDialogValues();
    values.copies = c.text;
    kv::StorePrintDialogValues(values);
    EXPECT_EQ(kv::g_printCopies, c.copies) << c.text;
  }
}

TEST(PrintNumbers, FormatInTheCLocale) {
  EXPECT_EQ(kv::FormatFixed(0.0, 4), "0.0000");
  EXPECT_EQ(kv::FormatFixed(-1.005, 2), "-1.00");
  EXPECT_EQ(kv::ReadInteger("2147483648"), 2147483647);
  EXPECT_EQ(kv::ReadInteger("-2147483649"), -2147483647 - 1);
}

}  // namespace
