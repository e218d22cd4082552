#include "data/import/old_project_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "platform/core/strings.h"
#include "support/file_snapshot.h"
#include "support/old_project_fixture.h"
#include "support/temp_dir.h"

namespace {

using kvtest::OldProjectImage;
using kvtest::OldSideFileImage;

class OldProjectImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    ASSERT_TRUE(kv::AllocProjectWorkBlocks());
    kv::FolderRecord folder{};
    kv::CopyStringLimited(folder.directory, (dir.path() + "/").c_str());
    kv::g_config.setFolder(kv::kFolderProject, folder);
  }
  void TearDown() override {
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
  }

  int Load(const OldProjectImage& image, const std::string& name = "old.prg") {
    image.build().writeTo(dir.file(name));
    kv::ResetProject();
    kv::g_projectName = name;
    return kv::LoadProjectFile();
  }

  static const std::vector<kv::CKavoDrw>& Entries() { return kv::g_groupEntries[0]; }

  kvtest::TempDir dir;
};

TEST_F(OldProjectImportTest, AnOldProjectWithoutSideFileIsOneGroupOfTickedSheets) {
  OldProjectImage image;
  for (int i = 1; i <= 12; ++i) image.entries.push_back("S" + std::to_string(i) + ".sch");
  image.uprightPinNames = 1;
  image.zoneNumberingFlags = 0x11;
  image.firstColumnNumber = 3;
  image.firstRowNumber = 4;
  image.zoneSpacingMode = 2;
  image.codes = {{"W1", "first wire", 7}, {"NAME-OF-20-CHARS-XY", "second", -2}};
  kv::g_groupCount = 5;
  ASSERT_EQ(Load(image), 1);

  EXPECT_EQ(kv::g_groupCount, 1);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_groupNames[0], "Sheets");
  ASSERT_EQ(kv::g_groupSizes[0], 12);
  ASSERT_EQ(Entries().size(), 12u);
  EXPECT_EQ(Entries()[0].name, "S1.sch");
  EXPECT_EQ(Entries()[0].numberText, "001");
  EXPECT_EQ(Entries()[11].name, "S12.sch");
  EXPECT_EQ(Entries()[11].numberText, "012");
  for (const kv::CKavoDrw& entry : Entries()) {
    EXPECT_EQ(entry.checked, 0xFF);
    EXPECT_EQ(entry.type, kv::kEntrySheet);
    EXPECT_EQ(entry.description, "");
  }
  EXPECT_EQ(kv::g_projectHeader.uprightPinNames(), 1);
  EXPECT_EQ(kv::g_projectHeader.zoneNumberingFlags(), 0x11);
  EXPECT_EQ(kv::g_projectHeader.firstColumnNumber(), 3);
  EXPECT_EQ(kv::g_projectHeader.firstRowNumber(), 4);
  EXPECT_EQ(kv::g_projectHeader.zoneSpacingMode(), 2);
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoId), "");

  ASSERT_EQ(kv::g_codeTable.used, 2 * kv::kCodeRecordBytes);
  kv::CodeRecord code{};
  ASSERT_TRUE(kv::CodeRecordAt(0, &code));
  EXPECT_STREQ(code.name, "W1");
  EXPECT_STREQ(code.text, "first wire");
  EXPECT_EQ(code.value, 7);
  ASSERT_TRUE(kv::CodeRecordAt(64, &code));
  EXPECT_STREQ(code.name, "NAME-OF-20-CHARS-X");  // 19 characters keep 18
  EXPECT_EQ(code.value, -2);
}

TEST_F(OldProjectImportTest, TheSideFileGivesTheInformationTextsAndDescriptions) {
  OldSideFileImage side;
  // %ir fills its 20-byte slot; OEM 850 0x81 is u with diaeresis.
  side.texts = {"ID-1", "ABCDEFGHIJKLMNOPQRST", "Pl\x81sch", "Owner", "Line 1", "Line 2"};
  side.descriptions = {{"a.SCH", "First"}, {"b.sch", "Gr\x81n"}, {"none.sch", "Dropped"}, {"A.sch", "Again"}};
  const std::string sidePath = side.build().writeTo(dir.file("OLD.INF"));
  const kvtest::FileSnapshot before(sidePath);
  OldProjectImage image;
  image.entries = {"a.sch", "b.sch", "a.sch"};
  image.sideFile = "old.inf";
  ASSERT_EQ(Load(image), 1);

  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoId), "ID-1");
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoIr), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoIf), "Pl\xFCsch");
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoIo), "Owner");
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoI1), "Line 1");
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoI2), "Line 2");
  ASSERT_EQ(Entries().size(), 3u);
  EXPECT_EQ(Entries()[0].description, "Again") << "the last description of a name wins";
  EXPECT_EQ(Entries()[1].description, "Gr\xFCn");
  EXPECT_EQ(Entries()[2].description, "");
  EXPECT_TRUE(before.unchanged());
}

TEST_F(OldProjectImportTest, ASideFileThatIsMissingOrOfAnotherVersionIsIgnored) {
  OldProjectImage image;
  image.entries = {"a.sch"};
  image.sideFile = "missing.inf";
  ASSERT_EQ(Load(image), 1);
  EXPECT_EQ(Entries().size(), 1u);

  OldSideFileImage side;
  side.texts[0] = "ID";
  side.descriptions = {{"a.sch", "First"}};
  kvtest::ByteWriter other = side.build();
  other.patchU8(3, 0x04);
  other.writeTo(dir.file("other.inf"));
  image.sideFile = "other.inf";
  ASSERT_EQ(Load(image), 1);
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoId), "");
  EXPECT_EQ(Entries()[0].description, "");
}

TEST_F(OldProjectImportTest, AnOldProjectWithABannerIsReadBehindIt) {
  OldProjectImage image;
  image.banner = true;
  image.entries = {"x.sch", "y.sch"};
  image.firstColumnNumber = 9;
  ASSERT_EQ(Load(image), 1);
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[1].name, "y.sch");
  EXPECT_EQ(kv::g_projectHeader.firstColumnNumber(), 9);
}

TEST_F(OldProjectImportTest, BrokenCountsAndCutFilesLoadWhatTheyHold) {
  const struct {
    const char* name;
    std::optional<int32_t> count;
    size_t cutTo;  // 0: whole
    size_t entries;  // SIZE_MAX: more than the three names, read from what follows them
  } cases[] = {
      {"negative_count", -4, 0, 0},
      {"count_beyond_file", 0x7FFFFFFF, 0, SIZE_MAX},
      {"cut_in_names", {}, 5 + 4 + 20 + 21 + 3, 2},
      {"cut_in_settings", {}, 5 + 4 + 47 + 3 + 100, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OldProjectImage image;
    image.entries = {"first-long-name.sch", "second-long-name.sch", "c.sch"};
    image.storedCount = c.count;
    image.codes = {{"W1", "t", 1}};
    kvtest::ByteWriter bytes = image.build();
    if (c.cutTo) bytes.truncate(c.cutTo);
    bytes.writeTo(dir.file("broken.prg"));
    kv::ResetProject();
    kv::g_projectName = "broken.prg";
    EXPECT_EQ(kv::LoadProjectFile(), 1);
    EXPECT_EQ(kv::g_groupSizes[0], Entries().size());
    if (c.entries == SIZE_MAX) {
      ASSERT_GT(Entries().size(), 3u);
      EXPECT_EQ(Entries()[2].name, "c.sch");
    } else {
      EXPECT_EQ(Entries().size(), c.entries);
    }
    EXPECT_LE(kv::g_codeTable.used, kv::kCodeRecordBytes);
  }
}

}  // namespace
