// The order in which a dashed one-pixel pen runs round an ellipse or a
// rounded rectangle: the runs of outline pixels handed out for a part of the
// shape are those the whole outline, sorted by angle, puts there, each with
// its place in that order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/gdi/round_shape.h"
#include "support/outline_by_angle.h"

namespace {

using kv::PennedRoundShape;
using kv::Rect;

using kvtest::NumberedPixel;
using kvtest::OutlineByAngle;
using kvtest::PixelsInside;

std::vector<NumberedPixel> Traced(const PennedRoundShape& shape, const Rect& within) {
  std::vector<NumberedPixel> out;
  for (const kv::OutlineRun& run : shape.OutlineRunsInOrder(within)) {
    for (int64_t i = 0; i < run.count; ++i) out.push_back({run.x + i * run.step, run.y, run.index + i});
  }
  return out;
}

// The first place where two numberings differ, or nothing.
std::string Difference(const std::vector<NumberedPixel>& traced, const std::vector<NumberedPixel>& expected) {
  for (size_t i = 0; i < std::max(traced.size(), expected.size()); ++i) {
    if (i >= traced.size()) return "missing pixel " + std::to_string(i);
    if (i >= expected.size()) return "extra pixel " + std::to_string(i);
    const NumberedPixel& t = traced[i];
    const NumberedPixel& e = expected[i];
    if (t != e) {
      return "pixel " + std::to_string(i) + ": " + std::to_string(t.x) + "," + std::to_string(t.y) + " #" +
             std::to_string(t.index) + " instead of " + std::to_string(e.x) + "," + std::to_string(e.y) + " #" +
             std::to_string(e.index);
    }
  }
  return {};
}

// Windows on a box: the whole box, each quarter, bands across each axis,
// each corner, small squares on the axes and at the centre.
std::vector<Rect> WindowsOn(const Rect& box) {
  const int32_t l = box.left, t = box.top, r = box.right, b = box.bottom;
  const int32_t mx = static_cast<int32_t>((int64_t{l} + r) / 2), my = static_cast<int32_t>((int64_t{t} + b) / 2);
  const int32_t qx = static_cast<int32_t>(std::max<int64_t>(1, box.Width() / 4));
  const int32_t qy = static_cast<int32_t>(std::max<int64_t>(1, box.Height() / 4));
  return {
      box,
      {mx, t, r, my},                          // upper right
      {l, t, mx, my},                          // upper left
      {l, my, mx, b},                          // lower left
      {mx, my, r, b},                          // lower right
      {l, my - 1, r, my + 2},                  // across the horizontal axis
      {mx - 1, t, mx + 2, b},                  // across the vertical axis
      {mx - qx, t - 1, mx + qx, t + qy},       // over the top, across the axis
      {r - qx, my - qy, r + 1, my + qy},       // over the right side, across the axis
      {l - 1, t - 1, l + qx, t + qy},          // the corners
      {r - qx, t - 1, r + 1, t + qy},
      {l - 1, b - qy, l + qx, b + 1},
      {r - qx, b - qy, r + 1, b + 1},
      {mx - 2, my - 2, mx + 3, my + 3},        // the centre
      {l + qx, t + qy / 2, r - qx, b - qy / 2},  // a band across the middle of both axes
  };
}

void ExpectOrderInWindows(const PennedRoundShape& shape, const Rect& box, const std::vector<Rect>& windows,
                          const std::string& name) {
  const std::vector<NumberedPixel> all = OutlineByAngle(shape, box);
  ASSERT_EQ(Difference(Traced(shape, box), all), "") << name << " whole";
  for (const Rect& w : windows) {
    ASSERT_EQ(Difference(Traced(shape, w), PixelsInside(all, w)), "")
        << name << " in " << w.left << "," << w.top << " to " << w.right << "," << w.bottom;
  }
}

TEST(RoundShapeOutline, EllipsesOfEverySizeRunInTheOrderOfTheirAngles) {
  for (int32_t w = 1; w <= 64; ++w) {
    for (int32_t h = 1; h <= 64; ++h) {
      const Rect box{-7, 5, -7 + w, 5 + h};
      ExpectOrderInWindows(PennedRoundShape::Ellipse(box, 1), box, WindowsOn(box),
                           "ellipse " + std::to_string(w) + " x " + std::to_string(h));
    }
  }
}

TEST(RoundShapeOutline, RoundedRectanglesOfEverySizeRunInTheOrderOfTheirAngles) {
  const int32_t sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 23, 24, 31, 40};
  for (const int32_t w : sizes) {
    for (const int32_t h : sizes) {
      for (const int32_t cw : {0, 1, 3, w / 2, w - 1, 2 * w}) {
        for (const int32_t ch : {0, 2, 3, h / 3, h}) {
          const Rect box{3, -11, 3 + w, -11 + h};
          ExpectOrderInWindows(PennedRoundShape::RoundRect(box, {cw, ch}, 1), box, WindowsOn(box),
                               "round rect " + std::to_string(w) + " x " + std::to_string(h) + " corner " +
                                   std::to_string(cw) + " x " + std::to_string(ch));
        }
      }
    }
  }
}

TEST(RoundShapeOutline, LargeShapesRunInTheOrderOfTheirAnglesWhereverTheWindowIs) {
  struct Case {
    Rect box;
    kv::Size corner;  // 0 x 0: an ellipse
  };
  const Case cases[] = {
      {{-39850, -19850, 151, 20151}, {}},
      {{-100000, -100000, 100000, 100000}, {}},
      {{-99999, -50000, 100000, 50001}, {}},
      {{0, 0, 16385, 17000}, {}},
      {{5, -3, 200006, 1200}, {}},
      {{-1000, -70000, 1001, 70000}, {}},
      {{-60000, -40000, 60001, 40000}, {30001, 20000}},
      {{-1000, -1000, 151, 151}, {400, 300}},
      {{-90000, -70001, 90000, 70000}, {180000, 3}},
  };
  for (const Case& c : cases) {
    const PennedRoundShape shape = c.corner.cx == 0 ? PennedRoundShape::Ellipse(c.box, 1)
                                                    : PennedRoundShape::RoundRect(c.box, c.corner, 1);
    std::vector<Rect> windows;
    // Windows of a screen's size about the outline's points at each eighth
    // of a turn, and the axes' crossings.
    const double cx = (static_cast<double>(c.box.left) + c.box.right - 1) / 2;
    const double cy = (static_cast<double>(c.box.top) + c.box.bottom - 1) / 2;
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double angle = eighth * std::numbers::pi / 4;
      const auto x = static_cast<int32_t>(cx + (c.box.Width() / 2.0) * std::cos(angle));
      const auto y = static_cast<int32_t>(cy - (c.box.Height() / 2.0) * std::sin(angle));
      windows.push_back({x - 800, y - 600, x + 800, y + 600});
      windows.push_back({x - 3, y - 2, x + 4, y + 3});
    }
    const auto mx = static_cast<int32_t>(std::floor(cx)), my = static_cast<int32_t>(std::floor(cy));
    windows.push_back({mx - 1, c.box.top - 5, mx + 2, c.box.bottom + 5});
    windows.push_back({c.box.left - 5, my - 1, c.box.right + 5, my + 2});
    ExpectOrderInWindows(shape, c.box, windows, "box " + std::to_string(c.box.left) + "," + std::to_string(c.box.top));
  }
}

TEST(RoundShapeOutline, BeyondTheCountedRowsTheOutlineIsNumberedFromWhereItEntersTheWindow) {
  // Too many rows to count: the pixels in the window come in the same order,
  // numbered as if they were the whole outline.
  const int32_t height = static_cast<int32_t>(kv::kMaxCountedOutlineRows) + 2;
  const Rect box{-50000, -height / 2, 50001, height - height / 2};
  const PennedRoundShape shape = PennedRoundShape::Ellipse(box, 1);
  for (const Rect& w : {Rect{49000, -600, 50600, 600}, Rect{-1000, box.top - 3, 1000, box.top + 40},
                        Rect{-50100, -10, 50100, 10}}) {
    std::vector<NumberedPixel> expected = PixelsInside(OutlineByAngle(shape, box, w.top, w.bottom), w);
    for (size_t i = 0; i < expected.size(); ++i) expected[i].index = i;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Difference(Traced(shape, w), expected), "") << w.left << "," << w.top;
  }
}

}  // namespace
