/*
 * Reads the slots and cross references of a placed symbol, and follows the offsets that lead from
 * a library's symbols block to its graphics and pins. DefinitionAt gives the view whose offsets
 * GraphicsRun and PinAt then check against their own blocks. The views and spans share the
 * caller's bytes, so those must outlive them.
 */
#include "data/records/symbol_records.h"

#include <algorithm>

namespace kv {

LogFont SymbolInstance::SlotFont(size_t s) const {
  return s < kSymbolTextSlots ? FontField(symbol_offset::kSlotFonts + kLogFontBytes * s) : LogFont{};
}

void SymbolInstance::SetSlotFont(size_t s, const LogFont& font) {
  if (s < kSymbolTextSlots) SetFontField(symbol_offset::kSlotFonts + kLogFontBytes * s, font);
}

TextBoxField SymbolInstance::SlotBox(size_t s) const {
  // The box over an empty record reads as zeros and ignores writes; it is therefore never stale,
  // and marking it so has no effect.
  if (s >= kSymbolTextSlots) return TextBoxField(RecordBytes(), 0);
  // Slot 2 has its X half at payload offset 764 + 40 = 804 and its Y half at 984 + 40 = 1024.
  return TextBoxField(record_, At(symbol_offset::kSlotBoxesX + kTextBoxHalfBytes * s),
                      At(symbol_offset::kSlotBoxesY + kTextBoxHalfBytes * s));
}

int16_t SymbolInstance::ReferenceSheet(SymbolReference r) const {
  return Field<int16_t>(r == kReferenceS ? symbol_offset::kSheetS : symbol_offset::kSheetD);
}

uint16_t SymbolInstance::ReferenceGroup(SymbolReference r) const {
  return Field<uint16_t>(r == kReferenceS ? symbol_offset::kGroupS : symbol_offset::kGroupD);
}

std::string_view SymbolInstance::ReferenceColumn(SymbolReference r) const {
  return record_.TextAt(At(r == kReferenceS ? symbol_offset::kColumnS : symbol_offset::kColumnD),
                        kReferenceColumnBytes);
}

std::string_view SymbolInstance::ReferenceRow(SymbolReference r) const {
  return record_.TextAt(At(r == kReferenceS ? symbol_offset::kRowS : symbol_offset::kRowD), kReferenceRowBytes);
}

bool DefinitionFits(int64_t offset, size_t symbolsBytes) {
  // The sign test must come first: -1 cast to 64 bits plus 496 wraps to 495, which would pass as
  // inside a larger block.
  return offset >= 0 && static_cast<uint64_t>(offset) + kSymbolDefinitionBytes <= symbolsBytes;
}

SymbolDefinition DefinitionAt(std::span<uint8_t> symbols, int64_t offset) {
  if (!DefinitionFits(offset, symbols.size())) return SymbolDefinition();
  return SymbolDefinition(symbols.subspan(static_cast<size_t>(offset), kSymbolDefinitionBytes));
}

std::span<uint8_t> GraphicsRun(std::span<uint8_t> graphics, const SymbolDefinition& definition) {
  int64_t offset = definition.GraphicsOffset();
  int64_t length = definition.GraphicsLength();
  if (offset < 0 || length <= 0 || static_cast<uint64_t>(offset) >= graphics.size()) return {};
  uint64_t available = graphics.size() - static_cast<uint64_t>(offset);
  // A run that goes past the block is shortened, not refused: offset 900 and length 200 in a
  // 1,000-byte block give 100 bytes, so the last graphics record may be cut.
  return graphics.subspan(static_cast<size_t>(offset),
                          static_cast<size_t>(std::min<uint64_t>(available, static_cast<uint64_t>(length))));
}

PinRecord PinAt(std::span<uint8_t> pins, const SymbolDefinition& definition, size_t i) {
  if (i >= definition.PinCount()) return PinRecord();
  int64_t first = definition.FirstPinOffset();
  if (first < 0) return PinRecord();
  // The sum is formed in 64 bits because a large first offset plus the pin's distance can exceed
  // int32. With the first pin at 248, pin 2 starts at 496 and needs a block of at least 620 bytes.
  uint64_t offset = static_cast<uint64_t>(first) + uint64_t{kPinRecordBytes} * i;
  if (offset + kPinRecordBytes > pins.size()) return PinRecord();
  return PinRecord(pins.subspan(static_cast<size_t>(offset), kPinRecordBytes));
}

}  // namespace kv
