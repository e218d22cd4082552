#include "platform/storage/ole_presentation.h"

#include <gtest/gtest.h>

#include "support/compound_file.h"
#include "support/ole_presentation_fixture.h"

namespace {

using kvtest::OlePresentationBytes;
using kvtest::PresentationFields;

TEST(OlePresentationTest, ReadsTheFieldsPastTheTargetDevice) {
  const PresentationFields fields{.format = 3, .targetDevice = std::vector<uint8_t>(30, 0xAB), .aspect = 4,
                                  .lindex = -1, .advf = 2, .width = 2540, .height = 1270, .data = {1, 2, 3, 4, 5}};
  kv::OlePresentation p;
  ASSERT_TRUE(kv::ParseOlePresentation(OlePresentationBytes(fields), &p));
  EXPECT_EQ(p.format, 3u);
  EXPECT_EQ(p.aspect, 4u);
  EXPECT_EQ(p.lindex, -1);
  EXPECT_EQ(p.advf, 2u);
  EXPECT_EQ(p.width, 2540u);
  EXPECT_EQ(p.height, 1270u);
  EXPECT_EQ(p.data, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST(OlePresentationTest, ARegisteredFormatKeepsItsNameAndNoStandardFormat) {
  kv::OlePresentation p;
  ASSERT_TRUE(kv::ParseOlePresentation(OlePresentationBytes({.registeredName = "Rich Text Format", .data = {9}}), &p));
  EXPECT_EQ(p.format, 0u);
  EXPECT_EQ(p.registeredName, "Rich Text Format");
  EXPECT_EQ(p.data, std::vector<uint8_t>{9});
}

TEST(OlePresentationTest, LengthsPastTheStreamFail) {
  const std::vector<uint8_t> whole = OlePresentationBytes({.targetDevice = {1, 2, 3, 4}, .data = {1, 2, 3}});
  struct Case {
    const char* what;
    size_t offset;  // where a length is set to 0x7FFFFFFF; SIZE_MAX: the stream is cut by one byte
  };
  const Case cases[] = {{"data size", whole.size() - 3 - 4}, {"target device", 8}, {"format name", 0},
                        {"cut data", SIZE_MAX}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = whole;
    if (c.offset == SIZE_MAX) {
      bytes.pop_back();
    } else {
      bytes[c.offset] = 0xFF;
      bytes[c.offset + 1] = 0xFF;
      bytes[c.offset + 2] = 0xFF;
      bytes[c.offset + 3] = 0x7F;
    }
    kv::OlePresentation p;
    EXPECT_FALSE(kv::ParseOlePresentation(bytes, &p)) << c.what;
  }
}

TEST(OlePresentationTest, AStorageYieldsItsPresentationsInStreamOrder) {
  const std::vector<uint8_t> storage = kvtest::StorageWithPresentations(
      {{.format = 14, .aspect = 1, .data = {1}}, {.format = 8, .aspect = 4, .data = std::vector<uint8_t>(5000, 7)}});
  const std::vector<kv::OlePresentation> all = kv::ReadOlePresentations(storage);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].format, 14u);
  EXPECT_EQ(all[1].format, 8u);
  EXPECT_EQ(all[1].data.size(), 5000u);
  EXPECT_TRUE(kv::ReadOlePresentations(kvtest::MinimalCompoundFile()).empty());
  EXPECT_TRUE(kv::ReadOlePresentations(std::vector<uint8_t>(100, 0)).empty());
}

TEST(OlePresentationTest, StreamNamesCountInThreeDigits) {
  EXPECT_EQ(kv::OlePresentationStreamName(0), u"\x02OlePres000");
  EXPECT_EQ(kv::OlePresentationStreamName(12), u"\x02OlePres012");
}

}  // namespace
