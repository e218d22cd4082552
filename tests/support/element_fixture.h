#pragma once
// Element records of every kind built in code, field by field at their stored
// offsets, for the record tests, the fuzz seeds and the sheet builders.
// Each builder returns a whole record: the 20-byte header with its length,
// then the payload and its texts.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records/element_records.h"
#include "data/records/text_box.h"
#include "platform/core/log_font.h"

namespace kvtest {

using Record = std::vector<uint8_t>;

// The header fields besides kind and length.
struct ElementStyle {
  uint16_t flags = 0;  // high bits of the kind word (0x1000, 0x4000, 0x8000)
  uint32_t pen = 0;
  uint32_t fill = 0;
  uint8_t layer = 0;
};

// A record of `kind` with the payload given; the length covers both.
Record ElementRecord(uint8_t kind, std::span<const uint8_t> payload, const ElementStyle& style = {});
// The record with its length field replaced (a damaged record).
Record WithLength(Record record, int32_t length);
// Records back to back, as an element list holds them.
std::vector<uint8_t> ElementList(std::initializer_list<Record> records);
std::vector<uint8_t> ElementList(const std::vector<Record>& records);

kv::TextBox StaleBox();
// A font of the given height and face, as the editor stores it.
kv::LogFont Font(int32_t height, const char* face = "Arial");

struct LineFields {
  uint8_t kind = kv::kElementLine;  // 1, 2 or 5
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t lineType = 0;
};
struct JunctionFields {
  int32_t x = 0, y = 0, radius = 0;
};
struct CableFields {
  uint8_t kind = kv::kElementCable;  // 4 or 21
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t labelX = 0, labelY = 0;
  kv::TextBox box = StaleBox();
  kv::LogFont font = Font(10);
  uint32_t codeOffset = 0;
  uint8_t lineType = 0, alignment = 0, lineCount = 0, flags = 0;
  std::string label{};  // at most 20 bytes are stored; 20 leaves no terminator
};
struct TextFields {
  uint8_t kind = kv::kElementText;  // 6, 8, 9 or 20
  int32_t x = 0, y = 0;
  uint8_t alignment = 0, lineCount = 0;
  kv::TextBox box = StaleBox();
  kv::LogFont font = Font(10);
  std::string text{};
  std::string second{};  // kind 20 only
};
struct WireNumberRowFields {
  bool shown = false;
  uint8_t alignment = 0, lineCount = 0;
  kv::LogFont font = Font(8);
  int32_t x = 0, y = 0;
  kv::TextBox box = StaleBox();
  std::string text{};
};
struct WireNumberFields {
  int32_t pointX = 0, pointY = 0, x = 0, y = 0;
  uint8_t alignment = 0, lineCount = 0;
  kv::TextBox box = StaleBox();
  kv::LogFont font = Font(10);
  std::string text{};
  std::array<WireNumberRowFields, 12> rows{};
};
struct RectangleFields {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t style = 4, lineType = 0;
};
struct CircleFields {
  int32_t x = 0, y = 0, radius = 0;
  uint8_t style = 6, lineType = 0;
};
struct ArcFields {
  int32_t x = 0, y = 0, radius = 0;
  int32_t startX = 0, endX = 0, startY = 0, endY = 0;
  uint8_t lineType = 0;
};
struct PolygonFields {
  std::vector<kv::ElementPoint> corners{};
  std::vector<kv::ElementSegment> hatches{};
  uint8_t style = 9, lineType = 0, hatchLineType = 0;
};
struct DimensionFields {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::array<int32_t, 4> extensionX{}, extensionY{};
  std::array<int32_t, 6> terminatorX{}, terminatorY{};
  int32_t textX = 0, textY = 0;
  kv::TextBox box = StaleBox();
  kv::LogFont font = Font(10);
  uint8_t alignment = 0, lineCount = 0, flags = 0, lineType = 0;
  std::string text{};
};
struct OleObjectFields {
  uint16_t ordinal = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  uint32_t itemReference = 0;  // as stored: meaningless outside memory
};
struct WallEdgeFields {
  kv::ElementSegment line{};
  bool enabled = false;
};
struct WallFields {
  std::array<WallEdgeFields, 6> edges{};
  uint8_t lineType = 0;
  bool filled = false;
};
struct MetafileFields {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::vector<uint8_t> picture{};
};
// One cross reference of a symbol instance.
struct SymbolReferenceFields {
  int16_t sheet = 0;
  uint16_t group = 0;
  std::string column{};  // at most 6 bytes are stored
  std::string row{};     // at most 8 bytes are stored
};
// One text slot of a symbol instance.
struct SymbolSlotFields {
  kv::LogFont font{};
  int32_t x = 0, y = 0;  // offset of the anchor from the symbol's origin
  kv::TextBox box{};
  uint8_t alignment = 0, lineCount = 0;
};
// A symbol instance with position, placement, link, references, name and
// slot texts; the slots' fonts, positions and boxes zero and none shown
// unless given.
struct SymbolFields {
  int32_t x = 0, y = 0;
  std::array<std::string, 11> slotTexts{};
  std::string name{};
  std::string symbolText{};
  int16_t angle = 0;
  int16_t scale = 1000;
  uint8_t flags = 0;  // bit 0 mirror x, bit 1 mirror y
  uint8_t librarySlot = 0;
  int32_t definitionOffset = 0;
  SymbolReferenceFields referenceS{}, referenceD{};
  uint16_t visibleSlots = 0;  // bit s shows slot s
  std::array<SymbolSlotFields, 11> textSlots{};
};

Record LineRecord(const LineFields& f, const ElementStyle& style = {});
Record JunctionRecord(const JunctionFields& f, const ElementStyle& style = {});
Record CableRecord(const CableFields& f, const ElementStyle& style = {});
Record TextRecord(const TextFields& f, const ElementStyle& style = {});
Record WireNumberRecord(const WireNumberFields& f, const ElementStyle& style = {});
Record RectangleRecord(const RectangleFields& f, const ElementStyle& style = {});
Record CircleRecord(const CircleFields& f, const ElementStyle& style = {});
Record ArcRecord(const ArcFields& f, const ElementStyle& style = {});
Record PolygonRecord(const PolygonFields& f, const ElementStyle& style = {});
Record DimensionRecord(const DimensionFields& f, const ElementStyle& style = {});
Record OleObjectRecord(const OleObjectFields& f, const ElementStyle& style = {});
Record WallRecord(const WallFields& f, const ElementStyle& style = {});
Record MetafileRecord(const MetafileFields& f, const ElementStyle& style = {});
Record SymbolRecord(const SymbolFields& f, const ElementStyle& style = {});

// One well-formed record of each kind 0 to 21 (17 and 19 bare headers), in
// kind order, with non-zero fields and texts.
std::vector<Record> OneRecordOfEachKind();

}  // namespace kvtest
