#include "platform/core/byte_source.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/byte_writer.h"
#include "support/temp_dir.h"

namespace {

TEST(ByteSource, ReadsLittleEndianFields) {
  auto bytes = kvtest::ByteWriter().u8(0x12).u16(0x3456).i32(-2).u32(0xDEADBEEF).take();
  kv::MemorySource source(bytes);
  EXPECT_EQ(source.ReadU8(), 0x12);
  EXPECT_EQ(source.ReadU16(), 0x3456);
  EXPECT_EQ(source.ReadI32(), -2);
  EXPECT_EQ(source.ReadU32(), 0xDEADBEEFu);
  EXPECT_FALSE(source.AtEnd());
  EXPECT_EQ(source.Remaining(), 0u);
  EXPECT_EQ(source.GetByte(), -1);
  EXPECT_TRUE(source.AtEnd());
}

TEST(ByteSource, ShortReadGivesZeroForMissingBytesAndSetsEnd) {
  std::vector<uint8_t> bytes = {0x01, 0x02};
  kv::MemorySource source(bytes);
  EXPECT_EQ(source.ReadU32(), 0x0201u);
  EXPECT_TRUE(source.AtEnd());
}

TEST(ByteSource, SkipPastTheEndStopsThere) {
  std::vector<uint8_t> bytes(10);
  kv::MemorySource source(bytes);
  EXPECT_TRUE(source.Skip(4));
  EXPECT_FALSE(source.Skip(100));
  EXPECT_EQ(source.Position(), 10u);
  EXPECT_TRUE(source.AtEnd());
  source.Seek(3);
  EXPECT_FALSE(source.AtEnd());
  EXPECT_EQ(source.Position(), 3u);
}

TEST(FileSource, ReadsAcrossItsBuffer) {
  kvtest::TempDir dir;
  kvtest::ByteWriter w;
  for (uint32_t i = 0; i < 50000; ++i) w.u32(i);
  w.writeTo(dir.file("big.bin"));
  auto file = kv::FileSource::Open(dir.file("big.bin"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 200000u);
  file->Seek(65534);  // straddles the 64 KiB buffer's edge: end of 16383, start of 16384
  EXPECT_EQ(file->ReadU32(), 0x40000000u);
  file->Seek(0);
  for (uint32_t i = 0; i < 50000; ++i) ASSERT_EQ(file->ReadU32(), i);
  EXPECT_FALSE(file->AtEnd());
  std::vector<uint8_t> chunk(100000);
  file->Seek(100000);
  EXPECT_EQ(file->Read(chunk.data(), chunk.size()), chunk.size());
  uint32_t value;
  std::memcpy(&value, chunk.data() + 4, 4);
  EXPECT_EQ(value, 25001u);
  EXPECT_EQ(file->Read(chunk.data(), 1), 0u);
  EXPECT_TRUE(file->AtEnd());
}

TEST(FileSource, RefusesWhatIsNotARegularFile) {
  kvtest::TempDir dir;
  std::string error;
  EXPECT_FALSE(kv::FileSource::Open(dir.path(), &error));
  EXPECT_EQ(error, "not a regular file");
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  EXPECT_FALSE(kv::FileSource::Open(dir.file("fifo"), &error));  // must not block
  EXPECT_EQ(error, "not a regular file");
  EXPECT_FALSE(kv::FileSource::Open(dir.file("missing"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(kv::FileSource::Open("", &error));
}

// Large reads land where they are asked, whatever the destination's place
// in its page against the file position's, up to the end of the file.
TEST(FileSource, ReadsLargeStretchesIntoAnyPlace) {
  kvtest::TempDir dir;
  kvtest::ByteWriter w;
  for (uint32_t i = 0; i < 700000; ++i) w.u8(static_cast<uint8_t>(i * 7 + i / 251));
  const std::vector<uint8_t> bytes = w.take();
  kvtest::ByteWriter().bytes(bytes).writeTo(dir.file("big.bin"));
  auto file = kv::FileSource::Open(dir.file("big.bin"));
  ASSERT_TRUE(file);
  struct Case {
    uint64_t position;
    size_t place;  // of the destination in a page-aligned buffer
    size_t count;
  };
  for (const Case& c : {Case{0, 0, 300000}, Case{12274, 0, 400000}, Case{12274, 4082, 400000}, Case{5, 3, 699995},
                        Case{600001, 11, 200000}}) {
    std::vector<uint8_t> buffer(c.place + c.count + 4096, 0xCC);
    const size_t shift = (4096 - reinterpret_cast<uintptr_t>(buffer.data()) % 4096) % 4096;
    buffer.resize(buffer.size() + shift, 0xCC);
    uint8_t* destination = buffer.data() + shift + c.place;
    file->Seek(c.position);
    const size_t expected = std::min<size_t>(c.count, bytes.size() - c.position);
    EXPECT_EQ(file->Read(destination, c.count), expected) << c.position;
    EXPECT_TRUE(std::equal(destination, destination + expected, bytes.begin() + static_cast<ptrdiff_t>(c.position)))
        << c.position << " into " << c.place;
    EXPECT_EQ(destination[c.count], 0xCC) << "nothing beyond";
  }
}

}  // namespace
