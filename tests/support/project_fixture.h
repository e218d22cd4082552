#pragma once
// Project files (kind 1) built in code, of the current version 1 and the
// previous version 10, with the settings block's fields at their stored
// offsets.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/byte_writer.h"

namespace kvtest {

constexpr std::initializer_list<uint8_t> kProjectCurrentSignature = {0x02, 0x0C, 0x08, 0x06, 0x00};
constexpr std::initializer_list<uint8_t> kProjectPreviousSignature = {0x02, 0x0C, 0x08, 0x04, 0x00};
constexpr std::initializer_list<uint8_t> kProjectOldSignature = {0x02, 0x0C, 0x08, 0x03, 0x00};
constexpr std::initializer_list<uint8_t> kProjectOlderSignature = {0x01, 0x0C, 0x06, 0x02, 0x00};
constexpr std::initializer_list<uint8_t> kProjectOldestSignature = {0x01, 0x0C, 0x06, 0x01, 0x80};

// The 20,128-byte settings block, zero until set.
class ProjectSettingsImage {
 public:
  ProjectSettingsImage();
  ProjectSettingsImage& wireNumberTextOffset(int32_t dx, int32_t dy);
  ProjectSettingsImage& zoneNumbering(uint8_t flags, int32_t firstColumn, int32_t firstRow, uint8_t spacingMode);
  ProjectSettingsImage& uprightPinNames(uint8_t v);
  // index 0 %id, 1 %if, 2 %io, 3 %ir, 4 %i1, 5 %i2
  ProjectSettingsImage& infoText(int index, std::string_view text);
  ProjectSettingsImage& variable(int index, std::string_view name, std::string_view value);
  ProjectSettingsImage& numberTextOption(uint8_t v);
  ProjectSettingsImage& fill(size_t offset, size_t count, uint8_t value);

  const std::vector<uint8_t>& bytes() const { return image_.data(); }

 private:
  ByteWriter image_;
};

struct ProjectEntryRecord {
  std::string name;
  std::string description;
  std::string numberText;  // version 10: the third string, which is dropped
  int32_t type = 1;
  std::string program;
  std::vector<uint8_t> checked = {0xFF};  // k bytes
};

ProjectEntryRecord ProjectEntry(std::string name, std::string description, std::string numberText = "",
                                int32_t type = 1, std::string program = "", std::vector<uint8_t> checked = {0xFF});

struct ProjectGroupRecord {
  std::string name;
  std::vector<ProjectEntryRecord> entries;
};

// A 64-byte code record.
std::vector<uint8_t> CodeRecordBytes(std::string_view name, std::string_view text, int16_t value, int16_t flag = 0);

struct ProjectImage {
  int version = 1;  // 1 or 10
  ProjectSettingsImage settings;  // version 10 writes its first 2,720 bytes
  std::vector<ProjectGroupRecord> groups;
  uint16_t currentGroup = 0;
  std::vector<uint8_t> codeTable;
  // Data blocks 2 to 7 (index = block number); 4, 6 and 7 only in version 1.
  std::vector<uint8_t> blocks[8];

  // The whole file: banner and signature, settings, groups, blocks.
  ByteWriter build() const;
};

}  // namespace kvtest
