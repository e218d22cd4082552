#include "data/sheet/element_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/element_header.h"
#include "support/element_fixture.h"
#include "support/recording_prompter.h"

namespace {

using kvtest::WithLength;

using kv::ElementList;

TEST(ElementListTest, StartsWith128000ZeroBytesAndNothingUsed) {
  ElementList list;
  ASSERT_TRUE(list.Create());
  EXPECT_EQ(list.capacity(), 128000u);
  EXPECT_EQ(list.used(), 0u);
  uint8_t* bytes = list.Lock();
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[127999], 0);
  list.Unlock();
}

TEST(ElementListTest, ReservingGrowsOnlyWhenTheCapacityIsNotAboveTheRequest) {
  kvtest::RecordingTrace trace;
  struct Case {
    uint32_t request;
    uint32_t capacity;
  };
  for (const Case& c : {Case{127999, 128000}, Case{128000, 192000}, Case{500000, 564000}}) {
    ElementList list;
    list.Create();
    trace.events().clear();
    uint8_t* address = list.Reserve(c.request);
    ASSERT_NE(address, nullptr) << c.request;
    EXPECT_EQ(list.capacity(), c.capacity) << c.request;
    EXPECT_EQ(list.block()->lockCount(), 1);
    EXPECT_EQ(address[c.capacity - 1], 0);  // grown bytes are zero
    const bool grew = c.capacity != 128000;
    EXPECT_EQ(std::count(trace.events().begin(), trace.events().end(),
                         "DL Realloc:|" + std::to_string(c.capacity)),
              grew ? 1 : 0);
    list.Unlock();
  }
}

// Reserved to be read into: the same growth, and what lies behind the list
// is zero (the list's own bytes are the reader's to write).
TEST(ElementListTest, ReservingForReadingGrowsAsReservingAndZeroesWhatLiesBehind) {
  for (const uint32_t request : {127999u, 128000u, 5000000u}) {
    ElementList list;
    list.Create();
    uint8_t* address = list.ReserveForReading(request, 12274);
    ASSERT_NE(address, nullptr) << request;
    EXPECT_EQ(list.capacity(), request < 128000 ? 128000 : request + 64000) << request;
    for (uint32_t i = request; i < list.capacity(); ++i) ASSERT_EQ(address[i], 0) << request << " " << i;
    list.Unlock();
  }
}

TEST(ElementListTest, AFailedReservationLeavesTheBlockAsItWas) {
  kvtest::RecordingTrace trace;
  ElementList list;
  list.Create();
  EXPECT_EQ(list.Reserve(kv::kMaxMemBlockBytes), nullptr);
  EXPECT_EQ(list.capacity(), 128000u);
  EXPECT_EQ(trace.events().back(), "DL Realloc->Failed|");
}

TEST(ElementListTest, AppendRequestsKeep32000BytesSpareAndGrowByTheRequestAnd128000) {
  kvtest::RecordingTrace trace;
  ElementList list;
  list.Create();
  list.setUsed(90000);
  EXPECT_EQ(list.RequestMemory(5999), 1);  // 90,000 + 5,999 + 32,000 < 128,000
  EXPECT_EQ(list.capacity(), 128000u);
  EXPECT_EQ(list.RequestMemory(6000), 1);
  EXPECT_EQ(list.capacity(), 128000u + 6000u + 128000u);
  EXPECT_EQ(trace.events().back(), "Memory Realloc:|262000");
  EXPECT_NE(std::find(trace.events().begin(), trace.events().end(), "DL Memory Request:|128000->262000"),
            trace.events().end());
  EXPECT_EQ(list.RequestMemory(kv::kMaxMemBlockBytes), 0);
  EXPECT_EQ(list.capacity(), 262000u);
  EXPECT_EQ(trace.events().back(), "DL Memory Request->Failed:|");
}

TEST(ElementListTest, TheUsedSizeStaysBelowTheCapacity) {
  ElementList list;
  list.Create();
  list.setUsed(200000);
  EXPECT_EQ(list.used(), 127999u);
  ElementList none;  // never created: nothing can be used or locked
  none.setUsed(10);
  EXPECT_EQ(none.used(), 0u);
  EXPECT_EQ(none.Lock(), nullptr);
  EXPECT_EQ(none.Reserve(10), nullptr);
  EXPECT_EQ(none.RequestMemory(10), 0);
}

// The offsets a walk visits, with the size of the bytes it hands over.
std::vector<std::pair<size_t, size_t>> Walk(std::vector<uint8_t> bytes) {
  std::vector<std::pair<size_t, size_t>> seen;
  kv::ForEachElement(std::span<uint8_t>(bytes),
                     [&](size_t offset, std::span<uint8_t> record) { seen.push_back({offset, record.size()}); });
  return seen;
}

TEST(ElementListTest, AWalkStepsByLengthAndNeverBackwardsOrIntoAHeader) {
  using Seen = std::vector<std::pair<size_t, size_t>>;
  const kvtest::Record line = kvtest::LineRecord({});  // 40 bytes
  struct Case {
    const char* what;
    std::vector<uint8_t> list;
    Seen seen;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"two whole", kvtest::ElementList({line, line}), {{0, 40}, {40, 40}}},
      {"zero length", kvtest::ElementList({line, WithLength(line, 0), line}), {{0, 40}, {40, 20}}},
      {"negative", kvtest::ElementList({line, WithLength(line, -40), line}), {{0, 40}, {40, 20}}},
      {"below the header", kvtest::ElementList({line, WithLength(line, 19), line}), {{0, 40}, {40, 20}}},
      {"past the end", kvtest::ElementList({line, WithLength(line, 41)}), {{0, 40}, {40, 40}}},
      {"header cut", std::vector<uint8_t>(line.begin(), line.begin() + 6), {{0, 6}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.list), c.seen) << c.what;
}

}  // namespace
