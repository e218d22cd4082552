#include "data/config/config_files.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/dynamic_library.h"
#include "platform/core/linux_path.h"
#include "support/config_fixture.h"
#include "support/file_snapshot.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kvtest::ByteWriter;
using kvtest::ConfigBlockImage;
using kvtest::ConfigTables;

constexpr uint32_t kGrey = 0x02808080;

// Each test runs with KAVOCFG2 pointing at its own configuration folder, the
// program's folder at another and the current directory at a third, all empty.
class ConfigFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("KAVOCFG2")) savedVariable_ = old;
    configDir = dir.makeDir("cfg") + "/";
    programDir = dir.makeDir("prog") + "/";
    workDir = dir.makeDir("work");
    ::setenv("KAVOCFG2", configDir.c_str(), 1);
    kv::SetProgramDirectoryForTesting(programDir);
    char cwd[4096];
    savedCwd_ = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    ASSERT_EQ(::chdir(workDir.c_str()), 0);
    kv::ResetConfigDefaults();
  }
  void TearDown() override {
    if (savedVariable_) ::setenv("KAVOCFG2", savedVariable_->c_str(), 1);
    else ::unsetenv("KAVOCFG2");
    kv::SetProgramDirectoryForTesting("");
    kv::ClearDriveMappings();
    (void)::chdir(savedCwd_.c_str());
    kv::ResetConfigDefaults();
  }

  std::string UserFile() const { return configDir + "_KW_0.CFG"; }

  void Reload() {
    kv::ResetConfigDefaults();
    kv::LoadUserAndConfig(0);
    kv::ReadLinesAndColorsFile();
  }

  kvtest::TempDir dir;
  std::string configDir, programDir, workDir;

 private:
  std::optional<std::string> savedVariable_;
  std::string savedCwd_;
};

// The tables hold the values MakeConfigTables gave them for `seed`, for the
// first `lineTypes`, `kinds`, ... entries, and the defaults after them.
void ExpectTables(uint32_t seed, int lineTypes, int kinds, int colors, int extras) {
  for (int i = 0; i < kv::kLineTypeCount; ++i) {
    const kv::LineType& type = kv::g_lineTypes[static_cast<size_t>(i)];
    if (i < lineTypes) {
      EXPECT_EQ(type.penStyle, static_cast<int32_t>(seed) + i) << i;
      EXPECT_EQ(type.width, static_cast<int32_t>(seed) + 100 + i) << i;
      EXPECT_STREQ(type.name, std::string("T").append(std::to_string(seed)).append("-").append(std::to_string(i)).c_str());
    } else {
      EXPECT_EQ(type.penStyle, 0) << i;
      EXPECT_EQ(type.width, 1) << i;
    }
  }
  for (int k = 0; k < kv::kElementKindCount; ++k) {
    auto value = [&](int table) { return seed * 1000 + static_cast<uint32_t>(table * 100 + k); };
    bool read = k < kinds;
    size_t at = static_cast<size_t>(k);
    EXPECT_EQ(kv::g_kindWordTable1[at], read ? static_cast<int16_t>(value(0)) : 0) << k;
    EXPECT_EQ(kv::g_kindWordTable2[at], read ? static_cast<int16_t>(value(1)) : 0) << k;
    EXPECT_EQ(kv::g_kindPenColors[at], read ? value(2) : kGrey) << k;
    EXPECT_EQ(kv::g_kindSpareTable1[at], read ? value(3) : kGrey) << k;
    EXPECT_EQ(kv::g_kindFillColors[at], read ? value(4) : kGrey) << k;
    EXPECT_EQ(kv::g_kindSpareTable2[at], read ? value(5) : kGrey) << k;
  }
  for (uint32_t i = 0; i < kv::kConfiguredColorCount; ++i)
    EXPECT_EQ(kv::g_configuredColors[i], i < static_cast<uint32_t>(colors) ? seed * 1000 + 500 + i : kGrey) << i;
  for (uint32_t i = 0; i < kv::kExtraColorCount; ++i)
    EXPECT_EQ(kv::g_extraColors[i], i < static_cast<uint32_t>(extras) ? seed * 1000 + 900 + i : kGrey) << i;
}

void ExpectDefaults() {
  EXPECT_EQ(kv::g_config.gridShown(), 0);
  EXPECT_EQ(kv::g_config.rulersShown(), 0);
  EXPECT_EQ(kv::g_config.snapToGrid(), 0);
  EXPECT_EQ(kv::g_config.cursorMode(), 0);
  EXPECT_EQ(kv::g_config.hideOleObjects(), 0);
  EXPECT_EQ(kv::g_config.charWidthMode(), 1);
  EXPECT_EQ(kv::g_config.charWidthPercent(), 48);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 0);
  EXPECT_EQ(kv::g_printSettings.scale, 0.0);
  EXPECT_EQ(kv::g_printColorMode, kv::kPrintNoChange);
  for (int i = 0; i < kv::kLineTypeCount; ++i) {
    EXPECT_EQ(kv::g_lineTypes[static_cast<size_t>(i)].penStyle, 0);
    EXPECT_EQ(kv::g_lineTypes[static_cast<size_t>(i)].width, 1);
  }
  EXPECT_STREQ(kv::g_lineTypes[0].name, "Default");
  EXPECT_STREQ(kv::g_lineTypes[1].name, "L#2");
  EXPECT_STREQ(kv::g_lineTypes[39].name, "L#40");
  for (uint32_t c : kv::g_configuredColors) EXPECT_EQ(c, kGrey);
  for (uint32_t c : kv::g_colorSlots) EXPECT_EQ(c, kGrey);
  for (uint32_t c : kv::g_kindPenColors) EXPECT_EQ(c, kGrey);
  for (uint32_t c : kv::g_kindFillColors) EXPECT_EQ(c, kGrey);
  for (uint32_t c : kv::g_extraColors) EXPECT_EQ(c, kGrey);
  for (int16_t v : kv::g_kindWordTable1) EXPECT_EQ(v, 0);
}

TEST_F(ConfigFilesTest, NoFileAtAllLeavesTheDefaults) {
  Reload();
  ExpectDefaults();
  EXPECT_EQ(kv::g_userName, "Default");
  EXPECT_EQ(kv::g_userNumber, 0);
  EXPECT_EQ(kv::g_config.folder(kv::kFolderSheets).directoryText(), "");
}

TEST_F(ConfigFilesTest, ConfigPathIsTheDirectoryUsedAsPrefix) {
  struct Case {
    const char* variable;  // null: unset
    std::string expected;
  };
  const Case cases[] = {
      {"C:\\cfg", "C:\\cfg_KW_0.CFG"},
      {"/etc/kavo/", "/etc/kavo/_KW_0.CFG"},
      {nullptr, programDir + "_KW_0.CFG"},
  };
  for (const auto& c : cases) {
    if (c.variable) ::setenv("KAVOCFG2", c.variable, 1);
    else ::unsetenv("KAVOCFG2");
    EXPECT_EQ(kv::GetConfigPath(kv::kUserConfigPrefix), c.expected) << (c.variable ? c.variable : "unset");
  }
}

TEST_F(ConfigFilesTest, OverlongConfigDirectoryIsRefusedWithAMessage) {
  std::string longDirectory = "/" + std::string(300, 'd') + "/";
  ::setenv("KAVOCFG2", longDirectory.c_str(), 1);
  EXPECT_EQ(kv::GetConfigPath(kv::kUserConfigPrefix), "");
  kvtest::RecordingPrompter prompter;
  Reload();
  ASSERT_EQ(prompter.texts.size(), 1u);
  EXPECT_NE(prompter.texts[0].find("KAVOCFG2"), std::string::npos) << prompter.texts[0];
  ExpectDefaults();
}

TEST_F(ConfigFilesTest, UserFileFillsTheBlockPrintSettingsAndTables) {
  ConfigBlockImage block;
  block.gridShown(1).rulersShown(1).snapToGrid(1).cursorMode(2).hideOleObjects(1).charWidth(2, 75);
  block.userText(0, "group text").userText(3, "title text").sheetIdRaw(1).printerOrientation(1);
  block.folder(2, "D:", "\\Drw\\", "*.sch").libraryName(0, "Basic.lib").libraryCount(1);
  kvtest::UserConfigImage(block.bytes(), kvtest::PrintSettingsBytes(1, 2.5, 10.0, -5.0, 2), kvtest::MakeConfigTables(1))
      .writeTo(UserFile());
  Reload();

  EXPECT_EQ(kv::g_config.gridShown(), 1);
  EXPECT_EQ(kv::g_config.rulersShown(), 1);
  EXPECT_EQ(kv::g_config.snapToGrid(), 1);
  EXPECT_EQ(kv::g_config.cursorMode(), kv::kCursorCrosshair);
  EXPECT_EQ(kv::g_config.hideOleObjects(), 1);
  EXPECT_EQ(kv::g_config.charWidthMode(), 2);
  EXPECT_EQ(kv::g_config.charWidthPercent(), 75);
  EXPECT_EQ(kv::g_config.userText(kv::kUserTextUg), "group text");
  EXPECT_EQ(kv::g_config.userText(kv::kUserTextUt), "title text");
  EXPECT_EQ(kv::g_config.sheetIdRaw(), 1);
  EXPECT_EQ(kv::g_config.printerOrientation(), 1);
  kv::FolderRecord sheets = kv::g_config.folder(kv::kFolderSheets);
  EXPECT_EQ(sheets.driveText(), "D:");
  EXPECT_EQ(sheets.directoryText(), "\\Drw\\");
  EXPECT_EQ(kv::FieldText(sheets.pattern), "*.sch");
  EXPECT_EQ(kv::g_config.libraryName(0), "Basic.lib");
  EXPECT_EQ(kv::g_config.libraryCount(), 1);

  EXPECT_EQ(kv::g_printSettings.fitToPage, 1);
  EXPECT_EQ(kv::g_printSettings.scale, 2.5);
  EXPECT_EQ(kv::g_printSettings.offsetX, 10.0);
  EXPECT_EQ(kv::g_printSettings.offsetY, -5.0);
  EXPECT_EQ(kv::g_printColorMode, kv::kPrintGrayScale);
  ExpectTables(1, 40, 22, 40, 16);
  EXPECT_EQ(kv::g_colorSlots[kv::kColorBackground], 1000u + 500 + 16);
}

TEST_F(ConfigFilesTest, ShortAndLongTables) {
  struct Case {
    const char* what;
    int lineTypes, kinds, colors, extras;
    size_t blockSurplus, printSurplus;
  };
  const Case cases[] = {
      {"short", 20, 10, 5, 3, 0, 0},
      {"empty", 0, 0, 0, 0, 0, 0},
      {"long", 45, 30, 50, 20, 50, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> block = ConfigBlockImage().gridShown(1).bytes();
    block.resize(block.size() + c.blockSurplus, 0xAB);
    std::vector<uint8_t> print = kvtest::PrintSettingsBytes(1, 1.5, 0, 0, 1);
    print.resize(print.size() + c.printSurplus, 0xCD);
    kvtest::UserConfigImage(block, print, kvtest::MakeConfigTables(3, c.lineTypes, c.kinds, c.colors, c.extras))
        .writeTo(UserFile());
    Reload();
    EXPECT_EQ(kv::g_config.gridShown(), 1);
    EXPECT_EQ(kv::g_printSettings.scale, 1.5);
    ExpectTables(3, std::min(c.lineTypes, 40), std::min(c.kinds, 22), std::min(c.colors, 40), std::min(c.extras, 16));
  }
}

TEST_F(ConfigFilesTest, LongLineTypeRecordsAreCutAndTheirSurplusSkipped) {
  ByteWriter w;
  w.i32(0).i32(0);  // no block, no print settings
  w.i32(2);
  w.i32(48).i32(5).i32(7).fixed("wide", 32).fill(0xEE, 8);
  w.i32(8).i32(3).i32(9);  // only pen style and width
  w.i32(0).i32(1).u32(0x123456).i32(0);
  w.writeTo(UserFile());
  Reload();
  EXPECT_EQ(kv::g_lineTypes[0].penStyle, 5);
  EXPECT_EQ(kv::g_lineTypes[0].width, 7);
  EXPECT_STREQ(kv::g_lineTypes[0].name, "wide");
  EXPECT_EQ(kv::g_lineTypes[1].penStyle, 3);
  EXPECT_EQ(kv::g_lineTypes[1].width, 9);
  EXPECT_STREQ(kv::g_lineTypes[1].name, "L#2");
  EXPECT_EQ(kv::g_configuredColors[0], 0x123456u);
}

TEST_F(ConfigFilesTest, OnlyTheLineFilePresent) {
  kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(7), 2, 60).writeTo(workDir + "/_Lines&Colors.cfg");
  Reload();
  ExpectTables(7, 40, 22, 40, 16);
  EXPECT_EQ(kv::g_config.charWidthMode(), 2);
  EXPECT_EQ(kv::g_config.charWidthPercent(), 60);
  EXPECT_EQ(kv::g_config.gridShown(), 0);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 0);
}

TEST_F(ConfigFilesTest, LineFileInTheNamedWindowsFolderOverridesTheUserFile) {
  dir.makeDir("colors/Shared");
  kv::SetDriveMapping('X', dir.path());
  kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(8, 10, 5, 40, 16), 1, 33)
      .writeTo(dir.file("colors/Shared/_lines&colors.CFG"));
  ConfigBlockImage block;
  block.lineFileDirectory("X:\\COLORS\\shared\\").charWidth(2, 90);
  kvtest::UserConfigImage(block.bytes(), kvtest::PrintSettingsBytes(0, 1, 0, 0, 0), kvtest::MakeConfigTables(2))
      .writeTo(UserFile());
  Reload();
  EXPECT_EQ(kv::g_config.lineFileDirectory(), "X:\\COLORS\\shared\\");
  EXPECT_EQ(kv::g_config.charWidthMode(), 1);
  EXPECT_EQ(kv::g_config.charWidthPercent(), 33);
  EXPECT_EQ(kv::g_lineTypes[0].penStyle, 8);   // from the line file
  EXPECT_EQ(kv::g_lineTypes[10].penStyle, 12);  // from the user file
  EXPECT_EQ(kv::g_kindPenColors[4], 8000u + 204);
  EXPECT_EQ(kv::g_kindPenColors[5], 2000u + 205);
  EXPECT_EQ(kv::g_configuredColors[0], 8000u + 500);
}

TEST_F(ConfigFilesTest, PercentFoldersBecomeFoldersOfTheProgram) {
  ConfigBlockImage block;
  block.folder(1, "C:", "%%%\\Prg\\", "*.prg").folder(2, "C:", "%%%").folder(3, "", "%%%x").folder(4, "", "%%%");
  block.folder(5, "E:", "\\Data\\");
  kvtest::UserConfigImage(block.bytes(), {}, {}).writeTo(UserFile());
  Reload();
  const char* expected[] = {"Prg\\", "Drw\\", "Lib\\", "Data\\"};
  for (int i = 0; i < 4; ++i) {
    kv::FolderRecord record = kv::g_config.folder(i);
    EXPECT_EQ(record.driveText(), "") << i;
    EXPECT_EQ(record.directoryText(), programDir + expected[i]) << i;
    EXPECT_EQ(kv::FieldText(record.pattern), "") << i;
  }
  EXPECT_EQ(kv::g_config.folder(kv::kFolderRecord5).directoryText(), "\\Data\\");
  EXPECT_EQ(kv::g_config.folder(kv::kFolderRecord5).driveText(), "E:");
}

TEST_F(ConfigFilesTest, CutOrNegativeFieldsStopTheReadWithWhatWasRead) {
  // With the usual counts: N at 0, P at 112580, L at 112632, K at 114396,
  // C at 114840, E at 115004, end at 115072.
  std::vector<uint8_t> full =
      kvtest::UserConfigImage(ConfigBlockImage().gridShown(1).bytes(), kvtest::PrintSettingsBytes(1, 3, 0, 0, 1),
                              kvtest::MakeConfigTables(5))
          .take();
  ASSERT_EQ(full.size(), 115072u);
  struct Case {
    const char* what;
    size_t cut;            // bytes kept
    long negativeAt;       // a count patched to -1 there, or -1 for none
    bool block, print;     // what was read
    int lineTypes, kinds, colors, extras;
  };
  const Case cases[] = {
      {"empty", 0, -1, false, false, 0, 0, 0, 0},
      {"inside N", 2, -1, false, false, 0, 0, 0, 0},
      {"negative N", full.size(), 0, false, false, 0, 0, 0, 0},
      {"inside the block", 1000, -1, true, false, 0, 0, 0, 0},
      {"inside P", 112582, -1, true, false, 0, 0, 0, 0},
      {"negative L", full.size(), 112632, true, true, 0, 0, 0, 0},
      {"inside line type 3", 112636 + 3 * 44 + 12, -1, true, true, 3, 0, 0, 0},
      {"negative K", full.size(), 114396, true, true, 40, 0, 0, 0},
      {"inside the pen colours", 114488 + 10 * 4, -1, true, true, 40, 0, 0, 0},
      {"negative C", full.size(), 114840, true, true, 40, 22, 0, 0},
      {"inside the extras", 115008 + 8, -1, true, true, 40, 22, 40, 2},
      {"last byte missing", 115071, -1, true, true, 40, 22, 40, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteWriter w;
    w.bytes(full);
    if (c.negativeAt >= 0) w.patchI32(static_cast<size_t>(c.negativeAt), -1);
    w.truncate(c.cut);
    kv::ResetConfigDefaults();
    kv::MemorySource source(w.data());
    EXPECT_FALSE(kv::ReadConfigFrom(source));
    EXPECT_EQ(kv::g_config.gridShown(), c.block ? 1 : 0);
    EXPECT_EQ(kv::g_printSettings.scale, c.print ? 3.0 : 0.0);
    if (std::string(c.what) == "inside the pen colours") {
      // The two word tables were read whole, the pen colours up to the cut.
      EXPECT_EQ(kv::g_kindWordTable2[21], static_cast<int16_t>(5000 + 121));
      EXPECT_EQ(kv::g_kindPenColors[9], 5000u + 209);
      EXPECT_EQ(kv::g_kindPenColors[10], kGrey);
      continue;
    }
    if (c.lineTypes == 3) {
      EXPECT_EQ(kv::g_lineTypes[2].penStyle, 5 + 2);
      EXPECT_EQ(kv::g_lineTypes[3].penStyle, 5 + 3);  // its pen style and width were there
      EXPECT_STREQ(kv::g_lineTypes[3].name, "L#4");
      EXPECT_EQ(kv::g_lineTypes[4].penStyle, 0);
      continue;
    }
    ExpectTables(5, c.lineTypes, c.kinds, c.colors, c.extras);
  }
  kv::ResetConfigDefaults();
  kv::MemorySource whole(full);
  EXPECT_TRUE(kv::ReadConfigFrom(whole));
}

TEST_F(ConfigFilesTest, ReadingLeavesBothFilesUnchanged) {
  kvtest::UserConfigImage(ConfigBlockImage().gridShown(1).bytes(), kvtest::PrintSettingsBytes(1, 1, 0, 0, 0),
                          kvtest::MakeConfigTables(1))
      .writeTo(UserFile());
  std::string lineFile = workDir + "/_Lines&Colors.cfg";
  kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(2), 2, 50).writeTo(lineFile);
  kvtest::MakeReadOnly(UserFile());
  kvtest::MakeReadOnly(lineFile);
  kvtest::FileSnapshot user(UserFile()), lines(lineFile);
  Reload();
  EXPECT_EQ(kv::g_config.gridShown(), 1);
  EXPECT_EQ(kv::g_config.charWidthPercent(), 50);
  EXPECT_TRUE(user.unchanged());
  EXPECT_TRUE(lines.unchanged());
}

}  // namespace
