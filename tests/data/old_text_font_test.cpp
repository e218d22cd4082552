#include "data/import/old_text_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/config/convert_font.h"
#include "platform/core/strings.h"

namespace {

class OldTextFontTest : public ::testing::Test {
 protected:
  OldTextFontTest() { kv::ResetConvertFontForTesting(); }
  ~OldTextFontTest() override { kv::ResetConvertFontForTesting(); }
};

TEST_F(OldTextFontTest, OldSizesGiveHeightsFromTwoTo127) {
  const struct {
    int32_t size, height;
  } cases[] = {{0, 2}, {10, 5}, {50, 25}, {100, 49}, {200, 98}, {300, 127}, {-500, 2}, {INT32_MAX, 127}, {INT32_MIN, 2}};
  for (const auto& c : cases) EXPECT_EQ(kv::ConvertTextSize(c.size), c.height) << c.size;
}

TEST_F(OldTextFontTest, TheFontIsCourierNewTurnedTheOtherWay) {
  const struct {
    int32_t angle, escapement;
  } cases[] = {{0, 0}, {90, 2700}, {270, 900}, {-90, 900}, {450, -900}, {360, 0}};
  for (const auto& c : cases) {
    kv::LogFont font{};
    kv::MakeTextFont(font, c.angle, 100);
    EXPECT_EQ(font.lfEscapement, c.escapement) << c.angle;
    EXPECT_EQ(font.lfOrientation, c.escapement) << c.angle;
    EXPECT_EQ(font.lfHeight, 49);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(font.lfClipPrecision, kv::kClipLhAngles);
  }
  kv::LogFont small{};
  kv::MakeTextFont(small, 0, 0);
  EXPECT_EQ(small.lfHeight, 2);
}

std::vector<std::string> g_lookedUp;
bool g_windowExists = false;

bool FakeDisplayLookup(const char* face, kv::LogFont& font) {
  g_lookedUp.emplace_back(face);
  if (!g_windowExists) return false;
  font.lfWeight = 700;
  std::strcpy(font.lfFaceName, "Display Face");
  return true;
}

TEST_F(OldTextFontTest, TheDisplaysFontIsTakenOnceTheMainWindowExists) {
  g_lookedUp.clear();
  g_windowExists = false;
  kv::CopyStringLimited(kv::g_convertFontFace.data(), "Liberation Mono", static_cast<int>(kv::g_convertFontFace.size()));
  kv::SetConvertFontLookup(&FakeDisplayLookup);
  kv::LogFont font{};
  kv::MakeTextFont(font, 0, 10);
  EXPECT_STREQ(font.lfFaceName, "Courier New");
  g_windowExists = true;
  kv::MakeTextFont(font, 90, 10);
  EXPECT_STREQ(font.lfFaceName, "Display Face");
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfEscapement, 2700);
  EXPECT_EQ(font.lfHeight, 5);
  kv::MakeTextFont(font, 0, 10);
  EXPECT_EQ(g_lookedUp, (std::vector<std::string>{"Liberation Mono", "Liberation Mono"}));
}

TEST_F(OldTextFontTest, AnAnchorMovesAlongTheText) {
  const struct {
    int32_t angle, size, dx, dy;
  } cases[] = {{0, 100, 220, -396}, {0, 0, 9, -16}, {180, 50, -112, 202}, {30, 100, -9, -453}, {45, 10, -13, -44}};
  for (const auto& c : cases) {
    int32_t x = 1000;
    int32_t y = 2000;
    kv::ShiftTextAnchor(x, y, c.angle, c.size);
    EXPECT_EQ(x, 1000 + c.dx) << c.angle << " " << c.size;
    EXPECT_EQ(y, 2000 + c.dy) << c.angle << " " << c.size;
  }
}

TEST_F(OldTextFontTest, TheCompactFontPacksTheFontWithItsAlignment) {
  std::array<uint8_t, kv::kCompactFontSlotBytes> record{};
  record.fill(0xEE);
  std::string face;
  kv::MakeCompactFont(record, 90, 100, 7, face);
  EXPECT_EQ(face, "Courier New");
  int32_t height = 0;
  int32_t escapement = 0;
  std::memcpy(&height, record.data(), 4);
  std::memcpy(&escapement, record.data() + 8, 4);
  EXPECT_EQ(height, 49);
  EXPECT_EQ(escapement, 2700);
  EXPECT_EQ(record[kv::kCompactFontCodeOffset], 7);
}

}  // namespace
