/*
 * Builds pairs of sheets: one holds extreme numbers, its near twin the same scene in small ones.
 * For the far-off fixtures a bool `far` goes from Fixture through a record builder to Run::At,
 * which turns an anchor and a direction into long or short end points. The symbol pair carries the
 * difference in the instance name instead, so its sheets need the library from
 * FreezeSymbolLibrary. FreezeFixtures gathers these pairs and adds two of its own, for huge frame
 * margins and for a picture that creates many objects.
 */
#include "support/freeze_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "data/sheet/sheet_header.h"
#include "support/wmf_writer.h"

namespace kvtest {

namespace {

using kv::ElementPoint;
using kv::ElementSegment;

// The 4,000 held back keeps anchor plus reach inside int32: an anchor at 1500 moved by 2147479647
// ends at 2147481147, still below 2147483647.
constexpr int64_t kFarReach = std::numeric_limits<int32_t>::max() - 4000;  // anchors lie within 4,000 of 0
constexpr int64_t kNearReach = 40000;
// Colours keep red in the lowest byte and blue in the third.
constexpr uint32_t kRed = 0x0000C0, kBlue = 0xC00000, kGreen = 0x008000;

// A whole number of every dash pattern's runs, in pixels.
constexpr int64_t kDashPeriods = 24;

// A line through `anchor` in direction (dx, dy) (coprime, small), reaching
// back and forward as asked: far, or near for the twin. The near form
// reaches beyond +-32,000 along every moving axis, so that the window
// bounds clamp both forms alike, and starts a whole number of dash periods
// from where the far one does, so that its dashes fall alike.
struct Run {
  ElementPoint anchor;
  int32_t dx = 1, dy = 0;
  bool back = true, forward = true;

  ElementSegment At(bool far) const {
    // The faster axis limits the far form, so that neither coordinate overflows.
    const int64_t biggest = std::max(std::abs(dx), std::abs(dy));
    // The slower axis sets the near form, so that both axes get past 40,000. A zero component is
    // left out, as it never moves and would be a division by zero below. For (3, -2), farSteps is
    // 715826549 and nearSteps 20001, which moves y by 40002.
    const int64_t smallest = dx == 0 || dy == 0 ? biggest : std::min(std::abs(dx), std::abs(dy));
    const int64_t farSteps = kFarReach / biggest;
    const int64_t nearSteps = kNearReach / smallest + 1;
    // Taking whole multiples of 24 off farSteps keeps its remainder and stops at nearSteps or up
    // to 23 above it. For direction (1, 0), farSteps 2147479647 and nearSteps 40001 give k =
    // 40023; both step counts leave 15 when divided by 24.
    const int64_t k = far ? farSteps : farSteps - (farSteps - nearSteps) / kDashPeriods * kDashPeriods;
    // The products are formed in 64 bits and narrowed only once the anchor is added.
    auto step = [&](int64_t times) {
      return ElementPoint{static_cast<int32_t>(anchor.x + times * dx), static_cast<int32_t>(anchor.y + times * dy)};
    };
    // A direction switched off ends the segment exactly at the anchor, the same point in both
    // forms.
    return {back ? step(-k) : anchor, forward ? step(k) : anchor};
  }
};

// The fixture's records, built twice: far and near.
template <class Build>
FreezeFixture Fixture(std::string name, Build build) {
  FreezeFixture fixture{std::move(name), {}, {}};
  // Both calls must return the same records in the same order, differing only in how far they
  // reach; otherwise the sheets are no longer twins.
  fixture.sheet.elements = build(true);
  fixture.nearTwin.elements = build(false);
  return fixture;
}

Record Wire(uint8_t kind, const Run& run, uint8_t lineType, bool far) {
  // The device's stroker draws wide pens: the twin keeps them as they are.
  const ElementSegment s = run.At(far || lineType == kWideLine);
  return LineRecord({.kind = kind, .x1 = s.start.x, .y1 = s.start.y, .x2 = s.end.x, .y2 = s.end.y, .lineType = lineType},
                    {.pen = kRed});
}

// A run that gives no flags extends both ways from its anchor; `false, true` starts there and
// `true, false` ends there.
std::vector<Record> Wires(bool far) {
  return {
      Wire(kv::kElementWire, {{100, 100}, 1, 0}, kSolidLine, far),
      Wire(kv::kElementWire, {{800, 600}, 1, 1, false, true}, kDashLine, far),
      Wire(kv::kElementVWire, {{300, 900}, 2, 1, true, false}, kDotLine, far),
      Wire(kv::kElementLine, {{1200, 200}, -1, 3}, kDashDotLine, far),
      Wire(kv::kElementWire, {{50, 1100}, 3, -2, false, true}, kSolidLine, far),
      Wire(kv::kElementWire, {{700, 300}, 1, -1}, kWideLine, far),
      Wire(kv::kElementVWire, {{1500, 1000}, 0, 1}, kDashLine, far),
      Wire(kv::kElementLine, {{400, 400}, -2, -1, false, true}, kSolidLine, far),
      Wire(kv::kElementWire, {{1000, 50}, 1, 2, true, false}, kDotLine, far),
      // Far from the window all along, both forms.
      LineRecord({.x1 = std::numeric_limits<int32_t>::min() + 1, .y1 = 1000000, .x2 = 1000000,
                  .y2 = std::numeric_limits<int32_t>::min() + 1}),
  };
}

std::vector<Record> Cables(bool far) {
  std::vector<Record> cables;
  const Run runs[] = {{{200, 500}, 1, 0}, {{900, 100}, 1, 2, false, true}, {{1400, 700}, -3, 1}};
  const uint8_t types[] = {kSolidLine, kDashLine, kDotLine};
  for (size_t i = 0; i < 3; ++i) {
    const ElementSegment s = runs[i].At(far);
    // The label hangs on the anchor, not on an end point, so it stays at the same place in both
    // forms.
    cables.push_back(CableRecord({.kind = i == 2 ? kv::kElementFlaggedCable : kv::kElementCable, .x1 = s.start.x,
                                  .y1 = s.start.y, .x2 = s.end.x, .y2 = s.end.y,
                                  .labelX = runs[i].anchor.x, .labelY = runs[i].anchor.y - 60,
                                  .font = Font(20), .lineType = types[i], .flags = 1, .label = "W" + std::to_string(i)},
                                 {.pen = kBlue}));
  }
  return cables;
}

std::vector<Record> Walls(bool far) {
  std::vector<Record> walls;
  for (int32_t k = 0; k < 10; ++k) {
    const ElementPoint a{100 + 140 * k, 150 + 90 * k};
    const ElementPoint b{a.x, a.y + 40};
    const int32_t dx = k % 2 == 0 ? 1 : -1, dy = k % 3 == 0 ? 2 : 1;
    // Both sides use one direction and so the same step count, which leaves their far ends 40
    // apart in y, just like their starts.
    const ElementSegment side0 = Run{a, dx, dy, false, true}.At(far);
    const ElementSegment side1 = Run{b, dx, dy, false, true}.At(far);
    const ElementSegment across = Run{{a.x + 20, a.y + 20}, 3, -1}.At(far);
    WallFields wall{.lineType = static_cast<uint8_t>(k % 4), .filled = true};
    wall.edges[0] = {side0, true};
    wall.edges[1] = {side1, true};
    wall.edges[2] = {{a, b}, true};
    wall.edges[3] = {{side0.end, side1.end}, true};
    // The crossing edge is enabled on even walls only; edge 5 keeps its defaults and is disabled
    // on all of them.
    wall.edges[4] = {across, k % 2 == 0};
    walls.push_back(WallRecord(wall, {.pen = kGreen, .fill = 0x808080}));
  }
  return walls;
}

std::vector<Record> Dimensions(bool far) {
  std::vector<Record> dimensions;
  for (int32_t k = 0; k < 5; ++k) {
    const ElementPoint a{200 + 250 * k, 300 + 150 * k};
    const ElementSegment main = Run{a, 1, 0}.At(far);
    // Both extension lines run backwards only, so they end on the main line, at `a` and 200 to its
    // right.
    const ElementSegment left = Run{a, 0, 1, true, false}.At(far);
    const ElementSegment right = Run{{a.x + 200, a.y}, 1, 1, true, false}.At(far);
    const ElementPoint t3{a.x + 200, a.y};
    // T2 lies two steps along this run and T5 one step along the next, which makes both triangles
    // flat. With k = 0, T0 is (200, 300) and T2 is (204, 302).
    const ElementSegment arrow = Run{a, 2, 1, false, true}.At(far);
    const ElementSegment back = Run{t3, 1, -2, false, true}.At(far);
    DimensionFields d{.x1 = main.start.x, .y1 = main.start.y, .x2 = main.end.x, .y2 = main.end.y};
    d.extensionX = {left.start.x, left.end.x, right.start.x, right.end.x};
    d.extensionY = {left.start.y, left.end.y, right.start.y, right.end.y};
    // Terminator type 1, the triangles T0-T1-T2 and T3-T4-T5: each far
    // corner lies on the run through the other two.
    d.terminatorX = {a.x, arrow.end.x, a.x + 4, t3.x, back.end.x, t3.x + 1};
    d.terminatorY = {a.y, arrow.end.y, a.y + 2, t3.y, back.end.y, t3.y - 2};
    d.textX = a.x + 50;
    d.textY = a.y - 40;
    d.font = Font(20);
    d.flags = 1;
    d.lineType = static_cast<uint8_t>(k % 4);
    d.text = "200";
    dimensions.push_back(DimensionRecord(d, {.pen = kBlue}));
  }
  return dimensions;
}

std::vector<Record> HatchSegments(bool far) {
  PolygonFields hatched{.corners = {{200, 200}, {1400, 250}, {800, 1000}}, .style = 45, .lineType = kSolidLine,
                        .hatchLineType = kDashLine};
  for (int32_t k = 0; k < 10; ++k) {
    // Hatches slope down and up in turn, each through its own anchor and out both ways.
    hatched.hatches.push_back(Run{{300 + 100 * k, 300 + 50 * k}, 1, k % 2 == 0 ? 1 : -1}.At(far));
  }
  // Corners far off, which the window bounds clamp, around one inside.
  PolygonFields outline{.corners = {{800, 600}}, .style = 25, .lineType = kDotLine};
  // Only the forward end of each run becomes a corner; the anchor just fixes where it points from.
  for (const Run& run : {Run{{100, 1100}, -1, 1, false, true}, Run{{1500, 100}, 1, -1, false, true},
                         Run{{1500, 1100}, 2, 1, false, true}}) {
    outline.corners.push_back(run.At(far).end);
  }
  return {PolygonRecord(hatched, {.pen = kBlue, .fill = kRed}), PolygonRecord(outline, {.pen = kGreen, .fill = 0xE0E0E0})};
}

std::vector<Record> SymbolLines(bool far) {
  // Position, pen and flags are equal in both forms. The name alone selects the long or short
  // lines, so it must match a symbol in FreezeSymbolLibrary.
  const char* name = far ? "FAR" : "NEAR";
  return {SymbolRecord({.x = 300, .y = 300, .name = name}, {.pen = kBlue}),
          SymbolRecord({.x = 1100, .y = 800, .name = name, .flags = 1}, {.pen = kRed})};
}

// The graphics of the symbol placed at its origin, far or near.
std::vector<Record> SymbolGraphics(bool far) {
  std::vector<Record> graphics;
  const Run runs[] = {{{0, 0}, 1, 0}, {{0, 0}, 1, 1, false, true}, {{50, 0}, 0, 1}, {{0, 100}, -2, 3}};
  const uint8_t types[] = {kSolidLine, kDashLine, kDotLine, kSolidLine};
  for (size_t i = 0; i < 4; ++i) {
    const ElementSegment s = runs[i].At(far);
    graphics.push_back(LineRecord({.x1 = s.start.x, .y1 = s.start.y, .x2 = s.end.x, .y2 = s.end.y, .lineType = types[i]}));
  }
  return graphics;
}

// Margins that make the reference frame this wide and high.
SheetHeaderFields FrameOfSize(int64_t width, int64_t height) {
  // The right and bottom margins keep their defaults, and the left and top ones are solved from
  // the size wanted, turning negative when it exceeds the space left. For a size of 2147483646 the
  // result fits int32 as long as the sheet size less the default margin is at least -2.
  SheetHeaderFields header;
  header.frameSides = kv::kFrameAllSides;
  header.leftMargin = static_cast<int32_t>(header.width - header.rightMargin - width);
  header.topMargin = static_cast<int32_t>(header.height - header.bottomMargin - height);
  return header;
}

}  // namespace

std::vector<uint8_t> PictureCreatingObjects(int32_t objects) {
  WmfWriter picture(true, {0, 0, 1000, 1000}, 65535);
  // The first brush red, the others shades of grey.
  for (int32_t i = 0; i < objects; ++i) picture.createBrush(0, i == 0 ? 0x0000FF : static_cast<uint32_t>(i) % 256 * 0x010101u);
  // No brush is deleted, so object 0 is still the red one and the rectangle looks the same for any
  // count. At least one object is needed, or there is nothing to select.
  picture.selectObject(0).rectangle(250, 250, 750, 750).eof();
  return picture.bytes();
}

LibraryImage FreezeSymbolLibrary() {
  LibraryImage library;
  library.symbols.push_back({.name = "FAR", .graphics = SymbolGraphics(true)});
  library.symbols.push_back({.name = "NEAR", .graphics = SymbolGraphics(false)});
  // The group lists the symbols by name, so these strings have to follow the ones above.
  library.groups = {{.names = {"FAR", "NEAR"}}};
  return library;
}

std::vector<FreezeFixture> FreezeFixtures() {
  std::vector<FreezeFixture> fixtures;
  fixtures.push_back(Fixture("far_off_wires", Wires));
  fixtures.push_back(Fixture("far_off_cables", Cables));
  fixtures.push_back(Fixture("far_off_walls", Walls));
  fixtures.push_back(Fixture("far_off_dimensions", Dimensions));
  fixtures.push_back(Fixture("far_off_hatch_segments", HatchSegments));
  fixtures.push_back(Fixture("far_off_symbol_lines", SymbolLines));

  FreezeFixture margins{"huge_view_margins", {}, {}};
  // Only the headers differ in this pair; the loop below puts the same short wire on both sheets.
  margins.sheet.header = FrameOfSize(std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max() - 1);
  margins.nearTwin.header = FrameOfSize(kNearReach, kNearReach);
  for (SheetImage* sheet : {&margins.sheet, &margins.nearTwin}) {
    sheet->elements = {LineRecord({.kind = kv::kElementWire, .x1 = 300, .y1 = 400, .x2 = 900, .y2 = 400}, {.pen = kRed})};
  }
  fixtures.push_back(std::move(margins));

  FreezeFixture picture{kCreatedObjectsFixture, {}, {}};
  picture.sheet.elements = {MetafileRecord({.left = 200, .top = 100, .right = 1200, .bottom = 1100,
                                            .picture = PictureCreatingObjects(kCreatedObjects)})};
  // The twin has the same placement and drawing but creates just the one brush that is used.
  picture.nearTwin.elements = {MetafileRecord({.left = 200, .top = 100, .right = 1200, .bottom = 1100,
                                               .picture = PictureCreatingObjects(1)})};
  fixtures.push_back(std::move(picture));

  // Runs after the last fixture is added, so that it reaches both sheets of every pair.
  for (FreezeFixture& fixture : fixtures) fixture.sheet.olePart = fixture.nearTwin.olePart = false;
  return fixtures;
}

}  // namespace kvtest
