#include "platform/core/code_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, Cp1252DecodesItsOwnRangeAndLatin1) {
  EXPECT_EQ(kv::Cp1252ToUtf8("A\x80\xE4\xFF"), "A\xE2\x82\xAC\xC3\xA4\xC3\xBF");  // A € ä ÿ
  EXPECT_EQ(kv::Cp1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(kv::Cp1252ToUnicode(0x81), U'\u0081');
  EXPECT_EQ(kv::Cp1252ToUnicode(0xA0), U'\u00A0');
}

TEST(CodePages, Oem850ToCp1252) {
  struct Case { uint8_t oem, ansi; } cases[] = {
      {'A', 'A'}, {0x81, 0xFC /* ü */}, {0x8E, 0xC4 /* Ä */}, {0x99, 0xD6 /* Ö */}, {0xE1, 0xDF /* ß */},
      {0x9F, 0x83 /* ƒ */}, {0xF8, 0xB0 /* ° */}, {0xC4, '-'}, {0xB3, '|'}, {0xDA, '+'}, {0xFF, 0xA0},
  };
  for (const auto& c : cases) EXPECT_EQ(kv::Oem850ToCp1252(c.oem), c.ansi) << int(c.oem);
  char text[] = "Gr\x94\xE1" "e";
  kv::Oem850ToCp1252InPlace(text, sizeof text);
  EXPECT_STREQ(text, "Gr\xF6\xDF" "e");
}

TEST(CodePages, UnicodeToCp1252InvertsTheTable) {
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(kv::UnicodeToCp1252(kv::Cp1252ToUnicode(static_cast<uint8_t>(byte))), byte);
  }
  EXPECT_EQ(kv::UnicodeToCp1252(U'\u4e2d'), '?');
  EXPECT_EQ(kv::UnicodeToCp1252(U'\u0100', 0), 0);
}

}  // namespace
