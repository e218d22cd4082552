#pragma once
// The 20-byte header at the start of every element record.
//
//   0  uint16  kind word: low byte the kind, 0x1000 highlighted (drawn in the
//              Select colour), 0x4000 marked (no effect), 0x8000 deleted
//   2  uint16  not interpreted
//   4  int32   record length, header included; 0 = the list is corrupt here
//   8  uint32  pen colour (0x00BBGGRR)
//  12  uint32  fill colour
//  16  uint8   layer: 0 none, b = 1..255 layer slot b - 1
//  17  3 bytes not interpreted
//
// The only header write is the deleted mark; it is made in memory only.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/records/record_bytes.h"

namespace kv {

constexpr size_t kElementHeaderBytes = 20;

constexpr size_t kHeaderKindWordOffset = 0;
constexpr size_t kHeaderLengthOffset = 4;
constexpr size_t kHeaderPenColorOffset = 8;
constexpr size_t kHeaderFillColorOffset = 12;
constexpr size_t kHeaderLayerOffset = 16;

constexpr uint16_t kKindWordHighlighted = 0x1000;
constexpr uint16_t kKindWordMarked = 0x4000;
constexpr uint16_t kKindWordDeleted = 0x8000;
// A walker dispatches on the kind word masked with this: a deleted record's
// value is then above every kind and falls to no handler.
constexpr uint16_t kKindWordDispatchMask = 0x80FF;

// The kind word and the length of the record at the start of `bytes`; bytes
// missing at the end read as zero.
uint16_t LoadKindWord(std::span<const uint8_t> bytes);
int32_t LoadRecordLength(std::span<const uint8_t> bytes);

class ElementHeader {
 public:
  explicit ElementHeader(std::span<uint8_t> record) : bytes_(record) {}

  uint16_t KindWord() const { return bytes_.Get<uint16_t>(kHeaderKindWordOffset); }
  uint8_t Kind() const { return static_cast<uint8_t>(KindWord() & 0xFF); }
  uint16_t DispatchKind() const { return KindWord() & kKindWordDispatchMask; }
  bool IsHighlighted() const { return (KindWord() & kKindWordHighlighted) != 0; }
  bool IsMarked() const { return (KindWord() & kKindWordMarked) != 0; }
  bool IsDeleted() const { return (KindWord() & kKindWordDeleted) != 0; }

  int32_t Length() const { return bytes_.Get<int32_t>(kHeaderLengthOffset); }
  uint32_t PenColor() const { return bytes_.Get<uint32_t>(kHeaderPenColorOffset); }
  uint32_t FillColor() const { return bytes_.Get<uint32_t>(kHeaderFillColorOffset); }
  uint8_t Layer() const { return bytes_.Get<uint8_t>(kHeaderLayerOffset); }

  void MarkDeleted();

 private:
  RecordBytes bytes_;
};

}  // namespace kv
