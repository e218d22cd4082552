// The device-independent raster rules: ROP2, one-pixel lines and their
// dashes, arc angles, text placement, clipping regions.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/arc_geometry.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/text_placement.h"

namespace {

using kv::Point;
using kv::Rect;

TEST(ApplyRop2, EveryCodeFollowsItsTable) {
  const uint32_t p = 0x00F0F00F, d = 0x00CC33C3, all = 0x00FFFFFF;
  const std::pair<int32_t, uint32_t> rows[] = {
      {kv::kRop2Black, 0},          {kv::kRop2NotMergePen, ~(d | p) & all}, {kv::kRop2MaskNotPen, d & ~p},
      {kv::kRop2NotCopyPen, ~p & all}, {kv::kRop2MaskPenNot, p & ~d},     {kv::kRop2Not, ~d & all},
      {kv::kRop2XorPen, d ^ p},     {kv::kRop2NotMaskPen, ~(d & p) & all},  {kv::kRop2MaskPen, d & p},
      {kv::kRop2NotXorPen, ~(d ^ p) & all}, {kv::kRop2Nop, d},              {kv::kRop2MergeNotPen, (d | ~p) & all},
      {kv::kRop2CopyPen, p},        {kv::kRop2MergePenNot, (p | ~d) & all}, {kv::kRop2MergePen, d | p},
      {kv::kRop2White, all},
  };
  for (const auto& [rop, expected] : rows) EXPECT_EQ(kv::ApplyRop2(rop, p, d), expected) << "rop " << rop;
  EXPECT_EQ(kv::ApplyRop2(kv::kRop2Not, p, kv::ApplyRop2(kv::kRop2Not, p, d)), d);
}

struct Plotted {
  std::vector<Point> pixels;
  std::string pattern;  // '#' on, '.' off, in drawing order
};

Plotted Trace(Point from, Point to, int32_t style = kv::kPenSolid) {
  Plotted out;
  kv::DashCursor dash(kv::DashRuns(style));
  kv::TraceCosmeticLine(from, to, dash, [&](int32_t x, int32_t y, bool on) {
    out.pixels.push_back({x, y});
    out.pattern += on ? '#' : '.';
  });
  return out;
}

TEST(CosmeticLine, DrawsTheStartAndLeavesOutTheEnd) {
  const Plotted right = Trace({1, 1}, {5, 1});
  EXPECT_EQ(right.pixels, (std::vector<Point>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  const Plotted left = Trace({5, 1}, {1, 1});
  EXPECT_EQ(left.pixels, (std::vector<Point>{{5, 1}, {4, 1}, {3, 1}, {2, 1}}));
  const Plotted up = Trace({0, 3}, {0, 0});
  EXPECT_EQ(up.pixels, (std::vector<Point>{{0, 3}, {0, 2}, {0, 1}}));
  EXPECT_TRUE(Trace({7, 7}, {7, 7}).pixels.empty());
  EXPECT_EQ(Trace({0, 0}, {1, 0}).pixels, (std::vector<Point>{{0, 0}}));
}

TEST(CosmeticLine, StepsOnePixelPerMajorStep) {
  const Plotted diagonal = Trace({0, 0}, {4, 4});
  EXPECT_EQ(diagonal.pixels, (std::vector<Point>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  const Plotted shallow = Trace({0, 0}, {10, 3});
  ASSERT_EQ(shallow.pixels.size(), 10u);
  // Nearest to y = 0.3 x, halves toward the start.
  const int32_t ys[] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 3};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shallow.pixels[i], (Point{i, ys[i]})) << i;
  const Plotted steep = Trace({0, 0}, {-2, -8});
  ASSERT_EQ(steep.pixels.size(), 8u);
  EXPECT_EQ(steep.pixels.back(), (Point{-2, -7}));
}

TEST(CosmeticLine, DashedPensShowTheirRuns) {
  const std::string dash = std::string(18, '#') + std::string(6, '.');
  EXPECT_EQ(Trace({0, 0}, {48, 0}, kv::kPenDash).pattern, dash + dash);
  EXPECT_EQ(Trace({0, 0}, {12, 0}, kv::kPenDot).pattern, "###...###...");
  EXPECT_EQ(Trace({0, 0}, {24, 0}, kv::kPenDashDot).pattern, "#########......###......");
  EXPECT_EQ(Trace({0, 0}, {24, 0}, kv::kPenDashDotDot).pattern, "#########...###...###...");
  // The runs count pixels, also on a diagonal, and start at the start point.
  EXPECT_EQ(Trace({30, 30}, {18, 18}, kv::kPenDot).pattern, "###...###...");
  EXPECT_EQ(Trace({0, 0}, {5, 0}, kv::kPenSolid).pattern, "#####");
}

TEST(CosmeticLine, ThePatternRunsOnAcrossSegments) {
  kv::DashCursor dash(kv::DashRuns(kv::kPenDot));
  std::string pattern;
  auto plot = [&](int32_t, int32_t, bool on) { pattern += on ? '#' : '.'; };
  kv::TraceCosmeticLine({0, 0}, {4, 0}, dash, plot);
  kv::TraceCosmeticLine({4, 0}, {4, 5}, dash, plot);
  EXPECT_EQ(pattern, "###...###");
}

TEST(ArcSweep, RunsCounterClockwiseBetweenTheRays) {
  const Rect box{0, 0, 101, 101};  // centre (50, 50), radius 50
  kv::ArcSweep quarter = kv::ArcSweepFor(box, {100, 50}, {50, 0});
  EXPECT_NEAR(quarter.startDegrees, 0, 1e-9);
  EXPECT_NEAR(quarter.spanDegrees, 90, 1e-9);
  kv::ArcSweep rest = kv::ArcSweepFor(box, {50, 0}, {100, 50});
  EXPECT_NEAR(rest.startDegrees, 90, 1e-9);
  EXPECT_NEAR(rest.spanDegrees, 270, 1e-9);
  // Rays in one direction, whatever the distance: the whole ellipse.
  EXPECT_EQ(kv::ArcSweepFor(box, {60, 40}, {90, 10}).spanDegrees, 360);
  EXPECT_EQ(kv::ArcSweepFor(box, {50, 100}, {50, 100}).spanDegrees, 360);
}

TEST(ArcSweep, UsesTheEllipsesOwnParameter) {
  // A 201 x 101 ellipse: the ray at 45 degrees meets it at parameter atan(2).
  const kv::ArcSweep sweep = kv::ArcSweepFor(Rect{0, 0, 201, 101}, {200, 50}, {150, 0});
  EXPECT_NEAR(sweep.spanDegrees, 63.434948822922, 1e-9);
}

struct PlaceRow {
  uint32_t align;
  int32_t along, down;
};

TEST(PlaceText, AlignsOnTheReferencePoint) {
  const PlaceRow rows[] = {
      {kv::kTaLeft | kv::kTaTop, 0, 12},          {kv::kTaCenter | kv::kTaTop, -5, 12},
      {kv::kTaRight | kv::kTaTop, -11, 12},       {kv::kTaLeft | kv::kTaBaseline, 0, 0},
      {kv::kTaCenter | kv::kTaBaseline, -5, 0},   {kv::kTaRight | kv::kTaBaseline, -11, 0},
      {kv::kTaLeft | kv::kTaBottom, 0, -3},       {kv::kTaUpdateCp | kv::kTaRight | kv::kTaBottom, -11, -3},
  };
  for (const PlaceRow& row : rows) {
    const kv::TextOffset offset = kv::PlaceText(row.align, 11, 12, 3);
    EXPECT_EQ(offset.along, row.along) << std::hex << row.align;
    EXPECT_EQ(offset.down, row.down) << std::hex << row.align;
  }
}

TEST(ClipRegion, IntersectsAndReportsItsKind) {
  const Rect parts[] = {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 5, 9}};
  kv::ClipRegion region = kv::ClipRegion::FromRects(parts);
  EXPECT_EQ(region.rects().size(), 2u);  // the empty one is dropped
  EXPECT_EQ(region.Kind(), kv::kComplexRegion);
  EXPECT_EQ(region.Bounds(), (Rect{0, 0, 30, 10}));
  EXPECT_TRUE(region.Intersects({9, 9, 12, 12}));
  EXPECT_FALSE(region.Intersects({10, 0, 20, 10}));  // right edges lie outside
  EXPECT_TRUE(region.Contains({29, 9}));
  EXPECT_FALSE(region.Contains({30, 9}));
  region.Intersect(Rect{25, 30, 5, 2});  // normalised to (5, 2, 25, 30)
  EXPECT_EQ(region.rects().size(), 2u);
  EXPECT_EQ(region.Bounds(), (Rect{5, 2, 25, 10}));
  region.Intersect(kv::ClipRegion(Rect{0, 0, 8, 8}));
  EXPECT_EQ(region.Kind(), kv::kSimpleRegion);
  EXPECT_EQ(region.Bounds(), (Rect{5, 2, 8, 8}));
  region.Intersect(Rect{100, 100, 200, 200});
  EXPECT_EQ(region.Kind(), kv::kNullRegion);
  EXPECT_TRUE(region.Bounds().IsEmpty());
}

TEST(ClipRegion, SubtractsUnitesAndMoves) {
  kv::ClipRegion region(Rect{0, 0, 10, 10});
  region.Subtract(Rect{3, 3, 6, 20});  // a notch from the bottom edge
  EXPECT_EQ(region.Kind(), kv::kComplexRegion);
  EXPECT_TRUE(region.Contains({2, 9}));
  EXPECT_FALSE(region.Contains({4, 5}));
  EXPECT_TRUE(region.Contains({4, 2}));
  EXPECT_TRUE(region.Contains({6, 9}));
  EXPECT_EQ(region.Bounds(), (Rect{0, 0, 10, 10}));
  kv::ClipRegion other(Rect{5, 5, 15, 8});
  region.Unite(other);
  EXPECT_TRUE(region.Contains({4, 5}) == false && region.Contains({5, 5}) && region.Contains({14, 7}));
  int64_t area = 0;
  for (const Rect& r : region.rects()) area += r.Width() * r.Height();
  EXPECT_EQ(area, 100 - 3 * 7 + 1 * 3 + 5 * 3);  // the rectangles do not overlap
  region.Offset(100, -5);
  EXPECT_EQ(region.Bounds(), (Rect{100, -5, 115, 5}));
  region.Subtract(kv::ClipRegion(Rect{0, -100, 1000, 100}));
  EXPECT_TRUE(region.IsEmpty());
}

}  // namespace
