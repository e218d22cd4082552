#include "platform/storage/ole_part.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/byte_order.h"
#include "support/byte_writer.h"
#include "support/ole_part_fixture.h"

namespace {

using kvtest::ByteWriter;
using kvtest::OleItemFields;

struct Result {
  bool ok;
  kv::OlePart part;
  std::string error;
  uint64_t position;
};

Result Read(const std::vector<uint8_t>& bytes) {
  kv::MemorySource source(bytes);
  Result r;
  r.ok = kv::ReadOlePart(source, &r.part, &r.error);
  r.position = source.Position();
  return r;
}

TEST(OlePart, ReadsItemsInOrderWithTheirStorage) {
  std::vector<uint8_t> second = kvtest::MinimalCompoundFile();
  second.insert(second.end(), {1, 2, 3});
  std::vector<uint8_t> bytes = kvtest::OlePartBytes({
      {.itemNumber = 1},
      {.objectType = 7, .itemNumber = 2, .drawAspect = 4, .moniker = 1, .storage = second},
  });
  bytes.insert(bytes.end(), {0xAA, 0xBB});  // whatever follows the part stays unread

  Result r = Read(bytes);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.part.storedCount, 2u);
  ASSERT_EQ(r.part.items.size(), 2u);
  EXPECT_EQ(r.part.items[0].className, "CSchCntrItem");
  EXPECT_EQ(r.part.items[1].className, "CSchCntrItem");
  EXPECT_EQ(r.part.items[0].itemNumber, 1u);
  EXPECT_EQ(r.part.items[0].storage, kvtest::MinimalCompoundFile());
  EXPECT_EQ(r.part.items[1].objectType, 7u);
  EXPECT_EQ(r.part.items[1].itemNumber, 2u);
  EXPECT_EQ(r.part.items[1].drawAspect, 4);
  EXPECT_EQ(r.part.items[1].moniker, 1);
  EXPECT_EQ(r.part.items[1].storage, second);
  EXPECT_EQ(r.position, bytes.size() - 2);
}

TEST(OlePart, EmptyPartHasNoItems) {
  Result r = Read(ByteWriter().u32(0).take());
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.part.items.empty());
  EXPECT_EQ(r.position, 4u);
}

TEST(OlePart, LaterItemsMayNameTheirClassWithTheLargeTag) {
  std::vector<uint8_t> bytes = kvtest::OlePartBytes({{}, {}});
  std::vector<uint8_t> one = kvtest::OlePartBytes({{}});
  // Replace the second item's 0x8001 by 0x7FFF and 0x80000001.
  size_t tag = one.size();
  ByteWriter w;
  w.bytes(std::span(bytes).first(tag)).u16(0x7FFF).u32(0x80000001).bytes(std::span(bytes).subspan(tag + 2));
  Result r = Read(w.take());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.part.items.size(), 2u);
}

// Each case changes one thing of a part of two good items; the first item is
// kept whenever the fault lies in the second.
TEST(OlePart, MalformedPartsFailCleanlyKeepingWhatWasRead) {
  const std::vector<uint8_t> good = kvtest::OlePartBytes({{}, {}});
  const size_t firstItem = 4;
  const size_t secondItem = kvtest::OlePartBytes({{}}).size();
  const size_t firstStorageLength = firstItem + 2 + 2 + 2 + 12 + 12;
  const size_t secondStorageLength = secondItem + 2 + 12;
  auto patched16 = [&](size_t at, uint16_t v) {
    auto b = good;
    kv::StoreLE(b.data() + at, v);
    return b;
  };
  auto patched32 = [&](size_t at, uint32_t v) {
    auto b = good;
    kv::StoreLE(b.data() + at, v);
    return b;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t itemsKept;
    const char* errorHas;
  };
  const Case cases[] = {
      {"no count", {1, 0}, 0, "count"},
      {"count larger than the items stored", patched32(0, 3), 2, "class tag"},
      {"count of four billion", patched32(0, 0xFFFFFFFF), 0, "count"},
      {"unknown class", patched16(firstItem + 2 + 2 + 2, 'X'), 0, "class"},
      {"class name longer than the part", patched16(firstItem + 4, 0xFFFF), 0, "class name"},
      {"schema other than 0", patched16(firstItem + 2, 1), 0, "schema"},
      {"null item", patched16(secondItem, 0x0000), 1, "empty item"},
      {"object reference instead of a class", patched16(secondItem, 0x0002), 1, "object"},
      {"class reference to an object", patched16(secondItem, 0x8002), 1, "names no class"},
      {"class reference beyond the map", patched16(secondItem, 0x8009), 1, "names no class"},
      {"first item's storage past the end", patched32(firstStorageLength, 0x7FFFFFFF), 0,
       "runs past the end"},
      {"second item's storage past the end",
       patched32(secondStorageLength, static_cast<uint32_t>(good.size())), 1, "runs past the end"},
      {"storage without the compound-file signature", patched16(secondStorageLength + 4, 0), 1,
       "compound file"},
      {"storage shorter than the signature", patched32(secondStorageLength, 4), 1, "compound file"},
      {"cut inside the second item's fields", cut(secondItem + 6), 1, "fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = Read(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.part.items.size(), c.itemsKept);
    EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    EXPECT_LE(r.position, c.bytes.size());
  }
}

TEST(OlePart, EveryCutOfAPartFailsWithoutReadingPastIt) {
  const std::vector<uint8_t> good = kvtest::OlePartBytes({{}, {.itemNumber = 2}, {.itemNumber = 3}});
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + n);
    Result r = Read(bytes);
    ASSERT_FALSE(r.ok) << n;
    EXPECT_LT(r.part.items.size(), 3u);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(OlePart, ErrorNamesTheItemAndWhereItStarts) {
  std::vector<uint8_t> bytes = kvtest::OlePartBytes({{}, {}});
  size_t secondItem = kvtest::OlePartBytes({{}}).size();
  kv::StoreLE<uint16_t>(bytes.data() + secondItem, 0x8005);
  Result r = Read(bytes);
  EXPECT_NE(r.error.find("item 2 of 2 (from byte " + std::to_string(secondItem) + ")"), std::string::npos)
      << r.error;
}

TEST(OlePart, CompoundFileSignature) {
  EXPECT_TRUE(kv::HasCompoundFileSignature(kvtest::MinimalCompoundFile()));
  std::vector<uint8_t> seven(kvtest::kCompoundFileSignature, kvtest::kCompoundFileSignature + 7);
  EXPECT_FALSE(kv::HasCompoundFileSignature(seven));
}

}  // namespace
