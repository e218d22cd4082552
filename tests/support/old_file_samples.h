#pragma once
// One small file of the old version 2 of each kind, and a current sheet that
// places the old library's symbol: for the tests that run the tools on old
// files.

#include <cstdint>

#include "support/old_library_fixture.h"
#include "support/old_project_fixture.h"
#include "support/old_sheet_fixture.h"
#include "support/sheet_fixture.h"

namespace kvtest {

// The old sheet's filled rectangle, in the old coordinates: the converted
// sheet holds it 400 further right and down.
constexpr int32_t kOldSampleRectangleLeft = 1000, kOldSampleRectangleRight = 9000;
constexpr int32_t kOldSampleRectangleTop = 1000, kOldSampleRectangleBottom = 9000;
constexpr int32_t kOldSampleLineY = 10000;
// What the conversion adds to every old coordinate.
constexpr int32_t kOldSheetShift = 400;

// A version-2 sheet: that filled rectangle and a line below it as wide.
OldSheetImage OldSampleSheet();

// The old library's one symbol, a filled square of 2 x kOldLampHalfSide
// around its origin.
inline constexpr const char* kOldLampName = "LAMP";
constexpr int32_t kOldLampHalfSide = 500;
OldLibraryImage OldSampleLibrary();

// A version-2 project of two sheets, "A.SCH" and "B.SCH".
OldProjectImage OldSampleProject();

// A current sheet with the old library's symbol placed at (x, y).
SheetImage SheetPlacingTheOldLamp(int32_t x, int32_t y);

}  // namespace kvtest
