// The cells of a ruler in pixels from its divisions, the view's origin and
// its zoom.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tabrix/core/ruler_divisions.h"
#include "tabrix/ruler_header.h"

namespace {

using kv::tabrix::RulerCell;
using kv::tabrix::RulerCells;
using kv::tabrix::RulerDivisions;

struct Span {
  int32_t from, to, index;
  bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Span& s) {
  return os << "[" << s.from << "," << s.to << ")#" << s.index;
}

RulerDivisions Ruler(int32_t orientation, std::vector<int32_t> positions, int32_t sheetEnd, int32_t scroll,
                     int32_t divisor) {
  const auto header = kvtest::RulerHeader(6000, 4000, static_cast<int32_t>(positions.size()),
                                          static_cast<int32_t>(positions.size()));
  std::vector<std::string> names(positions.size(), "1");
  std::vector<const char*> labels;
  for (const auto& n : names) labels.push_back(n.c_str());
  RulerDivisions ruler;
  ruler.SetDivisions(orientation, header.data(), labels.data(), positions.data());
  std::memcpy(ruler.Header.data() + (orientation == 1 ? 12 : 16), &sheetEnd, 4);
  (orientation == 1 ? ruler.ScrollX : ruler.ScrollY) = scroll;
  ruler.Divisor = divisor;
  return ruler;
}

// Horizontal cells as spans along the ruler, each checked to fill its height.
std::vector<Span> Along(const RulerDivisions& ruler, int32_t width, int32_t height) {
  std::vector<Span> spans;
  for (const RulerCell& c : RulerCells(ruler, width, height)) {
    if (ruler.Orientation == 1) {
      EXPECT_EQ(c.top, 0);
      EXPECT_EQ(c.bottom, height);
      spans.push_back({c.left, c.right, c.index});
    } else {
      EXPECT_EQ(c.left, 0);
      EXPECT_EQ(c.right, width);
      spans.push_back({c.top, c.bottom, c.index});
    }
  }
  return spans;
}

struct CellCase {
  const char* name;
  int32_t orientation;
  std::vector<int32_t> positions;
  int32_t scroll;
  int32_t divisor;
  std::vector<Span> expected;
};

TEST(RulerCells, CellsRunBetweenTheMidpointsAndTheLastEndsAtTheSheetsEdge) {
  const std::vector<CellCase> cases = {
      {"unscrolled", 1, {1000, 3000, 5000}, 0, 10, {{20, 220, 0}, {220, 420, 1}, {420, 620, 2}}},
      {"scrolled by 1000", 1, {1000, 3000, 5000}, 1000, 10, {{20, 120, 0}, {120, 320, 1}, {320, 520, 2}}},
      {"first cell scrolled to nothing", 1, {1000, 3000}, 2000, 10, {{20, 420, 1}}},
      {"first cell scrolled inside out", 1, {1000, 3000, 5000}, 3000, 10, {{-80, 120, 1}, {120, 320, 2}}},
      {"divisor 0 counts as 1", 1, {1000, 3000}, 0, 0, {{20, 2020, 0}, {2020, 6020, 1}}},
      {"positions out of order", 1, {3000, 1000}, 0, 10, {{20, 420, 0}, {420, 620, 1}}},
      {"vertical, not shifted", 2, {500, 1500}, 0, 10, {{0, 100, 0}, {100, 600, 1}}},
      {"vertical scrolled", 2, {500, 1500}, 500, 10, {{0, 50, 0}, {50, 550, 1}}},
  };
  for (const CellCase& c : cases) {
    const RulerDivisions ruler = Ruler(c.orientation, c.positions, 6000, c.scroll, c.divisor);
    EXPECT_EQ(Along(ruler, c.orientation == 1 ? 800 : 15, c.orientation == 1 ? 20 : 600), c.expected) << c.name;
  }
}

TEST(RulerCells, NothingIsDrawnWithoutThicknessCountOrOrientation) {
  RulerDivisions horizontal = Ruler(1, {1000, 3000}, 6000, 0, 10);
  EXPECT_TRUE(RulerCells(horizontal, 800, 0).empty());
  RulerDivisions vertical = Ruler(2, {1000, 3000}, 6000, 0, 10);
  EXPECT_TRUE(RulerCells(vertical, 0, 600).empty());
  RulerDivisions none = Ruler(1, {}, 6000, 0, 10);
  EXPECT_TRUE(RulerCells(none, 800, 20).empty());
  RulerDivisions other = Ruler(1, {1000, 3000}, 6000, 0, 10);
  other.Orientation = 3;
  EXPECT_TRUE(RulerCells(other, 800, 20).empty());
  EXPECT_TRUE(RulerCells(RulerDivisions{}, 800, 20).empty()) << "a new ruler has no orientation";
}

TEST(RulerCells, TheCountComesFromTheHeadersColumnsOrRowsAndIsKeptToTheTable) {
  struct Case {
    int32_t orientation, columns, rows, expected;
  };
  std::vector<int32_t> positions(150);
  std::vector<const char*> labels(150, "x");
  for (int i = 0; i < 150; ++i) positions[i] = i * 10;
  for (const Case& c : std::vector<Case>{{1, 12, 7, 12}, {2, 12, 7, 7}, {1, 150, 7, 99}, {2, 3, 100, 99},
                                         {1, -5, 7, 0}, {2, 3, INT32_MIN, 0}, {3, 12, 7, 7}}) {
    const auto header = kvtest::RulerHeader(6000, 4000, c.columns, c.rows);
    RulerDivisions ruler;
    ruler.SetDivisions(c.orientation, header.data(), labels.data(), positions.data());
    EXPECT_EQ(ruler.Count, c.expected) << c.orientation << " " << c.columns << " " << c.rows;
    EXPECT_EQ(ruler.Orientation, c.orientation);
    EXPECT_EQ(ruler.SheetWidth(), 6000);
    EXPECT_EQ(ruler.SheetHeight(), 4000);
  }
}

TEST(RulerCells, DivisionsAreCopiedAndANullLabelIsEmpty) {
  const auto header = kvtest::RulerHeader(6000, 4000, 2, 0);
  std::string first = "A";
  const char* labels[] = {first.c_str(), nullptr};
  const int32_t positions[] = {100, 200};
  RulerDivisions ruler;
  ruler.SetDivisions(1, header.data(), labels, positions);
  first = std::string("Z");
  EXPECT_EQ(ruler.Labels[0], "A");
  EXPECT_EQ(ruler.Labels[1], "");
  EXPECT_EQ(ruler.Positions[1], 200);
}

TEST(RulerCells, ExtremePositionsAndScrollDoNotOverflow) {
  RulerDivisions ruler = Ruler(1, {INT32_MIN, INT32_MAX, INT32_MIN}, INT32_MAX, INT32_MIN, 1);
  std::vector<RulerCell> cells = RulerCells(ruler, 800, 20);
  ASSERT_FALSE(cells.empty());
  for (const RulerCell& c : cells) EXPECT_LE(c.left, c.right);
  EXPECT_EQ(cells.back().right, INT32_MAX) << "pixels beyond the range are held at its end";
  ruler.Divisor = -1;
  ruler.ScrollX = INT32_MAX;
  for (const RulerCell& c : RulerCells(ruler, 800, 20)) EXPECT_LE(c.left, c.right);
}

}  // namespace
