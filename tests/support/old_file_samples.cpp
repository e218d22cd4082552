#include "support/old_file_samples.h"

#include "support/element_fixture.h"

namespace kvtest {

OldSheetImage OldSampleSheet() {
  OldSheetImage image;
  image.records = {OldRectangleRecord({.x1 = kOldSampleRectangleLeft, .y1 = kOldSampleRectangleTop,
                                       .x2 = kOldSampleRectangleRight, .y2 = kOldSampleRectangleBottom,
                                       .lineType = 255}),
                   OldLineRecord({.x1 = kOldSampleRectangleLeft, .y1 = kOldSampleLineY, .x2 = kOldSampleRectangleRight,
                                  .y2 = kOldSampleLineY})};
  return image;
}

OldLibraryImage OldSampleLibrary() {
  OldPool pool;
  OldLibraryImage image;
  image.names = {{pool.Add(kOldLampName), 0}};
  image.pool = pool.bytes();
  image.graphics = {OldRectangleRecord(
      {.x1 = -kOldLampHalfSide, .y1 = -kOldLampHalfSide, .x2 = kOldLampHalfSide, .y2 = kOldLampHalfSide, .lineType = 255})};
  OldLibrarySymbol lamp;
  lamp.values = {-kOldLampHalfSide, -kOldLampHalfSide, kOldLampHalfSide, kOldLampHalfSide, 0, 0};
  lamp.graphicsLength = static_cast<int32_t>(image.graphics[0].size());
  image.symbols = {lamp};
  return image;
}

OldProjectImage OldSampleProject() { return OldProjectImage{.entries = {"A.SCH", "B.SCH"}}; }

SheetImage SheetPlacingTheOldLamp(int32_t x, int32_t y) {
  SheetImage image;
  image.olePart = false;
  image.elements = {SymbolRecord({.x = x, .y = y, .name = kOldLampName})};
  return image;
}

}  // namespace kvtest
