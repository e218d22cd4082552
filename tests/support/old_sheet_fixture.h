#pragma once
// Version-2 sheet files built in code: banner and old signature, the old
// header, the skipped tables and texts, the old element block and the
// string pool. Old records are built field by field at their old offsets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/byte_writer.h"

namespace kvtest {

using OldRecord = std::vector<uint8_t>;

struct OldHeaderFields {
  uint8_t sizeCode = 0, labelStyle = 0, frameSides = 15;
  int32_t width = 28700, height = 20200;
  std::array<int32_t, 4> insets{500, 400, 300, 200};
  int32_t gridStep = 100, unitFactor = 1, decimalsIndex = 1;
  int32_t columns = 12, rows = 8;
  int32_t firstRow = 1, firstColumn = 1, fCounterTotal = 0;
  std::string bText{};
  int32_t originX = 0, originY = 0;
  std::vector<std::pair<int, uint8_t>> layerFlags{};     // slot, flags
  std::vector<std::pair<int, std::string>> layerNames{};  // slot, at most 8 characters + terminator
};

// The 3,456 bytes of an old header.
std::vector<uint8_t> OldSheetHeaderImage(const OldHeaderFields& fields);

// The pool of zero-terminated texts; Add returns the text's offset.
class OldPool {
 public:
  int32_t Add(std::string_view text);
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// A record of an old kind: kind word, length (the record's size unless
// given), layer, the payload.
OldRecord MakeOldRecord(uint8_t kind, uint8_t layer, const ByteWriter& payload,
                        std::optional<uint16_t> length = std::nullopt);

struct OldLineFields {
  uint8_t kind = 6;  // 1, 2 or 6
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t lineType = 0, layer = 0;
};
struct OldJunctionFields {
  int32_t x = 0, y = 0, radius = 0;
};
struct OldCableFields {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t lineType = 0;
  int32_t codeOffset = 0;
};
struct OldTextFields {
  uint8_t kind = 9;  // 9, 10, 11 or 12
  int32_t x = 0, y = 0;
  int16_t angle = 0;
  uint8_t alignment = 0;
  int32_t size = 0;
  int32_t poolOffset = 0;
};
struct OldRectangleFields {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t lineType = 0;  // 255: filled
};
struct OldCircleFields {
  int32_t x = 0, y = 0, radius = 0;
  uint8_t filled = 0;
};
struct OldArcFields {
  int32_t x = 0, y = 0, radius = 0;
  int16_t start = 0, end = 0;
};
struct OldPolygonFields {
  std::optional<int16_t> storedPoints{};  // default: the points given
  int16_t second = 0;
  int32_t third = 0;
  std::vector<std::pair<int32_t, int32_t>> points{};
  std::vector<std::array<int32_t, 4>> segments{};
  uint8_t lineType = 0, secondLineType = 0;
};
struct OldDimensionFields {
  std::array<int32_t, 4> line{};      // x1, y1, x2, y2
  std::array<int32_t, 4> extX{}, extY{};
  std::array<int32_t, 6> termX{}, termY{};
  int32_t textX = 0, textY = 0;
  int32_t poolOffset = 0;
  uint8_t alignment = 0;
  int32_t size = 0;
  int16_t angle = 0;
  uint8_t flags = 0;
};
struct OldSymbolFields {
  int32_t x = 0, y = 0;
  int16_t angle = 0, scale = 1000;
  uint8_t mirror = 0;
  std::array<int16_t, 11> angles{};
  int32_t poolOffset = 0;  // the first of its 13 texts
  std::array<int32_t, 11> textX{}, textY{}, sizes{};
  uint16_t visible = 0;
  std::array<uint8_t, 11> alignments{};
};

OldRecord OldLineRecord(const OldLineFields& f);
OldRecord OldJunctionRecord(const OldJunctionFields& f);
OldRecord OldCableRecord(const OldCableFields& f);
OldRecord OldTextRecord(const OldTextFields& f);
OldRecord OldRectangleRecord(const OldRectangleFields& f);
OldRecord OldCircleRecord(const OldCircleFields& f);
OldRecord OldArcRecord(const OldArcFields& f);
OldRecord OldPolygonRecord(const OldPolygonFields& f);
OldRecord OldDimensionRecord(const OldDimensionFields& f);
OldRecord OldSymbolRecord(const OldSymbolFields& f);

struct OldSheetImage {
  OldHeaderFields header{};
  std::vector<OldRecord> records{};
  std::vector<uint8_t> pool{};
  std::optional<uint32_t> storedBlockBytes{};  // default: the records' size
  std::optional<uint32_t> storedPoolBytes{};   // default: the pool's size

  ByteWriter build() const;
};

}  // namespace kvtest
