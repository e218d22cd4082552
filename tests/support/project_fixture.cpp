#include "support/project_fixture.h"

#include <stdexcept>

namespace kvtest {

namespace {
constexpr size_t kSettingsBytes = 20128;
constexpr size_t kPreviousSettingsBytes = 2720;
constexpr size_t kInfoOffsets[6] = {310, 2378, 2458, 2538, 2558, 2638};
constexpr size_t kInfoWidths[6] = {2068, 80, 80, 20, 80, 80};
}  // namespace

ProjectSettingsImage::ProjectSettingsImage() { image_.zeros(kSettingsBytes); }

ProjectSettingsImage& ProjectSettingsImage::wireNumberTextOffset(int32_t dx, int32_t dy) {
  image_.patchI32(116, dx).patchI32(120, dy);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::zoneNumbering(uint8_t flags, int32_t firstColumn, int32_t firstRow,
                                                          uint8_t spacingMode) {
  image_.patchU8(296, flags).patchI32(300, firstColumn).patchI32(304, firstRow).patchU8(308, spacingMode);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::uprightPinNames(uint8_t v) {
  image_.patchU8(309, v);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::infoText(int index, std::string_view text) {
  if (index < 0 || index > 5) throw std::invalid_argument("information texts are 0 to 5");
  image_.patchFixed(kInfoOffsets[index], text, kInfoWidths[index]);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::variable(int index, std::string_view name, std::string_view value) {
  if (index < 0 || index > 63) throw std::invalid_argument("variables are 0 to 63");
  image_.patchFixed(2718 + static_cast<size_t>(index) * 256, value, 256);
  image_.patchFixed(19102 + static_cast<size_t>(index) * 16, name, 16);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::numberTextOption(uint8_t v) {
  image_.patchU8(20126, v);
  return *this;
}

ProjectSettingsImage& ProjectSettingsImage::fill(size_t offset, size_t count, uint8_t value) {
  std::vector<uint8_t> run(count, value);
  image_.patchBytes(offset, run);
  return *this;
}

ProjectEntryRecord ProjectEntry(std::string name, std::string description, std::string numberText, int32_t type,
                                std::string program, std::vector<uint8_t> checked) {
  return {std::move(name), std::move(description), std::move(numberText), type, std::move(program), std::move(checked)};
}

std::vector<uint8_t> CodeRecordBytes(std::string_view name, std::string_view text, int16_t value, int16_t flag) {
  return ByteWriter().fixed(name, 20).fixed(text, 40).i16(value).i16(flag).take();
}

ByteWriter ProjectImage::build() const {
  if (version != 1 && version != 10) throw std::invalid_argument("project versions are 1 and 10");
  bool current = version == 1;
  ByteWriter out;
  out.banner(current ? kProjectCurrentSignature : kProjectPreviousSignature);
  const auto& settingsBytes = settings.bytes();
  out.bytes(std::span<const uint8_t>(settingsBytes).first(current ? kSettingsBytes : kPreviousSettingsBytes));
  out.u16(static_cast<uint16_t>(groups.size())).u16(currentGroup);
  for (const auto& group : groups) {
    out.wordString(group.name).u16(static_cast<uint16_t>(group.entries.size()));
    for (const auto& entry : group.entries) {
      if (!current) {
        out.wordString(entry.name).wordString(entry.description).wordString(entry.numberText);
        continue;
      }
      out.i32(1).wordString(entry.name).wordString(entry.description).wordString(entry.numberText);
      out.i32(entry.type).wordString(entry.program).i32(static_cast<int32_t>(entry.checked.size()));
      out.bytes(entry.checked);
    }
  }
  auto block = [&](const std::vector<uint8_t>& bytes) { out.i32(static_cast<int32_t>(bytes.size())).bytes(bytes); };
  block(codeTable);
  block(blocks[2]);
  block(blocks[3]);
  block(blocks[5]);
  if (current) {
    block(blocks[6]);
    block(blocks[7]);
    block(blocks[4]);
  }
  return out;
}

}  // namespace kvtest
