#pragma once
// The project settings block g_projectHeader: 20,128 bytes stored in the
// project file byte for byte. Only the fields below are used; every other
// byte is carried as read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/limits.h"
#include "data/records/byte_record.h"
#include "platform/core/strings.h"

namespace kv {

constexpr size_t kProjectHeaderBytes = 20128;
// Files of the previous version hold the block up to the %i2 text and two bytes more.
constexpr size_t kProjectHeaderV10Bytes = 2720;

// The information texts of the codes %id, %if, %io, %ir, %i1 and %i2.
enum InfoTextIndex : int { kInfoId = 0, kInfoIf, kInfoIo, kInfoIr, kInfoI1, kInfoI2, kInfoTextCount };

constexpr size_t kVariableValueBytes = 256;
constexpr size_t kVariableNameBytes = 16;

namespace project_offset {
constexpr size_t kWireNumberTextDx = 116;  // int32, used when old sheets are converted
constexpr size_t kWireNumberTextDy = 120;  // int32
constexpr size_t kZoneNumberingFlags = 296;  // uint8
constexpr size_t kFirstColumnNumber = 300;   // int32
constexpr size_t kFirstRowNumber = 304;      // int32
constexpr size_t kZoneSpacingMode = 308;     // uint8
constexpr size_t kUprightPinNames = 309;     // uint8
constexpr size_t kInfoTexts[kInfoTextCount] = {310, 2378, 2458, 2538, 2558, 2638};
constexpr size_t kInfoTextWidths[kInfoTextCount] = {2068, 80, 80, 20, 80, 80};
constexpr size_t kVariableValues = 2718;  // 64 x char[256]
constexpr size_t kVariableNames = 19102;  // 64 x char[16]
constexpr size_t kNumberTextOption = 20126;  // uint8
}  // namespace project_offset

static_assert(project_offset::kInfoTexts[kInfoI2] + project_offset::kInfoTextWidths[kInfoI2] ==
              project_offset::kVariableValues);
static_assert(project_offset::kVariableValues + kProjectVariableCount * kVariableValueBytes ==
              project_offset::kVariableNames);
static_assert(project_offset::kVariableNames + kProjectVariableCount * kVariableNameBytes ==
              project_offset::kNumberTextOption);
static_assert(project_offset::kVariableValues + 2 == kProjectHeaderV10Bytes);

// Zone numbering flags: a clear bit imposes the project's first number on
// every sheet.
constexpr uint8_t kZoneKeepSheetFirstColumn = 0x01;
constexpr uint8_t kZoneKeepSheetFirstRow = 0x10;

class ProjectHeader : public ByteRecord<kProjectHeaderBytes> {
 public:
  int32_t wireNumberTextDx() const { return Get<int32_t>(project_offset::kWireNumberTextDx); }
  int32_t wireNumberTextDy() const { return Get<int32_t>(project_offset::kWireNumberTextDy); }

  uint8_t zoneNumberingFlags() const { return Get<uint8_t>(project_offset::kZoneNumberingFlags); }
  void setZoneNumberingFlags(uint8_t v) { Set(project_offset::kZoneNumberingFlags, v); }
  int32_t firstColumnNumber() const { return Get<int32_t>(project_offset::kFirstColumnNumber); }
  void setFirstColumnNumber(int32_t v) { Set(project_offset::kFirstColumnNumber, v); }
  int32_t firstRowNumber() const { return Get<int32_t>(project_offset::kFirstRowNumber); }
  void setFirstRowNumber(int32_t v) { Set(project_offset::kFirstRowNumber, v); }
  // Non-zero: each next zone position is taken from the unrounded one.
  uint8_t zoneSpacingMode() const { return Get<uint8_t>(project_offset::kZoneSpacingMode); }
  void setZoneSpacingMode(uint8_t v) { Set(project_offset::kZoneSpacingMode, v); }
  uint8_t uprightPinNames() const { return Get<uint8_t>(project_offset::kUprightPinNames); }
  void setUprightPinNames(uint8_t v) { Set(project_offset::kUprightPinNames, v); }

  // The raw field of an information text (it may lack a terminator) and its text.
  std::span<const char> infoField(int index) const;
  std::string infoText(int index) const { return FieldText(infoField(index)); }
  void setInfoText(int index, std::string_view text);

  // Project variable i (0 to 63): its value and its name; empty outside the range.
  std::string variableValue(int index) const;
  std::string variableName(int index) const;

  // Non-zero: the entries' number texts stand for their numbers.
  uint8_t numberTextOption() const { return Get<uint8_t>(project_offset::kNumberTextOption); }
};

extern ProjectHeader g_projectHeader;

}  // namespace kv
