#include "data/records/element_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/element_header.h"
#include "data/records/element_kinds.h"
#include "platform/core/byte_order.h"
#include "support/element_fixture.h"

namespace {

using kvtest::WithLength;

using namespace kv;
using kvtest::Record;

// The record cut to `length` bytes with its length field saying so.
Record CutTo(Record r, size_t length) {
  r.resize(length);
  return WithLength(std::move(r), static_cast<int32_t>(length));
}

TEST(ElementValidation, EveryWellFormedKindPasses) {
  for (const Record& r : kvtest::OneRecordOfEachKind()) {
    SCOPED_TRACE("kind " + std::to_string(r[0]));
    EXPECT_EQ(ValidateElementRecord(r), RecordCheck::kOk);
  }
}

TEST(ElementValidation, LengthChecks) {
  Record line = kvtest::LineRecord({});
  Record twoLines = kvtest::ElementList({line, line});
  struct Case {
    const char* what;
    std::vector<uint8_t> rest;
    RecordCheck expected;
  };
  const Case cases[] = {
      {"zero length", WithLength(line, 0), RecordCheck::kZeroLength},
      {"length 19", WithLength(line, 19), RecordCheck::kBelowHeader},
      {"length 1", WithLength(line, 1), RecordCheck::kBelowHeader},
      {"negative length", WithLength(line, -40), RecordCheck::kBelowHeader},
      {"most negative length", WithLength(line, INT32_MIN), RecordCheck::kBelowHeader},
      {"one byte past the list", WithLength(line, 41), RecordCheck::kRunsPastList},
      {"huge length", WithLength(line, INT32_MAX), RecordCheck::kRunsPastList},
      {"header cut before its length", std::vector<uint8_t>(line.begin(), line.begin() + 7),
       RecordCheck::kRunsPastList},
      {"header cut after its length", std::vector<uint8_t>(line.begin(), line.begin() + 12),
       RecordCheck::kRunsPastList},
      {"ends exactly at the list's end", line, RecordCheck::kOk},
      {"followed by another record", twoLines, RecordCheck::kOk},
      {"nothing left", {}, RecordCheck::kRunsPastList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ValidateElementRecord(c.rest), c.expected);
  }
}

// One byte short of the kind's fixed payload, for every kind that has one.
TEST(ElementValidation, RecordShorterThanItsKindIsRejected) {
  for (const Record& r : kvtest::OneRecordOfEachKind()) {
    size_t fixed = ElementLayoutOf(r[0]).fixedPayloadBytes;
    if (fixed == 0) continue;
    SCOPED_TRACE("kind " + std::to_string(r[0]));
    EXPECT_EQ(ValidateElementRecord(CutTo(r, 20 + fixed - 1)), RecordCheck::kShorterThanKind);
  }
}

TEST(ElementValidation, KindSizesAsStored) {
  struct Case {
    Record record;
    size_t minimum;  // the shortest record length that passes
  };
  const Case cases[] = {
      {kvtest::LineRecord({}), 40},
      {kvtest::JunctionRecord({}), 32},
      {kvtest::CableRecord({}), 224},
      {kvtest::TextRecord({.text = ""}), 133},
      {kvtest::TextRecord({.kind = kElementTextPair}), 134},
      {kvtest::WireNumberRecord({}), 20 + 1448 + 13},
      {kvtest::RectangleRecord({}), 40},
      {kvtest::CircleRecord({}), 36},
      {kvtest::ArcRecord({}), 52},
      {kvtest::PolygonRecord({}), 40},
      {kvtest::DimensionRecord({}), 233},
      {kvtest::OleObjectRecord({}), 44},
      {kvtest::WallRecord({}), 166},
      {kvtest::MetafileRecord({}), 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.record[0]));
    EXPECT_EQ(c.record.size(), c.minimum);
    EXPECT_EQ(ValidateElementRecord(c.record), RecordCheck::kOk);
    EXPECT_NE(ValidateElementRecord(CutTo(c.record, c.minimum - 1)), RecordCheck::kOk);
  }
}

TEST(ElementValidation, KindsNeverReadNeedOnlyAHeader) {
  for (uint8_t kind : {uint8_t{17}, uint8_t{19}, uint8_t{22}, uint8_t{255}}) {
    EXPECT_EQ(ValidateElementRecord(kvtest::ElementRecord(kind, {})), RecordCheck::kOk);
  }
}

TEST(ElementValidation, PolygonCountsMustFitTheRecord) {
  Record polygon =
      kvtest::PolygonRecord({.corners = {{0, 0}, {1, 1}, {2, 0}}, .hatches = {{{0, 0}, {1, 1}}}});
  auto withCounts = [&](int32_t n, int32_t m) {
    Record r = polygon;
    StoreLE<int32_t>(r.data() + 20, n);
    StoreLE<int32_t>(r.data() + 20 + 12, m);
    return ValidateElementRecord(r);
  };
  EXPECT_EQ(withCounts(3, 1), RecordCheck::kOk);
  EXPECT_EQ(withCounts(5, 0), RecordCheck::kOk);  // the same bytes read as points
  EXPECT_EQ(withCounts(4, 1), RecordCheck::kCountsOutside);
  EXPECT_EQ(withCounts(3, 2), RecordCheck::kCountsOutside);
  EXPECT_EQ(withCounts(-1, 1), RecordCheck::kCountsOutside);
  EXPECT_EQ(withCounts(3, -1), RecordCheck::kCountsOutside);
  // 8n and 16m wrap to 0 in 32 bits.
  EXPECT_EQ(withCounts(0x20000000, 0), RecordCheck::kCountsOutside);
  EXPECT_EQ(withCounts(0, 0x10000000), RecordCheck::kCountsOutside);
  EXPECT_EQ(withCounts(INT32_MAX, INT32_MAX), RecordCheck::kCountsOutside);
}

TEST(ElementValidation, MetafileSizeMustFitTheRecord) {
  Record picture = kvtest::MetafileRecord({.picture = {1, 2, 3, 4}});
  auto withSize = [&](uint32_t size) {
    Record r = picture;
    StoreLE<uint32_t>(r.data() + 20 + 16, size);
    return ValidateElementRecord(r);
  };
  EXPECT_EQ(withSize(4), RecordCheck::kOk);
  EXPECT_EQ(withSize(0), RecordCheck::kOk);
  EXPECT_EQ(withSize(5), RecordCheck::kCountsOutside);
  EXPECT_EQ(withSize(0xFFFFFFFF), RecordCheck::kCountsOutside);
  EXPECT_EQ(withSize(0xFFFFFFD8), RecordCheck::kCountsOutside);  // 40 + size wraps in 32 bits
}

TEST(ElementValidation, TextsMustEndInsideTheRecord) {
  struct Case {
    const char* what;
    Record record;
    size_t cut;  // bytes dropped from the end (the last terminators)
    RecordCheck expected;
  };
  const Case cases[] = {
      {"text without terminator", kvtest::TextRecord({.text = "abc"}), 1, RecordCheck::kTextsOutside},
      {"kind 20 without its second text", kvtest::TextRecord({.kind = kElementTextPair, .text = "a"}), 1,
       RecordCheck::kTextsOutside},
      {"wire number with twelve texts", kvtest::WireNumberRecord({}), 1, RecordCheck::kTextsOutside},
      {"dimension without terminator", kvtest::DimensionRecord({.text = "10"}), 1,
       RecordCheck::kTextsOutside},
      {"symbol without its name's terminator", kvtest::SymbolRecord({.name = "K", .symbolText = ""}), 2,
       RecordCheck::kTextsOutside},
      {"symbol without its unread 13th text", kvtest::SymbolRecord({.name = "K", .symbolText = ""}), 1,
       RecordCheck::kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ValidateElementRecord(CutTo(c.record, c.record.size() - c.cut)), c.expected);
  }
}

TEST(ElementValidation, RecordLongerThanItsTextsPasses) {
  Record r = kvtest::TextRecord({.text = "abc"});
  r.insert(r.end(), {'x', 'y'});
  EXPECT_EQ(ValidateElementRecord(WithLength(r, static_cast<int32_t>(r.size()))), RecordCheck::kOk);
}

TEST(ElementValidation, DeletedBitDoesNotChangeTheCheck) {
  Record r = kvtest::TextRecord({.text = "abc"}, {.flags = kKindWordDeleted});
  EXPECT_EQ(ValidateElementRecord(r), RecordCheck::kOk);
  EXPECT_EQ(ValidateElementRecord(CutTo(r, 100)), RecordCheck::kShorterThanKind);
}

TEST(ElementValidation, OnlyTheRecordItselfIsExamined) {
  // The terminator of an unterminated text lies in the next record.
  Record text = CutTo(kvtest::TextRecord({.text = "abc"}), 135);
  Record next = kvtest::LineRecord({});
  EXPECT_EQ(ValidateElementRecord(kvtest::ElementList({text, next})), RecordCheck::kTextsOutside);
}

}  // namespace
