#pragma once
// Configuration files built in code: the user's configuration file
// "_KW_0.CFG" and the line-type and colour file "_Lines&Colors.cfg", with
// the block's fields at their stored offsets.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/byte_writer.h"

namespace kvtest {

// The 112,576-byte configuration block, zero until set.
class ConfigBlockImage {
 public:
  ConfigBlockImage();
  // record: 1 project, 2 sheets, 3 library, 4 and 5.
  ConfigBlockImage& folder(int record, std::string_view drive, std::string_view directory,
                           std::string_view pattern = "");
  ConfigBlockImage& gridShown(uint8_t v);
  ConfigBlockImage& rulersShown(uint8_t v);
  ConfigBlockImage& snapToGrid(uint8_t v);
  ConfigBlockImage& lineFileDirectory(std::string_view directory);
  ConfigBlockImage& lastTextFont(std::span<const uint8_t> logFont60);
  ConfigBlockImage& printerOrientation(int16_t v);
  ConfigBlockImage& cursorMode(uint8_t v);
  ConfigBlockImage& hideOleObjects(int32_t v);
  ConfigBlockImage& charWidth(uint8_t mode, int32_t percent);
  // index 0 %ug, 1 %ud, 2 %ur, 3 %ut
  ConfigBlockImage& userText(int index, std::string_view text);
  ConfigBlockImage& sheetIdRaw(uint8_t v);
  ConfigBlockImage& libraryName(int slot, std::string_view name);
  ConfigBlockImage& libraryCount(int32_t count);

  const std::vector<uint8_t>& bytes() const { return image_.data(); }

 private:
  ByteWriter image_;
};

// The 48 bytes of print settings.
std::vector<uint8_t> PrintSettingsBytes(int32_t fitToPage, double scale, double offsetX, double offsetY,
                                        int32_t colorMode);

struct LineTypeRecord {
  int32_t penStyle = 0;
  int32_t width = 1;
  std::string name;
};

// The tables both files share. Each per-kind table is written with the
// count of kindPen; the others are padded with zeros or cut to it.
struct ConfigTables {
  std::vector<LineTypeRecord> lineTypes;  // each written with its size 40
  std::vector<int16_t> kindWords1, kindWords2;
  std::vector<uint32_t> kindPen, kindSpare1, kindFill, kindSpare2;
  std::vector<uint32_t> colors;
  std::vector<uint32_t> extraColors;
};

// Tables with the given counts whose values are made from `seed`, so that
// the two files of a test can be told apart: line type i has pen style
// seed + i, width seed + 100 + i, name "T<seed>-<i>"; per-kind entry k of
// table t is seed * 1000 + t * 100 + k; colour i is seed * 1000 + 500 + i;
// extra colour i is seed * 1000 + 900 + i.
ConfigTables MakeConfigTables(uint32_t seed, int lineTypes = 40, int kinds = 22, int colors = 40, int extras = 16);

void WriteConfigTables(ByteWriter& out, const ConfigTables& tables);

// N, the block; P, the print settings; then the tables.
ByteWriter UserConfigImage(const std::vector<uint8_t>& block, const std::vector<uint8_t>& printSettings,
                           const ConfigTables& tables);

// The tables, then the character-width mode and percentage.
ByteWriter LinesAndColorsImage(const ConfigTables& tables, uint8_t charWidthMode, int32_t charWidthPercent);

}  // namespace kvtest
