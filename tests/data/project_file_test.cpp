#include "data/project/project_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/config/config_files.h"
#include "data/project/project.h"
#include "support/file_snapshot.h"
#include "support/old_project_fixture.h"
#include "support/project_fixture.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kvtest::ProjectEntry;
using kvtest::ProjectEntryRecord;
using kvtest::ProjectGroupRecord;
using kvtest::ProjectImage;

class RecordingTree final : public kv::ProjectObserver {
 public:
  void ResetTree() override { calls.push_back("reset"); }
  void RefreshProject() override { calls.push_back("refresh:" + kv::g_projectName); }
  std::vector<std::string> calls;
};

std::vector<uint8_t> Bytes(size_t n, uint8_t first) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(first + i);
  return v;
}

// The projects live in a temporary folder that is the project folder.
class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    ASSERT_TRUE(kv::AllocProjectWorkBlocks());
    kv::FolderRecord folder{};
    kv::CopyStringLimited(folder.directory, (dir.path() + "/").c_str());
    kv::g_config.setFolder(kv::kFolderProject, folder);
    kv::SetProjectObserver(&tree);
  }
  void TearDown() override {
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
  }

  // Writes the image as the named project and loads it.
  int Load(const std::vector<uint8_t>& image, const std::string& name = "plant.prg") {
    kvtest::ByteWriter().bytes(image).writeTo(dir.file(name));
    kv::ResetProject();
    kv::g_projectName = name;
    return kv::LoadProjectFile();
  }

  static ProjectImage TwoGroupProject() {
    ProjectImage p;
    p.settings.zoneNumbering(0x01, 3, 4, 1).uprightPinNames(1).infoText(1, "Plant 7").numberTextOption(1);
    p.settings.variable(63, "LAST", "value 63").wireNumberTextOffset(50, -60);
    ProjectEntryRecord typed5{"a.sch", "first", "101", 5, "", {1, 2, 0}};
    ProjectEntryRecord printed{"manual.pdf", "manual", "102", 32, "reader", {}};
    ProjectEntryRecord typed16{"c.sch", "third", "103", 16, "", {7}};
    ProjectEntryRecord document{"notes.txt", "notes", "201", 0, "editor", {0}};
    p.groups = {{"Power", {typed5, printed, typed16}}, {"Control", {document}}};
    p.currentGroup = 1;
    p.codeTable = kvtest::CodeRecordBytes("W1", "wire one", 11);
    auto second = kvtest::CodeRecordBytes("W2", "wire two", -2, 5);
    p.codeTable.insert(p.codeTable.end(), second.begin(), second.end());
    for (int b : {2, 3, 4, 5, 6, 7}) p.blocks[b] = Bytes(static_cast<size_t>(10 * b), static_cast<uint8_t>(b));
    return p;
  }

  static std::vector<uint8_t> BlockBytes(int number) {
    kv::ProjectBlock& block = kv::ProjectDataBlock(number);
    const uint8_t* data = block.handle->Lock();
    std::vector<uint8_t> out(data, data + block.used);
    block.handle->Unlock();
    return out;
  }

  kvtest::TempDir dir;
  RecordingTree tree;
};

TEST_F(ProjectFileTest, CurrentVersionFillsGroupsEntriesSettingsAndBlocks) {
  ProjectImage image = TwoGroupProject();
  EXPECT_EQ(Load(image.build().take()), 1);
  EXPECT_EQ(tree.calls, (std::vector<std::string>{"reset", "refresh:plant.prg"}));

  ASSERT_EQ(kv::g_groupCount, 2);
  EXPECT_EQ(kv::g_currentGroup, 1);
  EXPECT_EQ(kv::g_groupNames[0], "Power");
  EXPECT_EQ(kv::g_groupNames[1], "Control");
  ASSERT_EQ(kv::g_groupSizes[0], 3);
  ASSERT_EQ(kv::g_groupEntries[0].size(), 3u);
  ASSERT_EQ(kv::g_groupSizes[1], 1);

  struct Expected {
    int group, entry;
    const char* name;
    const char* number;
    int32_t type;
    uint8_t checked;
    const char* program;
  };
  const Expected expected[] = {
      {0, 0, "a.sch", "101", 1, 0, ""},           // type 5 becomes a sheet; the last of 3 checked bytes wins
      {0, 1, "manual.pdf", "102", 32, 0xFF, "reader"},  // no checked byte: still ticked
      {0, 2, "c.sch", "103", 16, 7, ""},
      {1, 0, "notes.txt", "201", 0, 0, "editor"},
  };
  for (const auto& e : expected) {
    const kv::CKavoDrw& entry = kv::g_groupEntries[static_cast<size_t>(e.group)][static_cast<size_t>(e.entry)];
    EXPECT_EQ(entry.name, e.name);
    EXPECT_EQ(entry.numberText, e.number) << e.name;
    EXPECT_EQ(entry.type, e.type) << e.name;
    EXPECT_EQ(entry.checked, e.checked) << e.name;
    EXPECT_EQ(entry.program, e.program) << e.name;
  }
  EXPECT_EQ(kv::g_groupEntries[0][1].description, "manual");

  EXPECT_EQ(kv::g_projectHeader.zoneNumberingFlags(), 0x01);
  EXPECT_EQ(kv::g_projectHeader.firstColumnNumber(), 3);
  EXPECT_EQ(kv::g_projectHeader.firstRowNumber(), 4);
  EXPECT_EQ(kv::g_projectHeader.zoneSpacingMode(), 1);
  EXPECT_EQ(kv::g_projectHeader.uprightPinNames(), 1);
  EXPECT_EQ(kv::g_projectHeader.wireNumberTextDx(), 50);
  EXPECT_EQ(kv::g_projectHeader.wireNumberTextDy(), -60);
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoIf), "Plant 7");
  EXPECT_EQ(kv::g_projectHeader.variableName(63), "LAST");
  EXPECT_EQ(kv::g_projectHeader.variableValue(63), "value 63");
  EXPECT_EQ(kv::g_projectHeader.numberTextOption(), 1);

  EXPECT_EQ(kv::g_codeTable.used, 128u);
  kv::CodeRecord record;
  ASSERT_TRUE(kv::CodeRecordAt(64, &record));
  EXPECT_STREQ(record.name, "W2");
  EXPECT_STREQ(record.text, "wire two");
  EXPECT_EQ(record.value, -2);
  EXPECT_EQ(record.flag, 5);
  EXPECT_FALSE(kv::CodeRecordAt(65, &record));
  EXPECT_FALSE(kv::CodeRecordAt(128, &record));
  for (int b : {2, 3, 4, 5, 6, 7})
    EXPECT_EQ(BlockBytes(b), Bytes(static_cast<size_t>(10 * b), static_cast<uint8_t>(b))) << "block " << b;
  EXPECT_EQ(kv::ProjectDataBlock(3).capacity(), 30u);  // made exactly its size
}

TEST_F(ProjectFileTest, PreviousVersionNumbersAndTicksItsEntries) {
  ProjectImage image;
  image.version = 10;
  image.settings.infoText(5, "i2 text").fill(2718, 2, 0x41);
  image.groups = {{"One", {ProjectEntry("a.sch", "A"), ProjectEntry("b.sch", "B", "dropped")}},
                  {"Two", {ProjectEntry("c.sch", "C")}}};
  image.blocks[2] = Bytes(5, 1);
  image.blocks[3] = {};
  image.blocks[5] = Bytes(7, 9);
  kv::g_projectHeader.Set<uint8_t>(5000, 0x55);  // left from an earlier project
  ASSERT_EQ(Load(image.build().take()), 1);

  ASSERT_EQ(kv::g_groupCount, 2);
  const auto& one = kv::g_groupEntries[0];
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].numberText, "001");
  EXPECT_EQ(one[1].numberText, "002");
  EXPECT_EQ(one[1].description, "B");
  EXPECT_EQ(kv::g_groupEntries[1][0].numberText, "001");
  for (const auto& entry : one) {
    EXPECT_EQ(entry.type, kv::kEntrySheet);
    EXPECT_EQ(entry.checked, 0xFF);
    EXPECT_EQ(entry.program, "");
  }
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoI2), "i2 text");
  EXPECT_EQ(kv::g_projectHeader.Get<uint16_t>(2718), 0x4141);
  EXPECT_EQ(kv::g_projectHeader.Get<uint8_t>(2720), 0);
  EXPECT_EQ(kv::g_projectHeader.Get<uint8_t>(5000), 0);
  EXPECT_EQ(kv::g_projectHeader.variableValue(0), "AA");
  EXPECT_EQ(BlockBytes(5), Bytes(7, 9));
  EXPECT_EQ(kv::ProjectDataBlock(3).used, 0u);
  EXPECT_EQ(kv::ProjectDataBlock(3).capacity(), 1u);
  for (int b : {4, 6, 7}) EXPECT_EQ(kv::ProjectDataBlock(b).used, 0u) << b;
}

TEST_F(ProjectFileTest, LargeCodeTableGrowsBeforeReading) {
  ProjectImage image;
  image.groups = {{"G", {}}};
  image.codeTable = Bytes(70000, 3);
  ASSERT_EQ(Load(image.build().take()), 1);
  EXPECT_GE(kv::g_codeTable.capacity(), 102000u);
  EXPECT_EQ(kv::g_codeTable.used, 70000u);
  kv::CodeRecord last;
  ASSERT_TRUE(kv::CodeRecordAt(70000 - 64 - 16, &last));
  EXPECT_EQ(static_cast<uint8_t>(last.name[0]), static_cast<uint8_t>(3 + 70000 - 64 - 16));
}

TEST_F(ProjectFileTest, GroupsBeyondTheTableAreReadAndDropped) {
  ProjectImage image;
  for (int g = 0; g < 130; ++g)
    image.groups.push_back({std::string("G").append(std::to_string(g)),
                            {ProjectEntry(std::string("s").append(std::to_string(g)).append(".sch"), "d")}});
  image.currentGroup = 129;
  image.codeTable = kvtest::CodeRecordBytes("after", "the groups", 1);
  ASSERT_EQ(Load(image.build().take()), 1);
  EXPECT_EQ(kv::g_groupCount, 128);
  EXPECT_EQ(kv::g_groupNames[127], "G127");
  EXPECT_EQ(kv::g_groupEntries[127][0].name, "s127.sch");
  EXPECT_EQ(kv::g_currentGroup, kv::kNoCurrentGroup);
  EXPECT_FALSE(kv::HasCurrentGroup());
  kv::CodeRecord record;
  ASSERT_TRUE(kv::CodeRecordAt(0, &record));
  EXPECT_STREQ(record.name, "after");
}

TEST_F(ProjectFileTest, CurrentGroupOutsideTheGroupsMeansNone) {
  ProjectImage image = TwoGroupProject();
  image.currentGroup = 2;
  ASSERT_EQ(Load(image.build().take()), 1);
  EXPECT_EQ(kv::g_currentGroup, kv::kNoCurrentGroup);
  kv::g_currentSheet = 0;
  EXPECT_EQ(kv::CurrentEntry(), nullptr);
  kv::g_currentGroup = 1;
  ASSERT_NE(kv::CurrentEntry(), nullptr);
  EXPECT_EQ(kv::CurrentEntry()->name, "notes.txt");
}

TEST_F(ProjectFileTest, OverlongStringsAreCutAndTheRestSkipped) {
  ProjectImage image;
  image.groups = {{std::string(300, 'g'), {{std::string(400, 'n'), "after the long name", "1", 1, "", {0}}}}};
  ASSERT_EQ(Load(image.build().take()), 1);
  EXPECT_EQ(kv::g_groupNames[0], std::string(255, 'g'));
  EXPECT_EQ(kv::g_groupEntries[0][0].name, std::string(255, 'n'));
  EXPECT_EQ(kv::g_groupEntries[0][0].description, "after the long name");
  EXPECT_EQ(kv::g_groupEntries[0][0].checked, 0);
}

TEST_F(ProjectFileTest, FileCutShortLoadsWhatItHolds) {
  std::vector<uint8_t> full = TwoGroupProject().build().take();
  const size_t groups = 50 + 20128;                // G and the current group
  const size_t firstEntry = groups + 4 + 7 + 2;    // behind "Power" and its count
  const size_t secondEntry = firstEntry + 36;
  const size_t blocks = 4 + 20 + 4 + 30 + 4 + 50 + 4 + 60 + 4 + 70 + 4 + 40;
  const size_t codeTable = full.size() - blocks - (4 + 128);
  struct Case {
    const char* what;
    size_t cut;
    int groupCount;       // as held
    int firstGroupSize;
    uint32_t codeUsed;
  };
  const Case cases[] = {
      {"inside the banner", 20, 1, 0, 0},
      {"inside the settings", 1000, 1, 0, 0},
      {"inside G", groups + 1, 1, 0, 0},
      {"inside the first group's name", groups + 6, 0, 0, 0},
      {"inside the first entry", firstEntry + 10, 1, 0, 0},
      {"inside the second entry", secondEntry + 10, 1, 1, 0},
      {"inside the code table size", codeTable + 2, 2, 3, 0},
      {"inside the code table", codeTable + 4 + 68, 2, 3, 68},
      {"last byte missing", full.size() - 1, 2, 3, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kvtest::RecordingTrace trace;
    std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<ptrdiff_t>(c.cut));
    int result = Load(cut);
    EXPECT_EQ(result, c.cut < 50 ? 0 : 1);
    EXPECT_EQ(kv::g_groupCount, c.groupCount);
    EXPECT_EQ(kv::g_groupSizes[0], c.firstGroupSize);
    EXPECT_EQ(kv::g_groupEntries[0].size(), static_cast<size_t>(c.firstGroupSize));
    EXPECT_EQ(kv::g_codeTable.used, c.codeUsed);
    if (c.cut >= 50) {
      ASSERT_FALSE(trace.events().empty());
      EXPECT_EQ(trace.events().back(), "Project File Incomplete:|plant.prg");
    }
  }
}

TEST_F(ProjectFileTest, NegativeSizeStopsTheRead) {
  ProjectImage image = TwoGroupProject();
  kvtest::ByteWriter w = image.build();
  const size_t blocks = 4 + 20 + 4 + 30 + 4 + 50 + 4 + 60 + 4 + 70 + 4 + 40;
  w.patchI32(w.size() - blocks - (4 + 128), -64);
  ASSERT_EQ(Load(w.take()), 1);
  EXPECT_EQ(kv::g_groupCount, 2);
  EXPECT_EQ(kv::g_codeTable.used, 0u);
  EXPECT_EQ(kv::ProjectDataBlock(2).used, 0u);
}

TEST_F(ProjectFileTest, EntryCountBeyondTheFileStopsAtItsEnd) {
  kvtest::ByteWriter w;
  w.banner(kvtest::kProjectCurrentSignature).zeros(20128).u16(1).u16(0).wordString("G").u16(65535);
  w.i32(1).wordString("a.sch").wordString("").wordString("").i32(1).wordString("").i32(0);
  ASSERT_EQ(Load(w.take()), 1);
  EXPECT_EQ(kv::g_groupSizes[0], 1);
  EXPECT_EQ(kv::g_groupEntries[0].size(), 1u);
}

TEST_F(ProjectFileTest, VersionsThatAreNotReadFailAndRefreshTheTree) {
  struct Case {
    const char* what;
    kvtest::ByteWriter image;
  };
  Case cases[] = {
      {"older (3)", kvtest::ByteWriter().banner(kvtest::kProjectOlderSignature).zeros(200)},
      {"older (3) without banner", kvtest::ByteWriter().bytes(kvtest::kProjectOlderSignature).fill(0x55, 200)},
      {"oldest (7)", kvtest::ByteWriter().banner(kvtest::kProjectOldestSignature).zeros(200)},
      {"unknown", kvtest::ByteWriter().banner({0x09, 0x09, 0x09, 0x09, 0x09}).zeros(200)},
      {"a sheet", kvtest::ByteWriter().banner({0x01, 0x04, 0x04, 0x05, 0x10}).zeros(200)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    tree.calls.clear();
    EXPECT_EQ(Load(c.image.take()), 0);
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"reset", "refresh:plant.prg"}));
    EXPECT_EQ(kv::g_groupCount, 1);
    EXPECT_EQ(kv::g_groupNames[0], "Sheets");
  }
}

TEST_F(ProjectFileTest, AnOldProjectIsConvertedAsItLoads) {
  for (bool banner : {false, true}) {
    SCOPED_TRACE(banner ? "banner" : "signature at the start");
    kv::g_groupNames[0] = "before";
    tree.calls.clear();
    EXPECT_EQ(Load(kvtest::OldProjectImage{.entries = {"a.sch", "b.sch"}, .banner = banner}.build().take()), 1);
    EXPECT_EQ(kv::g_groupCount, 1);
    EXPECT_EQ(kv::g_groupNames[0], "Sheets");
    ASSERT_EQ(kv::g_groupEntries[0].size(), 2u);
    EXPECT_EQ(kv::g_groupEntries[0][1].name, "b.sch");
    EXPECT_EQ(kv::g_groupEntries[0][1].numberText, "002");
    EXPECT_EQ(tree.calls, (std::vector<std::string>{"reset", "refresh:plant.prg"}));
  }
}

TEST_F(ProjectFileTest, NoProjectOrNoFileLoadsNothing) {
  kv::g_projectName = "<->";
  EXPECT_EQ(kv::LoadProjectFile(), 0);
  EXPECT_TRUE(tree.calls.empty());

  kv::g_projectName = "missing.prg";
  EXPECT_EQ(kv::LoadProjectFile(), 0);
  EXPECT_EQ(tree.calls, (std::vector<std::string>{"reset", "refresh:missing.prg"}));
  EXPECT_EQ(kv::g_groupCount, 1);

  dir.makeDir("folder.prg");
  kv::g_projectName = "folder.prg";
  EXPECT_EQ(kv::LoadProjectFile(), 0);
}

TEST_F(ProjectFileTest, ResetKeepsTheSettingsAndEmptiesTheGroups) {
  ASSERT_EQ(Load(TwoGroupProject().build().take()), 1);
  kv::g_currentSheet = 2;
  kv::ResetProject();
  EXPECT_EQ(kv::g_projectName, "<->");
  EXPECT_EQ(kv::g_groupCount, 1);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_groupNames[0], "Sheets");
  EXPECT_EQ(kv::g_groupNames[1], "Control");
  for (int g = 0; g < kv::kMaxProjectGroups; ++g) {
    EXPECT_EQ(kv::g_groupSizes[static_cast<size_t>(g)], 0);
    EXPECT_TRUE(kv::g_groupEntries[static_cast<size_t>(g)].empty());
  }
  EXPECT_EQ(kv::g_currentSheet, 2);
  EXPECT_EQ(kv::g_projectHeader.infoText(kv::kInfoIf), "Plant 7");
  EXPECT_EQ(kv::g_projectHeader.variableValue(63), "value 63");
  EXPECT_EQ(kv::g_codeTable.used, 0u);
  for (int b : {2, 4, 5, 6, 7}) EXPECT_EQ(kv::ProjectDataBlock(b).used, 0u) << b;
  EXPECT_EQ(kv::ProjectDataBlock(3).used, 30u);
}

TEST_F(ProjectFileTest, AddCodeRecordAppendsAndGrows) {
  kv::FreeProjectBlocks();
  ASSERT_EQ(kv::GrowCodeTable(100), 1);
  EXPECT_EQ(kv::AddCodeRecord("first", "text", 1), 0);
  EXPECT_EQ(kv::g_codeTable.capacity(), 100u);
  std::string longName(30, 'n'), longText(50, 't');
  EXPECT_EQ(kv::AddCodeRecord(longName.c_str(), longText.c_str(), -7), 64);
  EXPECT_EQ(kv::g_codeTable.capacity(), 1124u);
  EXPECT_EQ(kv::g_codeTable.used, 128u);
  kv::CodeRecord record;
  ASSERT_TRUE(kv::CodeRecordAt(64, &record));
  EXPECT_EQ(std::string(record.name), std::string(18, 'n'));
  EXPECT_EQ(std::string(record.text), std::string(38, 't'));
  EXPECT_EQ(record.value, -7);
  EXPECT_EQ(record.flag, 0);
  EXPECT_EQ(kv::g_codeTable.handle->lockCount(), 0);
}

TEST_F(ProjectFileTest, AddCodeRecordKeepsOneCharacterLessThanTheFields) {
  struct Case {
    size_t nameChars, textChars, keptName, keptText;
  };
  const Case cases[] = {{17, 37, 17, 37}, {18, 38, 18, 38}, {19, 39, 18, 38}, {20, 40, 18, 38}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    kv::g_codeTable.used = 0;
    const std::string name(c.nameChars, 'n'), text(c.textChars, 't');
    ASSERT_EQ(kv::AddCodeRecord(name.c_str(), text.c_str(), 3), 0);
    kv::CodeRecord record;
    ASSERT_TRUE(kv::CodeRecordAt(0, &record));
    EXPECT_EQ(std::string(record.name), std::string(c.keptName, 'n')) << c.nameChars;
    EXPECT_EQ(std::string(record.text), std::string(c.keptText, 't')) << c.textChars;
  }
}

TEST_F(ProjectFileTest, LoadingLeavesTheFileUnchanged) {
  std::string path = dir.file("plant.prg");
  TwoGroupProject().build().writeTo(path);
  kvtest::MakeReadOnly(path);
  kvtest::FileSnapshot before(path);
  kv::ResetProject();
  kv::g_projectName = "plant.prg";
  EXPECT_EQ(kv::LoadProjectFile(), 1);
  EXPECT_TRUE(before.unchanged());
}

}  // namespace
