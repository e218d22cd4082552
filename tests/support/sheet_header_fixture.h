#pragma once
// Sheet header images built in code: the 12,220-byte header of the current
// version and the 6,588-byte header of the previous version, each with the
// fields at their stored offsets.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

// The fields of a header; the defaults are those of a new sheet except the
// frame sides (0). The frame-label font is 60 raw bytes.
struct SheetHeaderFields {
  uint8_t sizeCode = 0, labelStyle = 0, frameSides = 0;
  int32_t originX = 0, originY = 0;
  int32_t width = 29500, height = 21000;
  int32_t columnInsetLeft = 0, rowInsetTop = 0, columnInsetRight = 0, rowInsetBottom = 0;
  int32_t drawableWidth = 29300, drawableHeight = 20800;
  int32_t topMargin = 100, bottomMargin = 100, leftMargin = 100, rightMargin = 100;
  int32_t gridStep = 100;
  int32_t unitFactor = 1, decimalsIndex = 1;
  int32_t columns = 10, rows = 10;
  int32_t spare84 = 0, spare88 = 0;
  int32_t firstRow = 1, firstColumn = 1;
  int32_t spare100 = 0, fCounterTotal = 0;
  std::string bText, wText;
  std::array<int32_t, 100> fCounters{};
  std::array<uint32_t, 256> layerColors;
  std::array<uint8_t, 256> layerFlags;
  std::array<std::string, 256> layerNames;
  std::string converterText, converterNote;
  std::array<uint8_t, 60> labelFont{};

  SheetHeaderFields();  // layers: colour 0x808080, flags 3, "Layer #<s+1>"
};

std::vector<uint8_t> SheetHeaderImage(const SheetHeaderFields& fields);
// Layer names take 9 bytes each there, texts fill their fields without terminator when they are that long.
std::vector<uint8_t> SheetHeaderV10Image(const SheetHeaderFields& fields);

}  // namespace kvtest
