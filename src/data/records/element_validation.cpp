/*
 * Decides whether a record can be read by its kind's layout, testing the length first, then the
 * fixed payload, the stored counts and the texts. Each step relies on the ones before it, so the
 * order must stay, and the first failure is the one reported.
 */
#include "data/records/element_validation.h"

#include "data/records/element_header.h"
#include "data/records/element_kinds.h"

namespace kv {

namespace {

bool CountsFit(std::span<const uint8_t> record, uint8_t kind) {
  uint64_t payload = record.size() - kElementHeaderBytes;
  // These loads have no bounds check of their own; the caller must already have found the fixed
  // payload present.
  const uint8_t* p = record.data() + kElementHeaderBytes;
  if (kind == kElementPolygon) {
    int32_t corners = LoadLE<int32_t>(p + 0);
    int32_t hatches = LoadLE<int32_t>(p + 12);
    if (corners < 0 || hatches < 0) return false;
    // Four corners and two hatch segments need 20 + 32 + 32 = 84 payload bytes, so a record of at
    // least 104.
    return kPolygonPayloadBytes + 8 * uint64_t(corners) + 16 * uint64_t(hatches) <= payload;
  }
  if (kind == kElementMetafile) {
    return kMetafilePayloadBytes + uint64_t(LoadLE<uint32_t>(p + 16)) <= payload;
  }
  return true;
}

bool TextsEndInside(std::span<const uint8_t> record, size_t offset, int count) {
  size_t end = 0;
  return count <= 0 || FindTextEnds(record, offset, static_cast<size_t>(count), &end);
}

}  // namespace

RecordCheck ValidateElementRecord(std::span<const uint8_t> rest) {
  // Eight bytes are enough to read the length, so a zero length is reported even where fewer than
  // 20 bytes remain.
  if (rest.size() < kHeaderLengthOffset + 4) return RecordCheck::kRunsPastList;
  int32_t length = LoadRecordLength(rest);
  if (length == 0) return RecordCheck::kZeroLength;
  // The sign is tested before the cast, which would turn a negative length into a huge one.
  if (length < 0 || static_cast<uint32_t>(length) < kElementHeaderBytes) return RecordCheck::kBelowHeader;
  if (static_cast<uint64_t>(length) > rest.size()) return RecordCheck::kRunsPastList;

  std::span<const uint8_t> record = rest.first(static_cast<size_t>(length));
  uint8_t kind = static_cast<uint8_t>(LoadKindWord(record) & 0xFF);
  ElementLayout layout = ElementLayoutOf(kind);
  size_t fixedEnd = kElementHeaderBytes + layout.fixedPayloadBytes;
  // Kinds without a layout have a fixed size of 0 and no texts, so a bare 20-byte record passes.
  if (record.size() < fixedEnd) return RecordCheck::kShorterThanKind;
  if (!CountsFit(record, kind)) return RecordCheck::kCountsOutside;
  if (!TextsEndInside(record, fixedEnd, layout.texts)) return RecordCheck::kTextsOutside;
  return RecordCheck::kOk;
}

}  // namespace kv
