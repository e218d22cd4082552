#include "platform/core/strings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/byte_writer.h"

namespace {

struct CopyCase {
  const char* source;
  int limit;
  const char* expected;
};

TEST(CopyStringLimited, CutsAtTheLimitWithTerminator) {
  const CopyCase cases[] = {
      {"123456789", 10, "123456789"},
      {"1234567890", 10, "123456789"},
      {"", 10, ""},
      {"abcdefghijklmnopqrstuvwxyzABCDEFGH", 32, "abcdefghijklmnopqrstuvwxyzABCDE"},
      {"ab", 1, ""},
  };
  for (const auto& c : cases) {
    char out[40];
    std::memset(out, 'X', sizeof out);
    kv::CopyStringLimited(out, c.source, c.limit);
    EXPECT_STREQ(out, c.expected) << c.source << " limit " << c.limit;
    EXPECT_EQ(out[c.limit], 'X') << "wrote past the limit";
  }
}

TEST(CopyStringLimited, NonPositiveLimitWritesNothing) {
  char out[4] = {'a', 'b', 'c', 0};
  kv::CopyStringLimited(out + 1, "xyz", 0);
  kv::CopyStringLimited(out + 1, "xyz", -5);
  EXPECT_STREQ(out, "abc");
}

TEST(ReadByteString, ReadsCountedBytesAndTerminates) {
  std::string two_hundred(200, 'q');
  auto bytes = kvtest::ByteWriter().byteString("").byteString(two_hundred).u8('Z').take();
  kv::MemorySource source(bytes);
  char buffer[256];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(kv::ReadByteString(buffer, source), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(kv::ReadByteString(buffer, source), 200);
  EXPECT_EQ(std::string(buffer), two_hundred);
  EXPECT_EQ(source.ReadU8(), 'Z');
}

TEST(ReadByteString, AtEndReturnsMinusOneAndLeavesBuffer) {
  std::vector<uint8_t> empty;
  kv::MemorySource source(empty);
  char buffer[256] = "kept";
  EXPECT_EQ(kv::ReadByteString(buffer, source), -1);
  EXPECT_STREQ(buffer, "kept");
}

TEST(ReadByteString, SmallFieldKeepsWhatFitsAndSkipsTheRest) {
  auto bytes = kvtest::ByteWriter().byteString("abcdefgh").u8('Z').take();
  kv::MemorySource source(bytes);
  char field[4];
  EXPECT_EQ(kv::ReadByteString(field, source), 8);
  EXPECT_STREQ(field, "abc");
  EXPECT_EQ(source.ReadU8(), 'Z');
}

TEST(ReadByteStringFromFile, CutShortGivesZeroBytesNeverGarbage) {
  auto bytes = kvtest::ByteWriter().u8(10).text("abc").take();
  kv::MemorySource source(bytes);
  char buffer[256];
  std::memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(kv::ReadByteStringFromFile(buffer, source), 10);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[9], 0);
  EXPECT_EQ(buffer[10], 0);
  EXPECT_EQ(kv::ReadByteStringFromFile(buffer, source), 0);  // no length byte left
  EXPECT_STREQ(buffer, "");
}

TEST(ReadWordCString, KeepsAtMost255BytesAndSkipsTheRest) {
  std::string long_text(300, 'w');
  auto bytes = kvtest::ByteWriter().wordString("hello").wordString(long_text).u16(0xBEEF).take();
  kv::MemorySource source(bytes);
  std::string out;
  kv::ReadWordCString(source, out);
  EXPECT_EQ(out, "hello");
  kv::ReadWordCString(source, out);
  EXPECT_EQ(out, std::string(255, 'w'));
  EXPECT_EQ(source.ReadU16(), 0xBEEF);
}

TEST(ReadWordCString, CutShortKeepsWhatWasRead) {
  auto bytes = kvtest::ByteWriter().u16(50).text("part").take();
  kv::MemorySource source(bytes);
  std::string out = "old";
  kv::ReadWordCString(source, out);
  EXPECT_EQ(out, "part");
  EXPECT_TRUE(source.AtEnd());
}

TEST(ReadInt32, ReadsTwosComplementAndZeroFillsAShortRead) {
  auto bytes = kvtest::ByteWriter().i32(-123456).u8(0x7F).take();
  kv::MemorySource source(bytes);
  EXPECT_EQ(kv::ReadInt32(source), -123456);
  EXPECT_EQ(kv::ReadInt32(source), 0x7F);
}

TEST(FieldText, UnterminatedFieldEndsAtItsLastByte) {
  const char field[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(kv::FieldText(std::span<const char>(field, 4)), "abcd");
  const char terminated[4] = {'a', 0, 'c', 'd'};
  EXPECT_EQ(kv::FieldText(std::span<const char>(terminated, 4)), "a");
}

}  // namespace
