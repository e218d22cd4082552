// The device-independent raster rules: ROP2, one-pixel lines and their
// dashes, arc angles, text placement, clipping regions.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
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

// What tracing only inside a box must give: the whole line's pixels that
// lie in the box, in order, with their dash states, and the pattern moved
// on as the whole line moves it (shown by the probe traced after it).
Plotted WholeTraceInside(Point from, Point to, const Rect& box, int32_t style, std::string* probe) {
  Plotted out;
  kv::DashCursor dash(kv::DashRuns(style));
  kv::TraceCosmeticLine(from, to, dash, [&](int32_t x, int32_t y, bool on) {
    if (!box.Contains({x, y})) return;
    out.pixels.push_back({x, y});
    out.pattern += on ? '#' : '.';
  });
  kv::TraceCosmeticLine({0, 0}, {30, 0}, dash, [&](int32_t, int32_t, bool on) { *probe += on ? '#' : '.'; });
  return out;
}

Plotted TracedInside(Point from, Point to, const Rect& box, int32_t style, std::string* probe) {
  Plotted out;
  kv::DashCursor dash(kv::DashRuns(style));
  const kv::CosmeticLine line(from, to);
  line.Trace(line.StepsInside(box), dash, [&](int32_t x, int32_t y, bool on) {
    out.pixels.push_back({x, y});
    out.pattern += on ? '#' : '.';
  });
  kv::TraceCosmeticLine({0, 0}, {30, 0}, dash, [&](int32_t, int32_t, bool on) { *probe += on ? '#' : '.'; });
  return out;
}

constexpr int32_t kEveryStyle[] = {kv::kPenSolid, kv::kPenDash, kv::kPenDot, kv::kPenDashDot, kv::kPenDashDotDot};

TEST(CosmeticLine, TracingInsideABoxGivesExactlyTheWholeLinesPixelsThere) {
  const Rect boxes[] = {{0, 0, 40, 30}, {-7, 3, 9, 4}, {100, -50, 101, 70}, {-20, -20, -19, -19}};
  std::mt19937 random(18);
  int starts = 0, ends = 0, crosses = 0, misses = 0;
  for (const Rect& box : boxes) {
    std::uniform_int_distribution<int32_t> x(box.left - 300, box.right + 300), y(box.top - 300, box.bottom + 300);
    std::uniform_int_distribution<int32_t> xIn(box.left, box.right - 1), yIn(box.top, box.bottom - 1);
    auto inside = [&] { return Point{xIn(random), yIn(random)}; };
    auto anywhere = [&] { return Point{x(random), y(random)}; };
    for (int i = 0; i < 4000; ++i) {
      // Starts inside, ends inside, both ends anywhere, both inside.
      const int kind = i % 4;
      const Point from = kind == 0 || kind == 3 ? inside() : anywhere();
      const Point to = kind == 1 || kind == 3 ? inside() : anywhere();
      const int32_t style = kEveryStyle[i / 4 % 5];
      std::string wholeProbe, insideProbe;
      const Plotted whole = WholeTraceInside(from, to, box, style, &wholeProbe);
      const Plotted inside = TracedInside(from, to, box, style, &insideProbe);
      ASSERT_EQ(inside.pixels, whole.pixels) << from.x << "," << from.y << " " << to.x << "," << to.y;
      ASSERT_EQ(inside.pattern, whole.pattern);
      ASSERT_EQ(insideProbe, wholeProbe);
      const bool startsIn = box.Contains(from), endsIn = box.Contains(to);
      starts += startsIn && !endsIn;
      ends += endsIn && !startsIn;
      crosses += !startsIn && !endsIn && !whole.pixels.empty();
      misses += !startsIn && !endsIn && whole.pixels.empty();
    }
  }
  // Every case came up often.
  EXPECT_GT(starts, 100);
  EXPECT_GT(ends, 100);
  EXPECT_GT(crosses, 100);
  EXPECT_GT(misses, 100);
}

TEST(CosmeticLine, TracingInsideABoxKeepsTheLinesOwnTiesAndEnds) {
  struct Case {
    Point from, to;
    Rect box;
  };
  const Case cases[] = {
      {{0, 0}, {10, 3}, {0, 0, 10, 4}},      // ties toward the start
      {{10, 3}, {0, 0}, {0, 0, 11, 4}},      // the same line backwards
      {{0, 0}, {10, 5}, {3, 1, 8, 4}},       // every other step a half
      {{5, 5}, {5, -20}, {0, 0, 10, 10}},    // leaves through the top
      {{-3, 9}, {9, -3}, {0, 0, 10, 10}},    // a diagonal through two corners
      {{0, 0}, {8, 0}, {8, 0, 9, 1}},        // the end pixel alone is in the box: nothing
      {{4, 4}, {4, 4}, {0, 0, 10, 10}},      // no step at all
  };
  for (const Case& c : cases) {
    for (const int32_t style : kEveryStyle) {
      std::string wholeProbe, insideProbe;
      const Plotted whole = WholeTraceInside(c.from, c.to, c.box, style, &wholeProbe);
      const Plotted inside = TracedInside(c.from, c.to, c.box, style, &insideProbe);
      EXPECT_EQ(inside.pixels, whole.pixels) << c.from.x << "," << c.from.y << " style " << style;
      EXPECT_EQ(inside.pattern, whole.pattern);
      EXPECT_EQ(insideProbe, wholeProbe);
    }
  }
}

TEST(CosmeticLine, TracingInsideSeveralBoxesPlotsEachPixelOfTheWholeLineInThemOnceAndInOrder) {
  // Overlapping, touching and apart.
  const Rect boxes[] = {{0, 0, 30, 30}, {20, 20, 50, 40}, {50, 0, 60, 10}, {-40, 35, -10, 60}, {25, 5, 28, 80}};
  auto inAny = [&](Point p) { return std::any_of(std::begin(boxes), std::end(boxes), [p](const Rect& b) { return b.Contains(p); }); };
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> coordinate(-400, 400);
  std::vector<kv::LineSteps> runs;
  for (int i = 0; i < 4000; ++i) {
    const Point from{coordinate(random), coordinate(random)}, to{coordinate(random), coordinate(random)};
    const int32_t style = kEveryStyle[i % 5];
    Plotted whole, inside;
    std::string wholeProbe, insideProbe;
    kv::DashCursor wholeDash(kv::DashRuns(style)), insideDash(kv::DashRuns(style));
    kv::TraceCosmeticLine(from, to, wholeDash, [&](int32_t x, int32_t y, bool on) {
      if (!inAny({x, y})) return;
      whole.pixels.push_back({x, y});
      whole.pattern += on ? '#' : '.';
    });
    const kv::CosmeticLine line(from, to);
    line.StepsInside(boxes, runs);
    line.Trace(runs, insideDash, [&](int32_t x, int32_t y, bool on) {
      inside.pixels.push_back({x, y});
      inside.pattern += on ? '#' : '.';
    });
    for (int k = 0; k < 30; ++k) wholeProbe += wholeDash.Step() ? '#' : '.', insideProbe += insideDash.Step() ? '#' : '.';
    ASSERT_EQ(inside.pixels, whole.pixels) << from.x << "," << from.y << " " << to.x << "," << to.y;
    ASSERT_EQ(inside.pattern, whole.pattern);
    ASSERT_EQ(insideProbe, wholeProbe);
  }
}

// The line's pixel at step i from its definition: the major coordinate
// moves by one per step, the minor one is i * minor / major rounded to the
// nearest, halves toward the start; the pattern is at step i modulo its length.
struct Defined {
  std::vector<Point> pixels;
  std::string pattern;
};

Defined DefinedInside(Point from, Point to, const Rect& box, int32_t style) {
  const __int128 dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const __int128 ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const bool xMajor = ax >= ay;
  const __int128 major = xMajor ? ax : ay, minor = xMajor ? ay : ax;
  const int sAlong = (xMajor ? dx : dy) < 0 ? -1 : 1, sAcross = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::span<const uint8_t> runs = kv::DashRuns(style);
  std::string period;
  for (size_t r = 0; r < runs.size(); ++r) period += std::string(runs[r], r % 2 == 0 ? '#' : '.');
  Defined out;
  // Walk the box's extent along the major axis only.
  const int64_t boxFrom = xMajor ? box.left : box.top, boxTo = xMajor ? box.right : box.bottom;
  for (int64_t a = boxFrom; a < boxTo; ++a) {
    const __int128 i = (a - int64_t{xMajor ? from.x : from.y}) * sAlong;
    if (i < 0 || i >= major) continue;
    const __int128 product = i * minor;
    __int128 moves = product / major;
    if (2 * (product % major) > major) ++moves;
    const int64_t across = int64_t{xMajor ? from.y : from.x} + static_cast<int64_t>(moves) * sAcross;
    const Point p = xMajor ? Point{static_cast<int32_t>(a), static_cast<int32_t>(across)}
                           : Point{static_cast<int32_t>(across), static_cast<int32_t>(a)};
    if (!box.Contains(p)) continue;
    out.pixels.push_back(p);
    out.pattern += period.empty() ? '#' : period[static_cast<size_t>(i % static_cast<__int128>(period.size()))];
  }
  if (sAlong < 0) {
    std::reverse(out.pixels.begin(), out.pixels.end());
    std::reverse(out.pattern.begin(), out.pattern.end());
  }
  return out;
}

TEST(CosmeticLine, LinesWithFarOffEndsShowTheirDefinedPixelsInsideTheBox) {
  constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
  const Rect box{0, 0, 160, 120};
  const std::pair<Point, Point> lines[] = {
      {{kMin, 50}, {kMax, 50}},              // across the whole range
      {{80, kMax}, {80, kMin}},              // upwards from far below
      {{kMin, kMin}, {kMax, kMax}},          // the diagonal through the origin
      {{kMin, kMin + 200}, {kMax, kMax - 200}},
      {{20, 30}, {kMax, kMax - 7}},          // starts inside
      {{kMin, -1000}, {100, 60}},            // ends inside
      {{kMax, 1}, {kMin, 100}},              // shallow, right to left
      {{-5, kMin}, {150, kMax}},             // steep
      {{kMin + 1, 1000000}, {1000000, kMin + 1}},  // passes far from the box
      {{-2000000000, -999999999}, {2000000000, 1000000000}},  // halves at every other step
  };
  for (const auto& [from, to] : lines) {
    for (const int32_t style : kEveryStyle) {
      const Defined defined = DefinedInside(from, to, box, style);
      std::string probe;
      const Plotted traced = TracedInside(from, to, box, style, &probe);
      EXPECT_EQ(traced.pixels, defined.pixels) << from.x << "," << from.y << " " << to.x << "," << to.y;
      EXPECT_EQ(traced.pattern, defined.pattern) << from.x << "," << from.y << " style " << style;
    }
  }
}

TEST(DashCursor, SkippingMatchesSteppingOneByOne) {
  for (const int32_t style : kEveryStyle) {
    for (const uint64_t pixels : {uint64_t{0}, uint64_t{1}, uint64_t{23}, uint64_t{24}, uint64_t{4294967295u},
                                  uint64_t{1} << 40}) {
      kv::DashCursor skipped(kv::DashRuns(style)), stepped(kv::DashRuns(style));
      skipped.Skip(pixels);
      for (uint64_t i = 0; i < pixels % 72; ++i) stepped.Step();  // 72: a whole number of every pattern
      std::string a, b;
      for (int i = 0; i < 30; ++i) a += skipped.Step() ? '#' : '.', b += stepped.Step() ? '#' : '.';
      EXPECT_EQ(a, b) << "style " << style << " pixels " << pixels;
    }
  }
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
