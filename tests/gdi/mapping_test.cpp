#include "platform/gdi/mapping.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_constants.h"

namespace {

using kv::Mapping;
using kv::MulDivRound;
using kv::Point;

TEST(MulDivRound, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDivRound(5, 1, 2), 3);
  EXPECT_EQ(MulDivRound(-5, 1, 2), -3);
  EXPECT_EQ(MulDivRound(5, -1, 2), -3);
  EXPECT_EQ(MulDivRound(4, 1, 3), 1);
  EXPECT_EQ(MulDivRound(5, 1, 3), 2);
  EXPECT_EQ(MulDivRound(-5, 1, -3), 2);
  EXPECT_EQ(MulDivRound(7, 3, 0), 0);
  // The product needs more than 64 bits; the quotient is held at the ends.
  EXPECT_EQ(MulDivRound(int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 60), 1 << 20);
  EXPECT_EQ(MulDivRound(int64_t{1} << 40, 1, 1), 2147483647);
  EXPECT_EQ(MulDivRound(-(int64_t{1} << 40), 1, 1), -2147483647 - 1);
}

TEST(Mapping, TextModeShiftsByTheOrigins) {
  Mapping m;
  m.SetWindowOrg({100, 200});
  m.SetViewportOrg({5, 7});
  EXPECT_EQ(m.ToDevice({100, 200}), (Point{5, 7}));
  EXPECT_EQ(m.ToDevice({-1, 0}), (Point{-96, -193}));
  EXPECT_EQ(m.ToLogical({5, 7}), (Point{100, 200}));
  EXPECT_FALSE(m.SetWindowExt({10, 10}));  // extents are fixed outside anisotropic
  EXPECT_EQ(m.windowExt(), (kv::Size{1, 1}));
}

TEST(Mapping, LoMetricIsTenthsOfAMillimetreWithYUp) {
  Mapping m;
  ASSERT_TRUE(m.SetMode(kv::kMmLoMetric, kv::DeviceCaps{4960, 7016, 600, 600, true}));
  EXPECT_EQ(m.ToDevice({254, -254}), (Point{600, 600}));     // one inch right and down
  EXPECT_EQ(m.ToDevice({1, 1}), (Point{2, -2}));             // 2.36 pixels
  EXPECT_EQ(m.ToDevice({2100, -2970}), (Point{4961, 7016}));  // an A4 page: 4960.6, 7015.7
  EXPECT_EQ(m.ToLogical({600, 600}), (Point{254, -254}));
  EXPECT_EQ(m.WidthToDevice(10), 24);   // a 1 mm pen
  EXPECT_EQ(m.HeightToDevice(-40), -94);  // a 4 mm character height keeps its sign
  EXPECT_EQ(m.SignX(), 1);
  EXPECT_EQ(m.SignY(), -1);
}

TEST(Mapping, UnknownAndIsotropicModesAreRefused) {
  Mapping m;
  EXPECT_FALSE(m.SetMode(kv::kMmIsotropic, {}));
  EXPECT_FALSE(m.SetMode(99, {}));
  EXPECT_EQ(m.mode(), kv::kMmText);
}

TEST(Mapping, AnisotropicFitsAWindowIntoAViewport) {
  // A 29,500 x 21,000 sheet into a container rectangle at (10, 20), 295 x 210 pixels.
  Mapping m;
  ASSERT_TRUE(m.SetMode(kv::kMmAnisotropic, {}));
  EXPECT_TRUE(m.SetWindowExt({29500, 21000}));
  EXPECT_TRUE(m.SetViewportExt({295, 210}));
  m.SetViewportOrg({10, 20});
  EXPECT_EQ(m.ToDevice({29500, 21000}), (Point{305, 230}));
  EXPECT_EQ(m.ToDevice({50, 49}), (Point{11, 20}));     // 0.5 rounds up, 0.49 down
  EXPECT_EQ(m.ToDevice({-50, -51}), (Point{9, 19}));    // -0.5 rounds away from zero
  EXPECT_EQ(m.ToLogical({11, 21}), (Point{100, 100}));
  EXPECT_FALSE(m.SetViewportExt({0, 5}));
  EXPECT_EQ(m.viewportExt(), (kv::Size{295, 210}));
  EXPECT_EQ(m.HeightToDevice(400), 4);
  EXPECT_EQ(m.HeightToLogical(4), 400);
}

TEST(Mapping, SwitchingToAnisotropicKeepsTheMetricExtents) {
  Mapping m;
  m.SetMode(kv::kMmLoMetric, {});
  m.SetMode(kv::kMmAnisotropic, {});
  EXPECT_EQ(m.windowExt(), (kv::Size{254, 254}));
  EXPECT_EQ(m.viewportExt(), (kv::Size{96, -96}));
}

struct EscapementRow {
  int32_t windowX, windowY, tenths, device;
};

// Mirroring an axis turns the text the other way; the glyphs stay upright.
constexpr EscapementRow kEscapementRows[] = {
    {1, 1, 900, 900},   {1, 1, 3600, 0},    {1, 1, -900, 2700}, {1, -1, 900, 2700},
    {1, -1, 2700, 900}, {-1, 1, 300, 1500}, {-1, -1, 300, 2100}, {1, 1, 4500, 900},
};

TEST(Mapping, EscapementFollowsTheAxes) {
  for (const EscapementRow& row : kEscapementRows) {
    Mapping m;
    m.SetMode(kv::kMmAnisotropic, {});
    m.SetWindowExt({row.windowX, row.windowY});
    EXPECT_EQ(m.EscapementToDevice(row.tenths), row.device) << row.windowX << "," << row.windowY << " " << row.tenths;
  }
}

}  // namespace
