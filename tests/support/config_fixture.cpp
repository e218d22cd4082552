#include "support/config_fixture.h"

#include <stdexcept>

namespace kvtest {

namespace {
constexpr size_t kBlockBytes = 112576;
}

ConfigBlockImage::ConfigBlockImage() { image_.zeros(kBlockBytes); }

ConfigBlockImage& ConfigBlockImage::folder(int record, std::string_view drive, std::string_view directory,
                                           std::string_view pattern) {
  if (record < 1 || record > 5) throw std::invalid_argument("folder records are 1 to 5");
  size_t at = static_cast<size_t>(record - 1) * 158;
  image_.patchFixed(at, drive, 10).patchFixed(at + 10, directory, 128).patchFixed(at + 138, pattern, 20);
  return *this;
}

ConfigBlockImage& ConfigBlockImage::gridShown(uint8_t v) { image_.patchU8(791, v); return *this; }
ConfigBlockImage& ConfigBlockImage::rulersShown(uint8_t v) { image_.patchU8(793, v); return *this; }
ConfigBlockImage& ConfigBlockImage::snapToGrid(uint8_t v) { image_.patchU8(794, v); return *this; }
ConfigBlockImage& ConfigBlockImage::lineFileDirectory(std::string_view directory) {
  image_.patchFixed(6484, directory, 80);
  return *this;
}
ConfigBlockImage& ConfigBlockImage::lastTextFont(std::span<const uint8_t> logFont60) {
  image_.patchBytes(6852, logFont60.first(60));
  return *this;
}
ConfigBlockImage& ConfigBlockImage::printerOrientation(int16_t v) {
  image_.patchU16(11112, static_cast<uint16_t>(v));
  return *this;
}
ConfigBlockImage& ConfigBlockImage::cursorMode(uint8_t v) { image_.patchU8(11398, v); return *this; }
ConfigBlockImage& ConfigBlockImage::hideOleObjects(int32_t v) { image_.patchI32(11416, v); return *this; }
ConfigBlockImage& ConfigBlockImage::charWidth(uint8_t mode, int32_t percent) {
  image_.patchU8(11441, mode).patchI32(11444, percent);
  return *this;
}
ConfigBlockImage& ConfigBlockImage::userText(int index, std::string_view text) {
  if (index < 0 || index > 3) throw std::invalid_argument("user texts are 0 to 3");
  image_.patchFixed(12096 + static_cast<size_t>(index) * 128, text, 128);
  return *this;
}
ConfigBlockImage& ConfigBlockImage::sheetIdRaw(uint8_t v) { image_.patchU8(96676, v); return *this; }
ConfigBlockImage& ConfigBlockImage::libraryName(int slot, std::string_view name) {
  if (slot < 0 || slot > 255) throw std::invalid_argument("library slots are 0 to 255");
  image_.patchFixed(97212 + static_cast<size_t>(slot) * 60, name, 60);
  return *this;
}
ConfigBlockImage& ConfigBlockImage::libraryCount(int32_t count) { image_.patchI32(112572, count); return *this; }

std::vector<uint8_t> PrintSettingsBytes(int32_t fitToPage, double scale, double offsetX, double offsetY,
                                        int32_t colorMode) {
  return ByteWriter().i32(fitToPage).zeros(4).f64(scale).f64(offsetX).f64(offsetY).i32(colorMode).zeros(12).take();
}

ConfigTables MakeConfigTables(uint32_t seed, int lineTypes, int kinds, int colors, int extras) {
  ConfigTables t;
  for (int i = 0; i < lineTypes; ++i)
    t.lineTypes.push_back({static_cast<int32_t>(seed) + i, static_cast<int32_t>(seed) + 100 + i,
                           std::string("T").append(std::to_string(seed)).append("-").append(std::to_string(i))});
  auto value = [&](int table, int k) { return seed * 1000 + static_cast<uint32_t>(table * 100 + k); };
  for (int k = 0; k < kinds; ++k) {
    t.kindWords1.push_back(static_cast<int16_t>(value(0, k)));
    t.kindWords2.push_back(static_cast<int16_t>(value(1, k)));
    t.kindPen.push_back(value(2, k));
    t.kindSpare1.push_back(value(3, k));
    t.kindFill.push_back(value(4, k));
    t.kindSpare2.push_back(value(5, k));
  }
  for (int i = 0; i < colors; ++i) t.colors.push_back(seed * 1000 + 500 + static_cast<uint32_t>(i));
  for (int i = 0; i < extras; ++i) t.extraColors.push_back(seed * 1000 + 900 + static_cast<uint32_t>(i));
  return t;
}

void WriteConfigTables(ByteWriter& out, const ConfigTables& t) {
  out.i32(static_cast<int32_t>(t.lineTypes.size()));
  for (const auto& type : t.lineTypes) out.i32(40).i32(type.penStyle).i32(type.width).fixed(type.name, 32);
  size_t kinds = t.kindPen.size();
  out.i32(static_cast<int32_t>(kinds));
  auto words = [&](const std::vector<int16_t>& table) {
    for (size_t k = 0; k < kinds; ++k) out.i16(k < table.size() ? table[k] : 0);
  };
  auto longs = [&](const std::vector<uint32_t>& table) {
    for (size_t k = 0; k < kinds; ++k) out.u32(k < table.size() ? table[k] : 0);
  };
  words(t.kindWords1);
  words(t.kindWords2);
  longs(t.kindPen);
  longs(t.kindSpare1);
  longs(t.kindFill);
  longs(t.kindSpare2);
  out.i32(static_cast<int32_t>(t.colors.size()));
  for (uint32_t c : t.colors) out.u32(c);
  out.i32(static_cast<int32_t>(t.extraColors.size()));
  for (uint32_t c : t.extraColors) out.u32(c);
}

ByteWriter UserConfigImage(const std::vector<uint8_t>& block, const std::vector<uint8_t>& printSettings,
                           const ConfigTables& tables) {
  ByteWriter out;
  out.i32(static_cast<int32_t>(block.size())).bytes(block);
  out.i32(static_cast<int32_t>(printSettings.size())).bytes(printSettings);
  WriteConfigTables(out, tables);
  return out;
}

ByteWriter LinesAndColorsImage(const ConfigTables& tables, uint8_t charWidthMode, int32_t charWidthPercent) {
  ByteWriter out;
  WriteConfigTables(out, tables);
  out.u8(charWidthMode).i32(charWidthPercent);
  return out;
}

}  // namespace kvtest
