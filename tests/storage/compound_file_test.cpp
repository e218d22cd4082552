#include "platform/storage/compound_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/byte_order.h"
#include "support/compound_file.h"

namespace {

using kvtest::CompoundFileWithStreams;
using kvtest::CompoundLayout;

std::vector<uint8_t> Filled(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

// A small stream (in the small-sector container) and a large one (5 sectors).
struct TwoStreams {
  std::vector<uint8_t> small = Filled(300, 1);
  std::vector<uint8_t> large = Filled(4600, 2);
  CompoundLayout layout;
  std::vector<uint8_t> image = CompoundFileWithStreams({{u"Small", small}, {u"Large", large}}, &layout);
};

TEST(CompoundFileTest, ReadsSmallAndLargeStreamsOfTheRootByName) {
  TwoStreams f;
  kv::CompoundFile file;
  ASSERT_TRUE(file.Open(f.image));
  EXPECT_EQ(file.RootStreamNames(), (std::vector<std::u16string>{u"Small", u"Large"}));
  std::vector<uint8_t> data;
  ASSERT_TRUE(file.ReadRootStream(u"small", &data));
  EXPECT_EQ(data, f.small);
  ASSERT_TRUE(file.ReadRootStream(u"Large", &data));
  EXPECT_EQ(data, f.large);
  EXPECT_FALSE(file.ReadRootStream(u"Missing", &data));
}

TEST(CompoundFileTest, TheMinimalFileOpensWithNoStreams) {
  kv::CompoundFile file;
  ASSERT_TRUE(file.Open(kvtest::MinimalCompoundFile()));
  EXPECT_TRUE(file.RootStreamNames().empty());
}

void PutU32(std::vector<uint8_t>& image, size_t offset, uint32_t value) { kv::StoreLE<uint32_t>(image.data() + offset, value); }

struct BrokenCase {
  const char* what;
  std::function<void(std::vector<uint8_t>&, const CompoundLayout&)> patch;
  bool opens;
  bool smallReads;
  bool largeReads;
};

TEST(CompoundFileTest, BrokenFilesYieldNothingWhereTheyAreBroken) {
  const uint32_t kLarge = 1, kSmall = 0;
  const BrokenCase cases[] = {
      {"large stream chain loops back", [&](auto& im, const auto& l) {
         PutU32(im, CompoundLayout::FatEntryOffset(l.streamStarts[kLarge] + 2), l.streamStarts[kLarge]);
       }, true, true, false},
      {"large stream chain leaves the image", [&](auto& im, const auto& l) {
         PutU32(im, CompoundLayout::FatEntryOffset(l.streamStarts[kLarge]), 100000);
       }, true, true, false},
      {"large stream chain ends early", [&](auto& im, const auto& l) {
         PutU32(im, CompoundLayout::FatEntryOffset(l.streamStarts[kLarge] + 1), 0xFFFFFFFE);
       }, true, true, false},
      {"large stream size past the image", [&](auto& im, const auto& l) {
         PutU32(im, l.EntryOffset(2) + 120, 0x7FFFFFF0);
       }, true, true, false},
      {"image cut inside the large stream", [&](auto& im, const auto&) { im.resize(im.size() - 1000); },
       true, true, false},
      {"small stream chain loops", [&](auto& im, const auto& l) {
         PutU32(im, l.MiniFatEntryOffset(l.streamStarts[kSmall] + 1), l.streamStarts[kSmall]);
       }, true, false, true},
      {"small stream size past the container", [&](auto& im, const auto& l) {
         PutU32(im, l.EntryOffset(1) + 120, 4000);
       }, true, false, true},
      {"directory tree loops", [&](auto& im, const auto& l) { PutU32(im, l.EntryOffset(2) + 72, 1); },
       true, true, true},
      {"directory chain loops", [&](auto& im, const auto& l) {
         PutU32(im, CompoundLayout::FatEntryOffset(l.directorySector), l.directorySector);
       }, false, false, false},
      {"small-sector container outside the image", [&](auto& im, const auto& l) {
         PutU32(im, l.EntryOffset(0) + 116, 100000);
       }, false, false, false},
      {"table sector count past the image", [&](auto& im, const auto&) { PutU32(im, 44, 0x10000000); },
       false, false, false},
      {"table sector outside the image", [&](auto& im, const auto&) { PutU32(im, 76, 0x00FFFFFF); },
       false, false, false},
      {"unknown sector size", [&](auto& im, const auto&) { im[30] = 10; }, false, false, false},
      {"no signature", [&](auto& im, const auto&) { im[0] = 0; }, false, false, false},
      {"only the header", [&](auto& im, const auto&) { im.resize(512); }, false, false, false},
  };
  for (const BrokenCase& c : cases) {
    TwoStreams f;
    c.patch(f.image, f.layout);
    kv::CompoundFile file;
    EXPECT_EQ(file.Open(f.image), c.opens) << c.what;
    std::vector<uint8_t> data;
    EXPECT_EQ(file.ReadRootStream(u"Small", &data), c.smallReads) << c.what;
    if (c.smallReads) {
      EXPECT_EQ(data, f.small) << c.what;
    }
    EXPECT_EQ(file.ReadRootStream(u"Large", &data), c.largeReads) << c.what;
    if (c.largeReads) {
      EXPECT_EQ(data, f.large) << c.what;
    }
  }
}

TEST(CompoundFileTest, ADirectoryTreeThatLoopsListsEachStreamOnce) {
  TwoStreams f;
  PutU32(f.image, f.layout.EntryOffset(2) + 68, 1);  // left of the second points at the first
  PutU32(f.image, f.layout.EntryOffset(2) + 72, 2);  // right at itself
  kv::CompoundFile file;
  ASSERT_TRUE(file.Open(f.image));
  EXPECT_EQ(file.RootStreamNames().size(), 2u);
}

}  // namespace
