// The open-file dialogs of sheets and projects, driven offscreen: where they
// start, what they add and whether the choice comes back bare or in full.

#include "app/browse_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/resource_ids.h"
#include "platform/core/strings.h"
#include "resources/program_resources.h"
#include "support/byte_writer.h"
#include "support/temp_dir.h"
#include "file_dialog_answer.h"

namespace {

namespace fs = std::filesystem;
using kvtest::AnswerDialog;
using kvtest::Seen;

// Only the directory is filled in; the rest of the record stays zero. Callers pass the path with a
// closing slash.
kv::FolderRecord Folder(const std::string& directory) {
  kv::FolderRecord folder{};
  kv::CopyStringLimited(folder.directory, directory.c_str());
  return folder;
}

// Each browse call may change the current directory of the whole process, so SetUp remembers it
// and TearDown puts it back before the temporary folder is removed.
class BrowseDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::UseProgramResources();
    startDirectory = fs::current_path();
    sheets = dir.makeDir("sheets");
    other = dir.makeDir("other");
    dotted = dir.makeDir("proj.d");
    // The umlaut is written as UTF-8 for the file system, while the expected result further down
    // holds it as the single byte E4. The S12 in the dotted folder has no extension on purpose.
    for (const std::string& file : {sheets + "/S12.sch", sheets + "/Pl\xC3\xA4n.sch", other + "/X.sch", dotted + "/S12"})
      kvtest::ByteWriter().text("x").writeTo(file);
    sheetsFolder = Folder(sheets + "/");
  }
  void TearDown() override { fs::current_path(startDirectory); }

  // The sheet dialog (BrowseForFileExt) answered with text; 0 or 1.
  int BrowseSheet(const QString& text, const kv::FolderRecord* folder, std::string& output) {
    // The answer has to be arranged first, because the browse call does not return until its
    // dialog is finished. A null QString cancels the dialog.
    AnswerDialog(text, seen);
    return kv::BrowseForFileExt(kv::IDS_SHEET_FILE_FILTER, "sch", folder, output);
  }
  int BrowseProject(const QString& text, const kv::FolderRecord* folder, std::string& output) {
    AnswerDialog(text, seen);
    return kv::BrowseForFile(kv::IDS_PROJECT_FILE_FILTER, "prg", folder, output);
  }

  static QString Q(const std::string& path) { return QString::fromStdString(path); }

  kvtest::TempDir dir;
  fs::path startDirectory;
  std::string sheets, other, dotted;
  kv::FolderRecord sheetsFolder;
  Seen seen;
};

TEST_F(BrowseDialogsTest, TheFiltersComeFromTheFilterTexts) {
  EXPECT_EQ(kv::FileDialogFilters(kv::LoadResourceString(kv::IDS_SHEET_FILE_FILTER)),
            (QStringList{"Schematic Files (*.sch *.0* *.1* *.2* *.3* *.4* *.5* *.6* *.7* *.8* *.9*)", "All (*.*) (*)"}));
  EXPECT_EQ(kv::FileDialogFilters(kv::LoadResourceString(kv::IDS_PROJECT_FILE_FILTER)),
            (QStringList{"Project (*.prg) (*.prg)", "All (*.*) (*)"}));
  // Texts and patterns alternate between single bars, and an empty part ends the list, so "More"
  // behind the double bar is not read.
  EXPECT_EQ(kv::FileDialogFilters("Only|*.a||More|*.b||"), QStringList{"Only (*.a)"});
  EXPECT_TRUE(kv::FileDialogFilters("").isEmpty());
}

TEST_F(BrowseDialogsTest, AFileInTheFolderComesBackBareAndOneElsewhereInFull) {
  struct Case {
    QString typed;
    std::string expected;
  };
  // "S12" has no dot and becomes S12.sch, then loses its folder because that is the record's.
  // "New" shows that the file need not exist. It gets its extension only while the temporary
  // folder's own path holds no dot.
  const Case cases[] = {
      {"S12.sch", "S12.sch"},
      {"S12", "S12.sch"},
      {Q(sheets + "/S12.sch"), "S12.sch"},
      {Q(other + "/X.sch"), other + "/X.sch"},
      {Q(other + "/New"), other + "/New.sch"},
      // The whole path holds a dot: nothing is added.
      {Q(dotted + "/S12"), dotted + "/S12"},
      // The model's names are cp1252.
      {QString::fromUtf8("Pl\xC3\xA4n.sch"), "Pl\xE4n.sch"},
  };
  for (const Case& c : cases) {
    std::string output = "before";
    ASSERT_EQ(BrowseSheet(c.typed, &sheetsFolder, output), 1) << c.typed.toStdString();
    EXPECT_EQ(output, c.expected) << c.typed.toStdString();
  }
  // These values come from the last case. The dialog starts in the record's folder again, although
  // earlier choices lay elsewhere.
  EXPECT_EQ(seen.directory, Q(sheets));
  EXPECT_EQ(seen.currentDirectory, sheets);
  EXPECT_EQ(seen.filters, kv::FileDialogFilters(kv::LoadResourceString(kv::IDS_SHEET_FILE_FILTER)));
  // The sheet dialog leaves Qt's suffix empty because BrowseForFileExt adds the extension itself;
  // the project dialog relies on Qt's suffix instead.
  EXPECT_EQ(seen.defaultSuffix, "");
}

TEST_F(BrowseDialogsTest, TheProjectDialogAddsItsExtensionToATypedName) {
  const kv::FolderRecord projects = Folder(sheets + "/");
  std::string output;
  ASSERT_EQ(BrowseProject("S12", &projects, output), 1);
  EXPECT_EQ(output, "S12.prg");
  EXPECT_EQ(seen.defaultSuffix, "prg");
  ASSERT_EQ(BrowseProject(Q(other + "/Plant"), &projects, output), 1);
  EXPECT_EQ(output, other + "/Plant.prg");
}

TEST_F(BrowseDialogsTest, ADifferentLetterCaseInTheFolderStillGivesTheBareName) {
  // No folder of this spelling exists. The dialog still finds "sheets" and starts there, and the
  // comparison for the bare name ignores letter case as well.
  const kv::FolderRecord upper = Folder(dir.path() + "/SHEETS/");
  std::string output;
  ASSERT_EQ(BrowseSheet(Q(sheets + "/S12.sch"), &upper, output), 1);
  EXPECT_EQ(output, "S12.sch");
  EXPECT_EQ(seen.directory, Q(sheets));
}

// The bare name would later resolve in the folder that the record names
// exactly, which is another one.
TEST_F(BrowseDialogsTest, AFolderDifferingOnlyInLetterCaseIsAnotherFolder) {
  // Now "sheets" and "Sheets" stand side by side, which needs a file system that tells letter case
  // apart. The exact match wins, so a file in the other folder keeps its full path.
  const std::string upper = dir.makeDir("Sheets");
  kvtest::ByteWriter().text("y").writeTo(upper + "/S12.sch");
  const kv::FolderRecord exact = Folder(upper + "/");
  std::string output;
  ASSERT_EQ(BrowseSheet(Q(sheets + "/S12.sch"), &exact, output), 1);
  EXPECT_EQ(output, sheets + "/S12.sch");
  ASSERT_EQ(BrowseSheet(Q(upper + "/S12.sch"), &exact, output), 1);
  EXPECT_EQ(output, "S12.sch");
}

TEST_F(BrowseDialogsTest, CancelLeavesTheOutputButTheFolderBecomesCurrent) {
  std::string output = "kept";
  EXPECT_EQ(BrowseSheet(QString(), &sheetsFolder, output), 0);
  // Without this check a dialog that never opened would look the same as a cancelled one.
  EXPECT_TRUE(seen.opened);
  EXPECT_EQ(output, "kept");
  EXPECT_EQ(fs::current_path().string(), sheets);
}

TEST_F(BrowseDialogsTest, WithoutAFolderTheDialogStartsInTheCurrentDirectoryAndGivesFullPaths) {
  fs::current_path(sheets);
  std::string output;
  ASSERT_EQ(BrowseSheet("S12", nullptr, output), 1);
  // Without a folder no extension is added either.
  EXPECT_EQ(output, sheets + "/S12");
  EXPECT_EQ(seen.directory, Q(sheets));
  ASSERT_EQ(BrowseProject("S12.sch", nullptr, output), 1);
  EXPECT_EQ(output, sheets + "/S12.sch");
}

// Opening a project empties its folder record first: the dialog starts in
// the current directory and hands back full paths.
TEST_F(BrowseDialogsTest, AnEmptiedFolderGivesFullPathsFromTheCurrentDirectory) {
  fs::current_path(sheets);
  const kv::FolderRecord emptied{};
  std::string output;
  ASSERT_EQ(BrowseProject("S12.sch", &emptied, output), 1);
  EXPECT_EQ(output, sheets + "/S12.sch");
  EXPECT_EQ(seen.directory, Q(sheets));
  // An emptied record differs from a null one: the path is in full in both cases, but here "S12"
  // still gets its ".sch".
  ASSERT_EQ(BrowseSheet("S12", &emptied, output), 1);
  EXPECT_EQ(output, sheets + "/S12.sch");
}

TEST_F(BrowseDialogsTest, APathBeyondTheDialogsBufferIsNoChoice) {
  // Each pass adds 61 characters, in parts short enough for a folder name. From a path of 20
  // characters, four passes give 264. The result is then the same as for a cancelled dialog: 0,
  // with the output untouched.
  std::string deep = dir.path();
  while (deep.size() < 260) deep += "/" + std::string(60, 'd');
  fs::create_directories(deep);
  std::string output = "kept";
  EXPECT_EQ(BrowseSheet(Q(deep + "/S1.sch"), &sheetsFolder, output), 0);
  EXPECT_EQ(output, "kept");
}

}  // namespace
