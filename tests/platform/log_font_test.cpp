#include "platform/core/log_font.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(InitLogFont, ZeroesThenSetsHeightClipQualityAndFace) {
  kv::LogFont font;
  std::memset(&font, 0xCC, sizeof font);
  kv::InitLogFont(font, "Courier New", 8);
  EXPECT_EQ(font.lfHeight, 8);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(font.lfWeight, 0);
  EXPECT_EQ(font.lfClipPrecision, 16);
  EXPECT_EQ(font.lfQuality, 1);
  EXPECT_EQ(font.lfCharSet, 0);
  EXPECT_STREQ(font.lfFaceName, "Courier New");
  EXPECT_EQ(font.lfFaceName[31], 0);

  uint8_t stored[60];
  kv::StoreLogFont(stored, font);
  EXPECT_EQ(stored[0], 8);
  EXPECT_EQ(stored[25], 16);
  EXPECT_EQ(stored[26], 1);
  EXPECT_EQ(std::memcmp(stored + 28, "Courier New", 12), 0);
}

TEST(InitLogFont, LongFaceIsCutTo31Characters) {
  kv::LogFont font;
  kv::InitLogFont(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", -12);
  EXPECT_EQ(std::strlen(font.lfFaceName), 31u);
  EXPECT_EQ(font.lfHeight, -12);
}

}  // namespace
