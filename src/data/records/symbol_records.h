#pragma once
// The records of placed symbols: the SymbolInstance payload of a kind-0
// element, and the SymbolDefinition (496 bytes) and PinRecord (124 bytes) of
// a symbol library. Each view reads its fields at their stored offsets,
// bounded by the bytes it was given: a field outside reads as zero, a text
// ends at the record's end, and nothing is written outside.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/limits.h"
#include "data/records/element_records.h"
#include "data/records/record_bytes.h"
#include "data/records/text_box.h"
#include "platform/core/log_font.h"

namespace kv {

// Offsets in the payload of a symbol instance (from byte 20 of its record).
namespace symbol_offset {
constexpr size_t kX = 0;               // int32
constexpr size_t kY = 4;               // int32
constexpr size_t kAngle = 8;           // int16, degrees; positive turns clockwise on the sheet
constexpr size_t kScale = 10;          // int16, per mille
constexpr size_t kEditSlot = 12;       // uint8, not used by the viewer
constexpr size_t kHasAttributes = 13;  // uint8: 1 when ten attribute texts follow
constexpr size_t kFlags = 14;          // uint8: kSymbolMirrorX, kSymbolMirrorY
constexpr size_t kLibrarySlot = 15;    // uint8, written when the symbol is found
constexpr size_t kSlotFonts = 16;      // 11 x LOGFONT
constexpr size_t kSlotX = 676;         // int32[11], offsets of the text anchors
constexpr size_t kSlotY = 720;         // int32[11]
constexpr size_t kSlotBoxesX = 764;    // 11 x int32[5]
constexpr size_t kSlotBoxesY = 984;    // 11 x int32[5]
constexpr size_t kVisibleSlots = 1204; // uint16, bit s shows slot s
constexpr size_t kSlotAlignments = 1206;  // uint8[11]
constexpr size_t kSlotLineCounts = 1217;  // uint8[11]
constexpr size_t kDefinitionOffset = 1232;  // int32, written when the symbol is found
constexpr size_t kSheetS = 1240;       // int16
constexpr size_t kSheetD = 1242;       // int16
constexpr size_t kColumnS = 1244;      // char[6]
constexpr size_t kGroupS = 1250;       // uint16
constexpr size_t kColumnD = 1252;      // char[6]
constexpr size_t kGroupD = 1258;       // uint16
constexpr size_t kRowS = 1260;         // char[8]
constexpr size_t kRowD = 1268;         // char[8]
constexpr size_t kTexts = 1276;        // the texts, back to back
}  // namespace symbol_offset

static_assert(symbol_offset::kSlotFonts + kSymbolTextSlots * kLogFontBytes == symbol_offset::kSlotX);
static_assert(symbol_offset::kSlotBoxesX + kSymbolTextSlots * kTextBoxHalfBytes == symbol_offset::kSlotBoxesY);
static_assert(symbol_offset::kSlotBoxesY + kSymbolTextSlots * kTextBoxHalfBytes == symbol_offset::kVisibleSlots);
static_assert(symbol_offset::kTexts == kSymbolInstanceFixedBytes);

constexpr uint8_t kSymbolMirrorX = 0x01;
constexpr uint8_t kSymbolMirrorY = 0x02;
constexpr size_t kReferenceColumnBytes = 6;
constexpr size_t kReferenceRowBytes = 8;
// The texts of an instance: eleven slot texts, the symbol name, a symbol text.
constexpr size_t kSymbolNameText = 11;
constexpr size_t kSymbolOwnText = 12;

// The two cross references of a module symbol.
enum SymbolReference : int { kReferenceS = 0, kReferenceD = 1 };

// A kind-0 element record (header and payload).
class SymbolInstance : public ElementView {
 public:
  using ElementView::ElementView;

  int32_t X() const { return Int(symbol_offset::kX); }
  int32_t Y() const { return Int(symbol_offset::kY); }
  int16_t Angle() const { return Field<int16_t>(symbol_offset::kAngle); }
  int16_t Scale() const { return Field<int16_t>(symbol_offset::kScale); }
  uint8_t Flags() const { return Byte(symbol_offset::kFlags); }
  bool MirrorX() const { return (Flags() & kSymbolMirrorX) != 0; }
  bool MirrorY() const { return (Flags() & kSymbolMirrorY) != 0; }
  uint8_t LibrarySlot() const { return Byte(symbol_offset::kLibrarySlot); }
  void SetLibrarySlot(uint8_t slot) { SetField<uint8_t>(symbol_offset::kLibrarySlot, slot); }
  int32_t DefinitionOffset() const { return Int(symbol_offset::kDefinitionOffset); }
  void SetDefinitionOffset(int32_t offset) { SetField<int32_t>(symbol_offset::kDefinitionOffset, offset); }

  // Text slot s (0 to 10); outside that range every field reads as zero.
  LogFont SlotFont(size_t s) const;
  void SetSlotFont(size_t s, const LogFont& font);
  int32_t SlotX(size_t s) const { return s < kSymbolTextSlots ? Int(symbol_offset::kSlotX + 4 * s) : 0; }
  int32_t SlotY(size_t s) const { return s < kSymbolTextSlots ? Int(symbol_offset::kSlotY + 4 * s) : 0; }
  TextBoxField SlotBox(size_t s) const;
  uint16_t VisibleSlots() const { return Field<uint16_t>(symbol_offset::kVisibleSlots); }
  bool SlotVisible(size_t s) const { return s < kSymbolTextSlots && (VisibleSlots() >> s & 1) != 0; }
  uint8_t SlotAlignment(size_t s) const {
    return s < kSymbolTextSlots ? Byte(symbol_offset::kSlotAlignments + s) : 0;
  }
  uint8_t SlotLineCount(size_t s) const {
    return s < kSymbolTextSlots ? Byte(symbol_offset::kSlotLineCounts + s) : 0;
  }
  void SetSlotLineCount(size_t s, uint8_t count) {
    if (s < kSymbolTextSlots) SetField<uint8_t>(symbol_offset::kSlotLineCounts + s, count);
  }
  std::string_view SlotText(size_t s) const {
    return s < kSymbolTextSlots ? TextField(symbol_offset::kTexts, s) : std::string_view();
  }
  std::string_view Name() const { return TextField(symbol_offset::kTexts, kSymbolNameText); }

  // The cross references: a sheet index within a group, and the column and
  // row texts of the place referred to.
  int16_t ReferenceSheet(SymbolReference r) const;
  uint16_t ReferenceGroup(SymbolReference r) const;
  std::string_view ReferenceColumn(SymbolReference r) const;
  std::string_view ReferenceRow(SymbolReference r) const;
};

// Symbol types 0 to 13 (named by the string resources IDS_SYMBOL_TYPE_FIRST
// + type); only a module changes how a symbol is drawn.
constexpr int8_t kSymbolTypeModule = 10;

constexpr size_t kSymbolDefinitionBytes = 496;

// One symbol of a library's symbols block.
//   32 int8 type, 36 uint16 pin count, 38 uint16 default slot mask,
//   40 int32 offset of the first pin in the pins block,
//   44 int32 offset of the symbol's default texts in the string pool,
//   488 int32 offset of its first graphics record, 492 int32 their length.
// The body rectangle, default text positions and fonts are not read.
class SymbolDefinition {
 public:
  SymbolDefinition() = default;  // no record: every field reads as zero
  explicit SymbolDefinition(std::span<uint8_t> record) : record_(record) {}

  std::span<uint8_t> Record() const { return record_.bytes(); }
  int8_t Type() const { return record_.Get<int8_t>(32); }
  bool IsModule() const { return Type() == kSymbolTypeModule; }
  uint16_t PinCount() const { return record_.Get<uint16_t>(36); }
  uint16_t DefaultVisibleSlots() const { return record_.Get<uint16_t>(38); }
  int32_t FirstPinOffset() const { return record_.Get<int32_t>(40); }
  int32_t TextsOffset() const { return record_.Get<int32_t>(44); }
  int32_t GraphicsOffset() const { return record_.Get<int32_t>(488); }
  int32_t GraphicsLength() const { return record_.Get<int32_t>(492); }

 private:
  RecordBytes record_;
};

// True when a definition at `offset` lies whole inside a symbols block of
// `symbolsBytes` bytes.
bool DefinitionFits(int64_t offset, size_t symbolsBytes);
// The definition at a byte offset of the symbols block; no record when it
// does not lie whole inside.
SymbolDefinition DefinitionAt(std::span<uint8_t> symbols, int64_t offset);
// The symbol's run of graphics records, as far as it lies inside the
// graphics block; empty when it starts outside or its length is not positive.
std::span<uint8_t> GraphicsRun(std::span<uint8_t> graphics, const SymbolDefinition& definition);

constexpr size_t kPinRecordBytes = 124;

// One pin of a library's pins block. The name's anchor is an offset from the
// pin, turned and mirrored with the symbol; the box belongs to the library
// and is shared by every instance of the symbol.
class PinRecord {
 public:
  PinRecord() = default;  // no record: every field reads as zero
  explicit PinRecord(std::span<uint8_t> record) : record_(record) {}

  bool Exists() const { return record_.size() == kPinRecordBytes; }
  int32_t X() const { return record_.Get<int32_t>(0); }
  int32_t Y() const { return record_.Get<int32_t>(4); }
  int32_t NameOffset() const { return record_.Get<int32_t>(8); }
  LogFont Font() const { return record_.FontAt(12); }
  void SetFont(const LogFont& font) { record_.PutFont(12, font); }
  int32_t NameX() const { return record_.Get<int32_t>(72); }
  int32_t NameY() const { return record_.Get<int32_t>(76); }
  TextBoxField Box() const { return TextBoxField(record_, 80); }
  bool NameShown() const { return record_.Get<uint8_t>(121) != 0; }
  uint8_t Alignment() const { return record_.Get<uint8_t>(122); }

 private:
  RecordBytes record_;
};

// Pin i (0 to pin count - 1) of a definition; no record when i is beyond its
// pins or the pin does not lie whole inside the pins block.
PinRecord PinAt(std::span<uint8_t> pins, const SymbolDefinition& definition, size_t i);

}  // namespace kv
