#pragma once
// Old projects (version 2) and their side files built in code.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/byte_writer.h"

namespace kvtest {

constexpr std::initializer_list<uint8_t> kSideFileOldSignature = {0x07, 0x43, 0x11, 0x03, 0x00};

struct OldCodeRecord {
  std::string name;  // 20 bytes stored
  std::string text;  // 40 bytes stored
  int16_t value = 0;
};

struct OldProjectImage {
  std::vector<std::string> entries{};
  std::optional<int32_t> storedCount{};  // default: the entries' count
  uint8_t uprightPinNames = 0, zoneNumberingFlags = 0, zoneSpacingMode = 0;
  int32_t firstColumnNumber = 0, firstRowNumber = 0;
  std::string sideFile{};
  std::vector<OldCodeRecord> codes{};
  bool banner = false;  // a banner before the signature

  ByteWriter build() const;
};

struct OldSideFileImage {
  // In stored order: %id, %ir, %if, %io, %i1, %i2.
  std::array<std::string, 6> texts{};
  std::vector<std::pair<std::string, std::string>> descriptions{};  // entry name, description

  ByteWriter build() const;
};

}  // namespace kvtest
