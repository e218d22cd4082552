#pragma once
// The check of one element record before any walker reads its payload. It
// gives the walker what it needs to decide how to treat a record: whole, cut
// off the list, or whole in length but not usable.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kv {

enum class RecordCheck {
  kOk,
  kZeroLength,       // length 0: the list is corrupt from this record on
  kBelowHeader,      // length negative or below the 20-byte header
  kRunsPastList,     // the record (or its header) reaches beyond the list
  kShorterThanKind,  // length below the header plus the kind's fixed payload
  kCountsOutside,    // polygon points and segments or metafile data reach past the record
  kTextsOutside,     // a text is not terminated inside the record
};

// Checks the record at the start of `rest`: the bytes from the record's
// offset to the end of the list. The kind is the low byte of the kind word,
// whether or not the record is marked deleted; kinds whose payload is never
// read (17, 19, above 21) need only a whole header. Sums are taken in 64 bits.
RecordCheck ValidateElementRecord(std::span<const uint8_t> rest);

}  // namespace kv
