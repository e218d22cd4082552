#include "data/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "support/german_locale.h"

namespace {

struct UnitRow {
  int32_t index, factor, value;
  const char* text;
};

// The coordinate display's texts, the trailing point included.
constexpr UnitRow kUnitRows[] = {
    {1, 1, 1250, "12.5"},  {1, 1, 1200, "12."},     {1, 1, -5, "-0.05"},    {1, 1, 0, "0."},
    {0, 1, 1200, "1200"},  {2, 1, 12345, "12.345"}, {2, 1, 12000, "12."},   {2, 1, -1, "-0.001"},
    {1, 10, 1234, "123.4"}, {3, 1, 1, "0.00001"},   {4, 1, 100000, "1."},   {0, 7, -42, "-42"},
};

TEST(FormatUnitValue, GivesTheDisplayTexts) {
  for (const UnitRow& row : kUnitRows) {
    std::string out = "old";
    EXPECT_EQ(kv::FormatUnitValue(out, row.value, row.index, row.factor), row.text)
        << "index " << row.index << " value " << row.value;
    EXPECT_EQ(out, row.text);
  }
}

TEST(FormatUnitValue, KeepsThePointUnderAGermanLocale) {
  kvtest::GermanLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale can be made here";
  std::string out;
  EXPECT_EQ(kv::FormatUnitValue(out, 1250, 1, 1), "12.5");
  EXPECT_EQ(kv::FormatUnitValue(out, -1, 2, 1), "-0.001");
}

TEST(FormatUnitValue, OutOfTableIndexAndHugeProductsStayReadable) {
  std::string out;
  EXPECT_EQ(kv::FormatUnitValue(out, 77, 5, 1), "77");
  EXPECT_EQ(kv::FormatUnitValue(out, 77, -1, 1), "77");
  // 2,000,000,000 x 10 does not fit int32: shown unwrapped.
  EXPECT_EQ(kv::FormatUnitValue(out, 2000000000, 1, 10), "200000000.");
}

TEST(LineAngle, VerticalLinesUseTheWrittenHalfPi) {
  EXPECT_EQ(kv::LineAngle(0, 0, 0, 10), 1.5707963267949);
  EXPECT_EQ(kv::LineAngle(0, 10, 0, 0), -1.5707963267949);
  EXPECT_EQ(kv::LineAngle(5, 5, 5, 5), -1.5707963267949);
  EXPECT_NE(kv::LineAngle(0, 0, 0, 10), M_PI / 2);
}

TEST(LineAngle, OtherLinesUseTheArcTangent) {
  EXPECT_EQ(kv::LineAngle(0, 0, -10, 0), M_PI);
  EXPECT_EQ(kv::LineAngle(0, 0, 10, 0), 0.0);
  EXPECT_DOUBLE_EQ(kv::LineAngle(1, 1, 11, 11), M_PI / 4);
  EXPECT_DOUBLE_EQ(kv::LineAngle(0, 0, -10, -10), -3 * M_PI / 4);
}

struct PolarRow {
  int32_t cx, cy, r, degrees, x, y;
};

constexpr PolarRow kPolarRows[] = {
    {0, 0, 1000, 90, 0, 999},     // cos 1.57 x 1000 = 0.796, sin = 999.9997: both cut
    {0, 0, 1000, 0, 1000, 0},
    {100, 200, 1000, 180, -899, 201},  // 3.14 rad: cos -0.9999987, sin 0.00159
    {0, 0, 1000, 270, -2, -999},
    {0, 0, -1000, 90, 0, -999},   // negative radius: cut toward zero both ways
    {10, 10, 0, 45, 10, 10},
};

TEST(PolarPoint, TakesPiAsThreePointOneFourAndCutsTowardZero) {
  for (const PolarRow& row : kPolarRows) {
    int32_t x = 12345, y = 12345;
    kv::PolarPoint(row.cx, row.cy, row.r, row.degrees, x, y);
    EXPECT_EQ(x, row.x) << row.degrees << " degrees, radius " << row.r;
    EXPECT_EQ(y, row.y) << row.degrees << " degrees, radius " << row.r;
  }
}

struct RotateRow {
  int32_t x, y;
  double angle;
  int32_t outX, outY;
};

const RotateRow kRotateRows[] = {
    {10, 0, M_PI / 2, 0, 10},
    {-3, 0, 0.0, -3, 0},
    {0, 0, 1.0, 0, 0},
    {1, 0, M_PI / 3, 1, 1},     // (0.5000000000000001, 0.866)
    {-1, 0, M_PI / 3, -1, -1},  // (-0.5000000000000001, -0.866)
    {1, 1, M_PI, -1, -1},
    {100, 0, 91.0 / 180 * 3.14, -2, 100},  // (-1.66, 99.99)
    {1000, 0, 30.0 / 180 * 3.14, 866, 500},
};

TEST(RotatePoint, RoundsHalfAwayFromZero) {
  for (const RotateRow& row : kRotateRows) {
    int32_t x = row.x, y = row.y;
    kv::RotatePoint(x, y, row.angle);
    EXPECT_EQ(x, row.outX) << row.x << "," << row.y << " by " << row.angle;
    EXPECT_EQ(y, row.outY) << row.x << "," << row.y << " by " << row.angle;
  }
}

TEST(RotatePoint, ExactHalvesGoOutward) {
  // Just above pi/6, where the sine is exactly 0.5 in double.
  const double angle = 0.5235987755982989;
  ASSERT_EQ(std::sin(angle), 0.5);
  int32_t x = 0, y = -1;
  kv::RotatePoint(x, y, angle);  // (+0.5, -0.866)
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, -1);
  x = 0, y = 1;
  kv::RotatePoint(x, y, angle);  // (-0.5, 0.866)
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, 1);
}

TEST(RotatePoint, HoldsResultsAtTheEndsOfTheRange) {
  int32_t x = 2147483647, y = 2147483647;
  kv::RotatePoint(x, y, M_PI / 4);  // y' = 3.04e9
  EXPECT_EQ(y, 2147483647);
  EXPECT_EQ(x, 0);
}

TEST(PackLogFont, CopiesTheLeadingFieldsAndTheCode) {
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", -12);
  font.lfWidth = 5;
  font.lfEscapement = 900;
  font.lfOrientation = -900;
  font.lfWeight = 700;
  font.lfItalic = 1;
  font.lfUnderline = 2;
  font.lfStrikeOut = 3;
  font.lfCharSet = 4;
  font.lfOutPrecision = 7;
  font.lfPitchAndFamily = 0x22;
  std::array<uint8_t, kv::kCompactFontSlotBytes> slot;
  slot.fill(0xEE);
  EXPECT_EQ(kv::PackLogFont(slot, 11, font), slot.data());
  const std::array<uint8_t, 32> expected = {
      0xF4, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0x84, 0x03, 0, 0, 0x7C, 0xFC, 0xFF, 0xFF,
      0xBC, 0x02, 0, 0, 1, 2, 3, 4, 7, 16, 1, 0x22, 11, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(slot, expected);
}

}  // namespace
