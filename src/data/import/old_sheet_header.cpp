/*
 * Carries an old sheet header over into a SheetHeader that already holds values; fields not
 * written here keep theirs. Most numbers go across unchanged through copyI32, which pairs an old
 * offset with a new one. Width and height are enlarged, and texts are read within their field
 * widths, since a full field has no terminator.
 */
#include "data/import/old_sheet_header.h"

#include <algorithm>
#include <cstring>

#include "platform/core/byte_order.h"
#include "platform/core/strings.h"

namespace kv {

namespace {

namespace old_offset {
constexpr size_t kSizeCode = 0;
constexpr size_t kLabelStyle = 1;
constexpr size_t kFrameSides = 2;
constexpr size_t kWidth = 3;
constexpr size_t kHeight = 7;
constexpr size_t kInsets = 11;
constexpr size_t kGridStep = 27;
constexpr size_t kUnitFactor = 31;
constexpr size_t kDecimalsIndex = 35;
constexpr size_t kColumns = 39;
constexpr size_t kRows = 43;
constexpr size_t kUnread1 = 47;
constexpr size_t kUnread2 = 51;
constexpr size_t kFirstRow = 59;
constexpr size_t kFirstColumn = 63;
constexpr size_t kUnread3 = 67;
constexpr size_t kFCounterTotal = 71;
constexpr size_t kBText = 75;
// The text field reaches up to the origin at 111, so it has 36 bytes.
constexpr size_t kBTextBytes = 111 - 75;
constexpr size_t kOriginX = 111;
constexpr size_t kOriginY = 115;
constexpr size_t kLayerFlags = 896;
constexpr size_t kLayerNames = 1152;
constexpr size_t kLayerNameBytes = 9;
}  // namespace old_offset

// Proves at compile time that the layer names end the header exactly: 1152 + 256 * 9 = 3456, so no
// slot read below runs past it.
static_assert(old_offset::kLayerNames + kLayerCount * old_offset::kLayerNameBytes == kOldSheetHeaderBytes);

// The two values of the current header that nothing reads, kept as stored.
constexpr size_t kUnreadValue1 = 84;
constexpr size_t kUnreadValue2 = 88;
constexpr size_t kUnreadValue3 = 100;

}  // namespace

void ConvertOldSheetHeader(SheetHeader& header, std::span<const uint8_t, kOldSheetHeaderBytes> oldHeader) {
  // Every offset read lies inside the fixed-size old header.
  auto oldI32 = [&](size_t from) { return LoadLE<int32_t>(oldHeader.data() + from); };
  auto copyI32 = [&](size_t from, size_t to) { header.Set<int32_t>(to, oldI32(from)); };

  // Changes a copy and sets it back, so the font's other fields survive.
  LogFont label = header.labelFont();
  label.lfHeight = kFrameLabelFontHeight;
  CopyStringLimited(label.lfFaceName, "Arial");
  header.setLabelFont(label);
  header.setMargins(0, 0, 0, 0);

  header.Set<uint8_t>(sheet_offset::kSizeCode, oldHeader[old_offset::kSizeCode]);
  header.Set<uint8_t>(sheet_offset::kLabelStyle, oldHeader[old_offset::kLabelStyle]);
  header.Set<uint8_t>(sheet_offset::kFrameSides, oldHeader[old_offset::kFrameSides]);
  // Added in 64 bits because the sum of two int32 values may not fit; a width of 4200 becomes
  // 5000.
  const int32_t width = static_cast<int32_t>(int64_t{oldI32(old_offset::kWidth)} + kOldSheetGrowth);
  const int32_t height = static_cast<int32_t>(int64_t{oldI32(old_offset::kHeight)} + kOldSheetGrowth);
  header.setWidth(width);
  header.Set<int32_t>(sheet_offset::kDrawableWidth, width);
  header.setHeight(height);
  header.Set<int32_t>(sheet_offset::kDrawableHeight, height);
  // Four neighbouring values at 11, 15, 19 and 23; the new insets must lie in the same order from
  // kColumnInsetLeft on.
  for (size_t inset = 0; inset < 4; ++inset)
    copyI32(old_offset::kInsets + 4 * inset, sheet_offset::kColumnInsetLeft + 4 * inset);
  copyI32(old_offset::kGridStep, sheet_offset::kGridStep);
  copyI32(old_offset::kUnitFactor, sheet_offset::kUnitFactor);
  copyI32(old_offset::kDecimalsIndex, sheet_offset::kDecimalsIndex);
  copyI32(old_offset::kColumns, sheet_offset::kColumns);
  copyI32(old_offset::kRows, sheet_offset::kRows);
  copyI32(old_offset::kUnread1, kUnreadValue1);
  copyI32(old_offset::kUnread2, kUnreadValue2);
  copyI32(old_offset::kFirstRow, sheet_offset::kFirstRow);
  copyI32(old_offset::kFirstColumn, sheet_offset::kFirstColumn);
  copyI32(old_offset::kUnread3, kUnreadValue3);
  copyI32(old_offset::kFCounterTotal, sheet_offset::kFCounterTotal);
  // The %b field keeps the first 20 characters, which may fill it.
  const size_t bLength =
      std::min(kBTextBytes, BoundedLength(oldHeader.subspan(old_offset::kBText, old_offset::kBTextBytes)));
  std::span<uint8_t> bField = header.bytes().subspan(sheet_offset::kBText, kBTextBytes);
  // Cleared first, so that a short text is followed by zeros and not by the rest of the former
  // one.
  std::fill(bField.begin(), bField.end(), uint8_t{0});
  std::memcpy(bField.data(), oldHeader.data() + old_offset::kBText, bLength);
  header.SetText(sheet_offset::kWText, kWTextBytes, "");
  // The origin is copied as stored, without the shift of 400 that the drawing's points get.
  copyI32(old_offset::kOriginX, sheet_offset::kOriginX);
  copyI32(old_offset::kOriginY, sheet_offset::kOriginY);
  for (int slot = 0; slot < kLayerCount; ++slot) {
    const size_t at = static_cast<size_t>(slot);
    header.setLayerFlags(slot, oldHeader[old_offset::kLayerFlags + at]);
    // Slot 2, for example, is read from 1152 + 18 = 1170, and at most 9 bytes, so a full name does
    // not run into slot 3.
    header.setLayerName(
        slot, FieldText(oldHeader.subspan(old_offset::kLayerNames + old_offset::kLayerNameBytes * at,
                                          old_offset::kLayerNameBytes)));
  }
  header.SetText(sheet_offset::kConverterText, kConverterTextBytes, "");
  header.SetText(sheet_offset::kConverterNote, kConverterNoteBytes, "");
}

}  // namespace kv
