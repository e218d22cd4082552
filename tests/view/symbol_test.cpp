#include "view/symbols/symbol.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "support/element_fixture.h"

namespace {

struct Placement {
  int32_t angle;
  int32_t scale;
  int32_t mirrorX, mirrorY;
  kv::ElementPoint in;
  kv::ElementPoint out;
};

void PrintTo(const Placement& p, std::ostream* os) {
  *os << "angle " << p.angle << " scale " << p.scale << " mirrors " << p.mirrorX << p.mirrorY << " ("
      << p.in.x << ", " << p.in.y << ")";
}

class PlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(PlacementTest, TransformsASymbolLocalPoint) {
  const Placement& p = GetParam();
  kv::CSymbol symbol;
  symbol.SetPlacement(5000, 3000, p.angle, p.scale, p.mirrorX, p.mirrorY);
  kv::ElementPoint out = symbol.TransformPoint(p.in.x, p.in.y);
  EXPECT_EQ(out.x, p.out.x);
  EXPECT_EQ(out.y, p.out.y);
}

// The sheet's y grows downward, so a positive angle turns clockwise as shown.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest,
                         ::testing::Values(
                             // quarter turns
                             Placement{0, 1000, 0, 0, {10, 5}, {10, 5}},
                             Placement{90, 1000, 0, 0, {10, 0}, {0, 10}},
                             Placement{450, 1000, 0, 0, {10, 5}, {-5, 10}},
                             Placement{-90, 1000, 0, 0, {10, 5}, {5, -10}},
                             Placement{180, 1000, 0, 0, {10, 5}, {-10, -5}},
                             Placement{-360, 1000, 0, 0, {10, 5}, {10, 5}},
                             // mirrors come before the turn
                             Placement{90, 1000, 1, 0, {10, 5}, {-5, -10}},
                             Placement{180, 1000, 0, 1, {10, 5}, {-10, 5}},
                             Placement{270, 1000, 1, 1, {10, 5}, {-5, 10}},
                             Placement{0, 1000, 1, 0, {INT_MIN, 7}, {INT_MIN, 7}},
                             // free angles, with 3.14 for pi and truncation toward zero
                             Placement{30, 1000, 0, 0, {1000, 0}, {866, 499}},
                             Placement{45, 1000, 0, 0, {1000, 0}, {707, 706}},
                             Placement{91, 1000, 0, 0, {100, 0}, {-1, 99}},
                             Placement{91, 1000, 0, 0, {1000, 0}, {-16, 999}},
                             // 405 is not reduced to 45: 405 / 180 x 3.14 is not 45 / 180 x 3.14 + 2 pi
                             Placement{405, 1000, 0, 0, {1000, 0}, {709, 704}},
                             Placement{-45, 1000, 0, 0, {1000, 0}, {705, -709}},
                             Placement{45, 1000, 1, 0, {1000, 0}, {-707, -706}},
                             // scales, after the turn
                             Placement{0, 999, 0, 0, {1, 1}, {0, 0}},
                             Placement{0, 999, 0, 0, {1000, -1000}, {999, -999}},
                             Placement{0, 2000, 0, 0, {10, -7}, {20, -14}},
                             Placement{0, 700, 0, 0, {10, 0}, {7, 0}},
                             Placement{0, 700, 0, 0, {-3, 5}, {-2, 3}},
                             Placement{90, 700, 1, 0, {10, 20}, {-14, -7}},
                             Placement{45, 700, 0, 0, {1000, 0}, {494, 494}},
                             Placement{30, 999, 0, 0, {1000, 0}, {865, 498}},
                             Placement{0, 2000, 0, 0, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}}));

TEST(SymbolPlacement, NormalisesOnlyNegativeAngles) {
  struct Case {
    int32_t angle;
    int32_t quadrant;
    double radians;  // of a free angle
  };
  const Case cases[] = {
      {0, 0, 0},     {90, 1, 0},    {450, 1, 0},    {720, 0, 0},     {-90, 3, 0},
      {-450, 3, 0},  {-360, 0, 0},  {45, 4, 45 / 180.0 * 3.14},     {405, 4, 405 / 180.0 * 3.14},
      {-45, 4, 315 / 180.0 * 3.14}, {-32768, 4, 352 / 180.0 * 3.14}, {INT_MIN, 4, 232 / 180.0 * 3.14},
  };
  for (const Case& c : cases) {
    kv::CSymbol symbol;
    symbol.SetPlacement(0, 0, c.angle, 1000, 0, 0);
    EXPECT_EQ(symbol.Quadrant(), c.quadrant) << c.angle;
    if (c.quadrant == kv::kFreeAngleQuadrant) {
      EXPECT_EQ(symbol.Cosine(), std::cos(c.radians)) << c.angle;
      EXPECT_EQ(symbol.Sine(), std::sin(c.radians)) << c.angle;
    }
  }
}

TEST(SymbolPlacement, KeepsTheSineAndCosineOfAnEarlierFreeAngleAtQuarterTurns) {
  kv::CSymbol symbol;
  symbol.SetPlacement(0, 0, 30, 1000, 0, 0);
  const double sine = symbol.Sine();
  symbol.SetPlacement(0, 0, 180, 1000, 0, 0);
  EXPECT_EQ(symbol.Quadrant(), 2);
  EXPECT_EQ(symbol.Sine(), sine);
}

TEST(SymbolPlacement, ScalesLengthsOnly) {
  struct Case {
    int32_t scale;
    int32_t length;
    int32_t scaled;
  };
  const Case cases[] = {{1000, INT_MAX, INT_MAX}, {999, 1, 0},  {999, -1, 0},        {999, 1000, 999},
                        {2000, 5, 10},            {700, 10, 7}, {2000, INT_MAX, INT_MAX}, {0, 40, 0}};
  for (const Case& c : cases) {
    kv::CSymbol symbol;
    symbol.SetPlacement(0, 0, 90, c.scale, 1, 1);
    EXPECT_EQ(symbol.ScaleLength(c.length), c.scaled) << c.scale << " " << c.length;
    EXPECT_EQ(symbol.Scaled(), c.scale != 1000);
  }
}

TEST(SymbolObject, StartsWithNoPlacementAndTheDefaultColoursOfSymbols) {
  kv::ResetConfigDefaults();
  kv::g_kindPenColors[kv::kElementSymbol] = 0x00112233;
  kv::g_kindFillColors[kv::kElementSymbol] = 0x00445566;
  kv::CSymbol symbol;
  EXPECT_EQ(symbol.PenColor(), 0x00112233u);
  EXPECT_EQ(symbol.FillColor(), 0x00445566u);
  EXPECT_EQ(symbol.GetName(), "");
  EXPECT_EQ(symbol.Quadrant(), 0);
  EXPECT_FALSE(symbol.Scaled());
  EXPECT_EQ(symbol.ScaleFactor(), 0.0);
  EXPECT_EQ(symbol.TransformPoint(3, 4), (kv::ElementPoint{3, 4}));
  EXPECT_EQ(symbol.CurrentDefinition().PinCount(), 0);
  EXPECT_EQ(symbol.CurrentInstance().Record().size(), 20u + 1276u + 16384u);
  kv::ResetConfigDefaults();
}

TEST(SymbolObject, AttachTakesThePlacementAndNameOfTheElement) {
  kvtest::Record record = kvtest::SymbolRecord(
      {.x = 1500, .y = -2500, .name = "RELAY", .angle = -90, .scale = -500, .flags = 0x03 | 0x04});
  kv::CSymbol symbol;
  symbol.Attach(record);
  EXPECT_EQ(symbol.PositionX(), 1500);
  EXPECT_EQ(symbol.PositionY(), -2500);
  EXPECT_EQ(symbol.Quadrant(), 3);
  EXPECT_TRUE(symbol.MirrorX());
  EXPECT_TRUE(symbol.MirrorY());
  EXPECT_TRUE(symbol.Scaled());
  EXPECT_EQ(symbol.ScaleFactor(), -0.5);
  EXPECT_EQ(symbol.GetName(), "RELAY");
  EXPECT_EQ(symbol.CurrentInstance().Record().data(), record.data());

  // The next element replaces all of it.
  kvtest::Record next = kvtest::SymbolRecord({.x = 1, .y = 2, .name = "Coil"});
  symbol.Attach(next);
  EXPECT_EQ(symbol.Quadrant(), 0);
  EXPECT_FALSE(symbol.MirrorX());
  EXPECT_FALSE(symbol.Scaled());
  EXPECT_EQ(symbol.GetName(), "Coil");
}

TEST(SymbolObject, KeepsTheTransformsAndColoursItIsGiven) {
  kv::CSymbol symbol;
  symbol.SetViewTransform(-100, 200, 10, 1);
  symbol.SetPrintTransform(12.5, -3.25, 4.0);
  symbol.SetPrintFlipY(1);
  symbol.SetColors(0xFF, 0xFF00);
  kvtest::Record record = kvtest::SymbolRecord({.name = "X"});
  symbol.Attach(record);
  EXPECT_EQ(symbol.ViewOriginX(), -100);
  EXPECT_EQ(symbol.ViewOriginY(), 200);
  EXPECT_EQ(symbol.ViewZoom(), 10);
  EXPECT_EQ(symbol.PrintOriginX(), 12.5);
  EXPECT_EQ(symbol.PrintOriginY(), -3.25);
  EXPECT_EQ(symbol.PrintScale(), 4.0);
  EXPECT_EQ(symbol.PrintFlipY(), 1);
  EXPECT_EQ(symbol.PenColor(), 0xFFu);
  EXPECT_EQ(symbol.FillColor(), 0xFF00u);
}

}  // namespace
