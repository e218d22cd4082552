#pragma once
// Sheet files (kind 0) built in code: banner and signature, the header of
// the current or the previous version, the stored list length, the element
// records and, when the signature says so, the OLE part.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/ole_part_fixture.h"
#include "support/sheet_header_fixture.h"

namespace kvtest {

constexpr std::initializer_list<uint8_t> kSheetCurrentSignature = {0x01, 0x04, 0x04, 0x05, 0x10};
constexpr std::initializer_list<uint8_t> kSheetCurrentNoOleSignature = {0x01, 0x04, 0x04, 0x05, 0x11};
constexpr std::initializer_list<uint8_t> kSheetPreviousSignature = {0x01, 0x04, 0x04, 0x04, 0x00};
constexpr std::initializer_list<uint8_t> kSheetPreviousNoOleSignature = {0x01, 0x04, 0x04, 0x04, 0x01};
// Version 2, the old format.
constexpr std::initializer_list<uint8_t> kSheetOldSignature = {0x01, 0x04, 0x04, 0x03, 0x00};

struct SheetImage {
  int version = 1;       // 1 or 10
  bool olePart = true;   // the signature announces an OLE part, which is written
  SheetHeaderFields header{};
  std::vector<Record> elements{};
  std::vector<OleItemFields> oleItems{};
  std::optional<int32_t> storedLength{};  // the list length as stored; default: the records' size

  ByteWriter build() const;
};

// Offset of the stored list length in a sheet file of version 1 or 10; the
// records follow it.
size_t ElementLengthOffset(int version);

}  // namespace kvtest
