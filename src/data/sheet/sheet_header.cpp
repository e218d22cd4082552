#include "data/sheet/sheet_header.h"

#include <cstring>
#include <string>

#include "platform/core/strings.h"

namespace kv {

void SheetHeader::setMargins(int32_t top, int32_t bottom, int32_t left, int32_t right) {
  Set(sheet_offset::kTopMargin, top);
  Set(sheet_offset::kBottomMargin, bottom);
  Set(sheet_offset::kLeftMargin, left);
  Set(sheet_offset::kRightMargin, right);
}

void SheetHeader::TerminateLayerNames() {
  for (int slot = 0; slot < kLayerCount; ++slot) data()[LayerNameAt(slot) + kLayerNameBytes - 1] = 0;
}

void SetSheetHeaderDefaults(SheetHeader& header, uint8_t frameSides, const LogFont& textFont) {
  using namespace sheet_offset;
  header.Clear();
  header.setFrameSides(frameSides);
  header.setWidth(kDefaultSheetWidth);
  header.setHeight(kDefaultSheetHeight);
  header.Set<int32_t>(kDrawableWidth, kDefaultSheetWidth - 200);
  header.Set<int32_t>(kDrawableHeight, kDefaultSheetHeight - 200);
  header.setMargins(100, 100, 100, 100);
  header.setGridStep(100);
  header.Set<int32_t>(kUnitFactor, 1);
  header.Set<int32_t>(kDecimalsIndex, 1);
  header.setColumns(10);
  header.setRows(10);
  header.setFirstRow(1);
  header.setFirstColumn(1);
  for (int slot = 0; slot < kLayerCount; ++slot) {
    header.setLayerColor(slot, kDefaultLayerColor);
    header.setLayerFlags(slot, kDefaultLayerFlags);
    header.setLayerName(slot, "Layer #" + std::to_string(slot + 1));
  }
  LogFont font = textFont;
  font.lfHeight = kFrameLabelFontHeight;
  CopyStringLimited(font.lfFaceName, "Arial");
  header.setLabelFont(font);
}

namespace {

// Copies bytes of the old header to the same or another offset.
void Move(SheetHeader& header, std::span<const uint8_t> old, size_t from, size_t to, size_t bytes) {
  std::memcpy(header.data() + to, old.data() + from, bytes);
}

// A text up to its terminator, never beyond `oldWidth` characters.
void MoveText(SheetHeader& header, std::span<const uint8_t> old, size_t from, size_t to, size_t oldWidth) {
  Move(header, old, from, to, BoundedLength(old.subspan(from, oldWidth)));
}

}  // namespace

void ConvertSheetHeader(SheetHeader& header, std::span<const uint8_t, kSheetHeaderV10Bytes> previous) {
  using namespace sheet_offset;
  std::span<const uint8_t> old = previous;
  header.Clear();
  Move(header, old, 0, kSizeCode, 3);                // size code, label style, frame sides
  Move(header, old, 4, kOriginX, 15 * 4);            // origin x ... grid step
  Move(header, old, 64, kUnitFactor, 6 * 4);         // unit factor ... two values nothing reads
  Move(header, old, 92, kFirstRow, 4 * 4);           // first row ... %f total
  MoveText(header, old, 108, kBText, kBTextBytes);
  MoveText(header, old, 128, kWText, kWTextBytes);
  Move(header, old, 160, kFCounters, kFCounterCount * 4);
  Move(header, old, 560, kLayerColors, kLayerCount * 4);
  Move(header, old, 1840, kLayerFlags, kLayerCount);
  constexpr size_t kOldLayerNameBytes = 9;
  for (size_t slot = 0; slot < kLayerCount; ++slot)
    MoveText(header, old, 2096 + kOldLayerNameBytes * slot, kLayerNames + kLayerNameBytes * slot, kOldLayerNameBytes);
  MoveText(header, old, 4400, kConverterText, kConverterTextBytes);
  MoveText(header, old, 6448, kConverterNote, kConverterNoteBytes);
  Move(header, old, 6528, kLabelFont, kLogFontBytes);
}

}  // namespace kv
