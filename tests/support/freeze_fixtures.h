#pragma once
// The sheets whose drawing once froze the viewer, each named after its
// fault: lines whose ends lie near the ends of the int32 range at zoom 1
// (wires, cables, walls, dimensions, hatch segments, symbol lines), a
// reference frame of huge margins, and a picture that creates 300,000
// objects.
//
// Each comes with a near twin: the same lines pulled in along themselves
// (their ends on the lines' own lattice points) to some 40,000 pixels from
// the window, the picture without its extra objects. Drawn at zoom 1 with
// the origin at (0, 0) into a window of up to 1,600 pixels, sheet and twin
// must show the same pixels; the twin's lines are short enough to be traced
// whole. Wide-pen lines, which the device's own stroker draws, are the same
// in both.

#include <string>
#include <vector>

#include "support/library_fixture.h"
#include "support/sheet_fixture.h"

namespace kvtest {

struct FreezeFixture {
  std::string name;
  SheetImage sheet;
  SheetImage nearTwin;
};

// The line types the sheets use: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 a
// wide solid pen (as the sample configuration has them).
constexpr uint8_t kSolidLine = 0, kDashLine = 1, kDotLine = 2, kDashDotLine = 3, kWideLine = 4;

std::vector<FreezeFixture> FreezeFixtures();

// The one among them whose sheet holds the picture of 300,000 created objects.
inline constexpr const char* kCreatedObjectsFixture = "picture_with_300000_created_objects";
constexpr int32_t kCreatedObjects = 300000;

// The symbols "FAR" and "NEAR" that the symbol-line sheet and its twin place.
LibraryImage FreezeSymbolLibrary();

// A Windows metafile that creates `objects` brushes into a table of 65,535
// entries, then fills a rectangle over the middle of its frame with the
// first of them.
std::vector<uint8_t> PictureCreatingObjects(int32_t objects);

}  // namespace kvtest
