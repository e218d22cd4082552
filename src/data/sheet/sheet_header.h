#pragma once
// The sheet header: 12,220 bytes held byte for byte as stored in the sheet
// file. Lengths and coordinates are int32 document units of 1/100 mm.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/limits.h"
#include "data/records/byte_record.h"
#include "platform/core/log_font.h"
#include "platform/core/strings.h"

namespace kv {

constexpr size_t kSheetHeaderBytes = 12220;
// The header of sheet files of the previous version, converted on reading.
constexpr size_t kSheetHeaderV10Bytes = 6588;

constexpr size_t kBTextBytes = 20;
constexpr size_t kWTextBytes = 30;
constexpr size_t kFCounterCount = 100;
constexpr size_t kLayerNameBytes = 32;
constexpr size_t kConverterTextBytes = 2048;
constexpr size_t kConverterNoteBytes = 80;

namespace sheet_offset {
constexpr size_t kSizeCode = 0;       // uint8: 0 the default size, others carried
constexpr size_t kLabelStyle = 1;     // uint8: kRowsLettered, kColumnsLettered
constexpr size_t kFrameSides = 2;     // uint8: kFrameTop ... kFrameLeft
constexpr size_t kOriginX = 4;
constexpr size_t kOriginY = 8;
constexpr size_t kWidth = 12;
constexpr size_t kHeight = 16;
constexpr size_t kColumnInsetLeft = 20;
constexpr size_t kRowInsetTop = 24;
constexpr size_t kColumnInsetRight = 28;
constexpr size_t kRowInsetBottom = 32;
constexpr size_t kDrawableWidth = 36;   // as written; the document computes its own
constexpr size_t kDrawableHeight = 40;
constexpr size_t kTopMargin = 44;
constexpr size_t kBottomMargin = 48;
constexpr size_t kLeftMargin = 52;
constexpr size_t kRightMargin = 56;
constexpr size_t kGridStep = 60;
constexpr size_t kUnitFactor = 68;
constexpr size_t kDecimalsIndex = 72;
constexpr size_t kColumns = 76;
constexpr size_t kRows = 80;
constexpr size_t kFirstRow = 92;
constexpr size_t kFirstColumn = 96;
constexpr size_t kFCounterTotal = 104;
constexpr size_t kBText = 108;          // char[20], the code %b
constexpr size_t kWText = 128;          // char[30], the code %w
constexpr size_t kFCounters = 160;      // int32[100]
constexpr size_t kLayerColors = 560;    // uint32[256]
constexpr size_t kLayerFlags = 1584;    // uint8[256]
constexpr size_t kLayerNames = 1840;    // char[256][32]
constexpr size_t kConverterText = 10032;  // char[2048]
constexpr size_t kConverterNote = 12080;  // char[80]
constexpr size_t kLabelFont = 12160;      // LOGFONT
}  // namespace sheet_offset

static_assert(sheet_offset::kLayerNames + kLayerCount * kLayerNameBytes == sheet_offset::kConverterText);
static_assert(sheet_offset::kLabelFont + kLogFontBytes == kSheetHeaderBytes);

// Label style bits: lettered instead of numbered.
constexpr uint8_t kRowsLettered = 0x10;
constexpr uint8_t kColumnsLettered = 0x20;
// Frame sides on which the reference frame is drawn.
constexpr uint8_t kFrameTop = 1;
constexpr uint8_t kFrameBottom = 2;
constexpr uint8_t kFrameRight = 4;
constexpr uint8_t kFrameLeft = 8;
constexpr uint8_t kFrameAllSides = 15;
// Layer flag: the layer's elements are drawn.
constexpr uint8_t kLayerVisible = 0x02;

class SheetHeader : public ByteRecord<kSheetHeaderBytes> {
 public:
  uint8_t sizeCode() const { return Get<uint8_t>(sheet_offset::kSizeCode); }
  uint8_t labelStyle() const { return Get<uint8_t>(sheet_offset::kLabelStyle); }
  void setLabelStyle(uint8_t v) { Set(sheet_offset::kLabelStyle, v); }
  uint8_t frameSides() const { return Get<uint8_t>(sheet_offset::kFrameSides); }
  void setFrameSides(uint8_t v) { Set(sheet_offset::kFrameSides, v); }

  int32_t originX() const { return I32(sheet_offset::kOriginX); }
  int32_t originY() const { return I32(sheet_offset::kOriginY); }
  int32_t width() const { return I32(sheet_offset::kWidth); }
  void setWidth(int32_t v) { Set(sheet_offset::kWidth, v); }
  int32_t height() const { return I32(sheet_offset::kHeight); }
  void setHeight(int32_t v) { Set(sheet_offset::kHeight, v); }
  int32_t columnInsetLeft() const { return I32(sheet_offset::kColumnInsetLeft); }
  int32_t rowInsetTop() const { return I32(sheet_offset::kRowInsetTop); }
  int32_t columnInsetRight() const { return I32(sheet_offset::kColumnInsetRight); }
  int32_t rowInsetBottom() const { return I32(sheet_offset::kRowInsetBottom); }
  int32_t drawableWidth() const { return I32(sheet_offset::kDrawableWidth); }
  int32_t drawableHeight() const { return I32(sheet_offset::kDrawableHeight); }

  int32_t topMargin() const { return I32(sheet_offset::kTopMargin); }
  int32_t bottomMargin() const { return I32(sheet_offset::kBottomMargin); }
  int32_t leftMargin() const { return I32(sheet_offset::kLeftMargin); }
  int32_t rightMargin() const { return I32(sheet_offset::kRightMargin); }
  // The print path sets the margins to 0 for a fitted page and puts them back.
  void setMargins(int32_t top, int32_t bottom, int32_t left, int32_t right);

  int32_t gridStep() const { return I32(sheet_offset::kGridStep); }
  void setGridStep(int32_t v) { Set(sheet_offset::kGridStep, v); }
  int32_t unitFactor() const { return I32(sheet_offset::kUnitFactor); }
  int32_t decimalsIndex() const { return I32(sheet_offset::kDecimalsIndex); }

  // Column and row counts as stored; FrameCount bounds them for use.
  int32_t columns() const { return I32(sheet_offset::kColumns); }
  void setColumns(int32_t v) { Set(sheet_offset::kColumns, v); }
  int32_t rows() const { return I32(sheet_offset::kRows); }
  void setRows(int32_t v) { Set(sheet_offset::kRows, v); }
  int32_t firstRow() const { return I32(sheet_offset::kFirstRow); }
  void setFirstRow(int32_t v) { Set(sheet_offset::kFirstRow, v); }
  int32_t firstColumn() const { return I32(sheet_offset::kFirstColumn); }
  void setFirstColumn(int32_t v) { Set(sheet_offset::kFirstColumn, v); }

  // The texts of the codes %b and %w (raw fields may lack a terminator).
  std::span<const char> bField() const { return Field(sheet_offset::kBText, kBTextBytes); }
  std::span<const char> wField() const { return Field(sheet_offset::kWText, kWTextBytes); }
  std::string bText() const { return FieldText(bField()); }
  std::string wText() const { return FieldText(wField()); }

  // Layer slot s (0 to 255); an element with layer byte b uses slot b - 1.
  uint32_t layerColor(int slot) const { return ValidSlot(slot) ? Get<uint32_t>(LayerColorAt(slot)) : 0; }
  void setLayerColor(int slot, uint32_t color) {
    if (ValidSlot(slot)) Set(LayerColorAt(slot), color);
  }
  uint8_t layerFlags(int slot) const { return ValidSlot(slot) ? Get<uint8_t>(LayerFlagsAt(slot)) : 0; }
  void setLayerFlags(int slot, uint8_t flags) {
    if (ValidSlot(slot)) Set(LayerFlagsAt(slot), flags);
  }
  std::string layerName(int slot) const {
    return ValidSlot(slot) ? Text(LayerNameAt(slot), kLayerNameBytes) : std::string();
  }
  void setLayerName(int slot, std::string_view name) {
    if (ValidSlot(slot)) SetText(LayerNameAt(slot), kLayerNameBytes, name);
  }
  // Zeroes the last byte of every layer name, so that each has at most 31 characters.
  void TerminateLayerNames();

  LogFont labelFont() const { return Font(sheet_offset::kLabelFont); }
  void setLabelFont(const LogFont& font) { SetFont(sheet_offset::kLabelFont, font); }

 private:
  int32_t I32(size_t offset) const { return Get<int32_t>(offset); }
  static bool ValidSlot(int slot) { return slot >= 0 && slot < kLayerCount; }
  static size_t LayerColorAt(int slot) { return sheet_offset::kLayerColors + 4 * static_cast<size_t>(slot); }
  static size_t LayerFlagsAt(int slot) { return sheet_offset::kLayerFlags + static_cast<size_t>(slot); }
  static size_t LayerNameAt(int slot) {
    return sheet_offset::kLayerNames + kLayerNameBytes * static_cast<size_t>(slot);
  }
};

// Sheet defaults.
constexpr int32_t kDefaultSheetWidth = 29500;
constexpr int32_t kDefaultSheetHeight = 21000;
constexpr uint32_t kDefaultLayerColor = 0x808080;
constexpr uint8_t kDefaultLayerFlags = 3;
constexpr int32_t kFrameLabelFontHeight = 6;

// Clears the header and fills in the defaults with the given frame sides (0
// for a constructed document, all four for a new sheet); the frame-label
// font is the text font with height 6 and face "Arial".
void SetSheetHeaderDefaults(SheetHeader& header, uint8_t frameSides, const LogFont& textFont);

// Replaces the header by the conversion of a previous-version header.
void ConvertSheetHeader(SheetHeader& header, std::span<const uint8_t, kSheetHeaderV10Bytes> previous);

}  // namespace kv
