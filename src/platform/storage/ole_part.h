#pragma once
// Reader of the OLE part of a sheet file: the framework's serialised list of
// the sheet's embedded OLE items, stored after the element list.
//
//   uint32  item count
//   per item:
//     class tag: 0xFFFF, uint16 schema, uint16 name length, the name
//                ("CSchCntrItem", schema 0) the first time the class appears;
//                afterwards 0x8000 | the class's index in the archive's map
//                (0x7FFF, then uint32 0x80000000 | index, once the map is large)
//     uint32  object type (a versioning word of the client item)
//     uint32  item number
//     uint16  draw aspect
//     uint16  moniker flag
//     uint32  storage length, then the storage: a compound-file image
//
// Nothing is instantiated and the compound files are not opened here: each
// item's storage is kept as bytes, checked only for the compound-file
// signature, until the items are drawn. The sheet binds the n-th item read
// (from 0) to its Ole Object elements of ordinal n.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/byte_source.h"

namespace kv {

inline constexpr std::string_view kOleItemClassName = "CSchCntrItem";
constexpr uint16_t kOleItemSchema = 0;

// Archive class and object tags.
constexpr uint16_t kArchiveNullTag = 0x0000;
constexpr uint16_t kArchiveNewClassTag = 0xFFFF;
constexpr uint16_t kArchiveClassTag = 0x8000;
constexpr uint16_t kArchiveBigObjectTag = 0x7FFF;
constexpr uint32_t kArchiveBigClassTag = 0x80000000;

constexpr size_t kCompoundFileSignatureBytes = 8;
bool HasCompoundFileSignature(std::span<const uint8_t> bytes);

// Bytes of an item after its class tag: the client item's fields, the storage
// length and at least a compound-file signature.
constexpr size_t kOleItemFieldBytes = 12;
constexpr size_t kMinOleItemBytes = 2 + kOleItemFieldBytes + 4 + kCompoundFileSignatureBytes;

struct OleItem {
  std::string className;
  uint32_t objectType = 0;
  uint32_t itemNumber = 0;
  uint16_t drawAspect = 0;
  uint16_t moniker = 0;
  std::vector<uint8_t> storage;  // the compound-file image, unopened
};

struct OlePart {
  uint32_t storedCount = 0;    // the item count as stored
  std::vector<OleItem> items;  // the items read whole, in stored order
};

// Reads the OLE part from the source's current position. Every length is
// bounded by the bytes left. Returns true when all stored items were read;
// otherwise false with *error saying what was wrong and where, *part keeping
// the items read whole before the fault.
bool ReadOlePart(ByteSource& source, OlePart* part, std::string* error);

}  // namespace kv
