#pragma once
// Old symbol libraries (version 2) built in code: the six old blocks behind
// banner and signature, their records field by field.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/byte_writer.h"
#include "support/library_fixture.h"  // kLibraryOldSignature
#include "support/old_sheet_fixture.h"

namespace kvtest {

struct OldLibraryPin {
  int32_t x = 0, y = 0, nameOffset = 0, nameX = 0, nameY = 0, nameSize = 0;
  int16_t nameAngle = 0;
  uint8_t carried = 0, hidden = 0;
};

struct OldLibrarySymbol {
  std::array<int32_t, 6> values{};  // body rectangle, then two values
  uint8_t type = 0, pinCount = 0;
  int32_t firstPin = 0;
  std::array<int32_t, 11> texts = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  uint16_t mask = 0;
  std::array<uint8_t, 11> alignments{};
  std::array<int32_t, 11> textX{}, textY{}, sizes{};
  std::array<int16_t, 11> angles{};
  int32_t graphicsOffset = 0, graphicsLength = 0;
};

struct OldLibraryGroup {
  int32_t firstName = 0;
  int16_t countA = 0, countB = 0;
  uint8_t flags = 0;
};

// A text record of a symbol drawing (old kind 9 or 11) with its text inside.
OldRecord OldSymbolTextRecord(uint8_t kind, int32_t x, int32_t y, int16_t angle, uint8_t alignment, int32_t size,
                              const std::string& text);

struct OldLibraryImage {
  std::vector<OldRecord> graphics{};
  std::vector<OldLibrarySymbol> symbols{};
  std::vector<std::pair<int32_t, int32_t>> names{};  // pool offset, old record offset
  std::vector<OldLibraryPin> pins{};
  std::vector<uint8_t> pool{};
  std::vector<OldLibraryGroup> groups{};

  ByteWriter build() const;
};

}  // namespace kvtest
