// The application's navigation: the sheet check, the project's current
// entry opened from the command line, the paging commands at the ends of a
// group, entries that are not sheets, the file and project dialogs and the
// close of a project. The whole program runs offscreen on the sample
// project and on small projects built here.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/document_launch.h"
#include "app/kavo_doc_template.h"
#include "app/project_tree.h"
#include "app/project_view.h"
#include "app/sch_app.h"
#include "app_fixture.h"
#include "data/project/project.h"
#include "data/records/element_records.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "file_dialog_answer.h"
#include "platform/core/command_ids.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/main_frame_window.h"
#include "support/byte_writer.h"
#include "support/marker_program.h"
#include "support/project_fixture.h"
#include "support/sheet_versions.h"
#include "view/window/sch_view.h"

namespace {

namespace fs = std::filesystem;
using kvtest::AppFixture;
using kvtest::ByteWriter;

void Flush() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

using kvtest::SheetOfVersion;

class Navigation : public AppFixture {
 protected:
  void TearDown() override {
    kv::SetDocumentStarter({});
    fs::current_path(startDirectory);
    AppFixture::TearDown();
  }

  bool StartOnSample() { return Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}); }

  // A project in a folder of its own, its sheets beside it; opened as the
  // command line does.
  bool StartOnProject(const std::vector<kvtest::ProjectGroupRecord>& groups, uint16_t currentGroup = 0) {
    projectFolder = dir.makeDir("plant") + "/";
    kvtest::ProjectImage project;
    project.groups = groups;
    project.currentGroup = currentGroup;
    project.build().writeTo(projectFolder + "Plant.prg");
    return Start({"/PROJECT:" + projectFolder + "Plant.prg"});
  }
  void WriteSheet(const std::string& name, int version) {
    ByteWriter().bytes(SheetOfVersion(version)).writeTo(projectFolder + name);
  }

  kv::CKavoMDocTemplate& Sheets() { return *app->m_pSheetTemplate; }
  std::vector<std::string> SheetPaths() {
    std::vector<std::string> paths;
    for (kv::Document* document : Sheets().Documents()) paths.push_back(document->GetPathName());
    return paths;
  }
  kv::Document* ActiveDocument() { return kv::MainFrameWindow::Instance()->GetActiveDocument(); }
  bool Command(uint32_t id) { return kv::MainFrameWindow::Instance()->RouteCommand(id); }

  fs::path startDirectory = fs::current_path();
  std::string projectFolder;
};

// ---- The sheet check.

TEST_F(Navigation, TheSheetCheckGivesTheVersionsThatNeedTheirOwnWayAndOneForTheRest) {
  ASSERT_TRUE(Start());
  const std::string folder = dir.makeDir("versions") + "/";
  struct Case {
    int written;
    int expected;
  };
  for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{0, 1}, Case{2, 2}, Case{3, 3}, Case{5, 5}, Case{7, 7}}) {
    const std::string path = folder + "v" + std::to_string(c.written) + ".sch";
    ByteWriter().bytes(SheetOfVersion(c.written)).writeTo(path);
    EXPECT_EQ(kv::CSchApp::CheckSheet(path), c.expected) << "version " << c.written;
  }
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(kv::CSchApp::CheckSheet(folder + "missing.sch"), -1);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Unable to Open File"}));
}

// ---- The sample project from the command line, paged through.

TEST_F(Navigation, TheFirstSheetOfTheCurrentGroupIsOpenAndDrawnAndThePagingStaysInItsGroup) {
  ASSERT_TRUE(StartOnSample());
  Flush();
  ASSERT_EQ(SheetPaths(), (std::vector<std::string>{sampleFolder() + "Sheet1.sch"}));
  EXPECT_EQ(ActiveDocument(), Sheets().Documents().front());
  auto* sheet = dynamic_cast<kv::CSchDoc*>(Sheets().Documents().front());
  ASSERT_NE(sheet, nullptr);
  EXPECT_GT(sheet->Elements().used(), 0u);
  EXPECT_NE(sheet->GetTitle().find("[Sheet1.sch]"), std::string::npos) << sheet->GetTitle();
  auto* view = dynamic_cast<kv::CSchView*>(kv::MainFrameWindow::Instance()->MDIGetActive()->GetActiveView());
  ASSERT_NE(view, nullptr);
  const QImage& painted = view->BackingImage();
  int drawn = 0;
  for (int y = 0; y < painted.height(); y += 2)
    for (int x = 0; x < painted.width(); x += 2) drawn += painted.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 200) << "the sheet is painted";

  // The first group holds two sheets: the paging stops at both ends.
  EXPECT_TRUE(Command(kv::ID_PREVIOUS_SHEET));
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  Flush();
  EXPECT_EQ(kv::g_currentSheet, 1);
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{sampleFolder() + "Sheet1.sch", sampleFolder() + "Sheet2.sch"}));
  EXPECT_EQ(ActiveDocument()->GetPathName(), sampleFolder() + "Sheet2.sch");
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_EQ(kv::g_currentSheet, 1);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(Sheets().Documents().size(), 2u);

  // Back to the first: its open window comes to the front, none is added.
  EXPECT_TRUE(Command(kv::ID_PREVIOUS_SHEET));
  Flush();
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_EQ(Sheets().Documents().size(), 2u);
  EXPECT_EQ(ActiveDocument()->GetPathName(), sampleFolder() + "Sheet1.sch");
  EXPECT_EQ(EventsNamed("Check Sheet").size(), 3u) << "an open sheet is probed again";
  EXPECT_TRUE(prompter.texts.empty());
  // Recently opened sheets are remembered.
  EXPECT_EQ(app->RecentFiles().Entries().front(), sampleFolder() + "Sheet1.sch");
}

TEST_F(Navigation, TheTreeShowsTheProjectOpensItsEntriesAndItsChecksAreStoredBack) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_TRUE(app->m_pProjectView);
  kv::CKVTree* tree = app->m_pProjectView->Tree();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  EXPECT_EQ(root->text(0).toStdString(), "Sample.prg");
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->child(0)->text(0).toStdString(), "Main");
  EXPECT_EQ(root->child(0)->childCount(), 2);
  EXPECT_EQ(root->child(1)->text(0).toStdString(), "Controls");
  ASSERT_EQ(root->child(1)->childCount(), 1);

  // The project window to the front, then its tree used with the mouse.
  EXPECT_TRUE(Command(kv::ID_PROJECT_WINDOW));
  Flush();
  QTreeWidgetItem* third = root->child(1)->child(0);
  tree->scrollToItem(third);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->StateIconRect(third).center());
  app->m_pProjectView->StoreCheckStates();
  EXPECT_EQ(kv::g_groupEntries[1][0].checked, 0);
  EXPECT_NE(kv::g_groupEntries[0][0].checked, 0);

  const QRect row = tree->visualItemRect(third);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 2, row.center().y()));
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 2, row.center().y()));
  Flush();
  EXPECT_EQ(kv::g_currentGroup, 1);
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_EQ(ActiveDocument()->GetPathName(), sampleFolder() + "Sheet3.sch");
}

// ---- Entries that do not open as they are.

TEST_F(Navigation, EachEntryOpensAsItsFileAllows) {
  ASSERT_TRUE(StartOnProject({{"Files",
                               {kvtest::ProjectEntry("good.sch", "", "001"), kvtest::ProjectEntry("broken.sch", "", "002"),
                                kvtest::ProjectEntry("old.sch", "", "003"), kvtest::ProjectEntry("older.sch", "", "004"),
                                kvtest::ProjectEntry("gone.sch", "", "005")}}}));
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Unable to Open File"})) << "good.sch is not written yet";
  EXPECT_TRUE(Sheets().Documents().empty());
  EXPECT_EQ(kv::g_currentSheet, 0);
  WriteSheet("good.sch", 1);
  WriteSheet("broken.sch", 0);
  WriteSheet("old.sch", 2);
  WriteSheet("older.sch", 3);
  prompter.texts.clear();

  app->GetSheet(0, 0);
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{projectFolder + "good.sch"}));

  // A file that does not load leaves an empty sheet that carries its path.
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kDocumentOpenFailed}));
  ASSERT_EQ(Sheets().Documents().size(), 2u);
  auto* empty = dynamic_cast<kv::CSchDoc*>(Sheets().Documents().back());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetPathName(), projectFolder + "broken.sch");
  EXPECT_EQ(empty->Elements().used(), 0u);
  EXPECT_EQ(kv::g_currentSheet, 1);
  EXPECT_EQ(kv::g_sheetCreation.m_nFlAdd, kv::kSheetCreatePlain);
  // Asked again, the empty sheet comes back; the file is not read again.
  prompter.texts.clear();
  app->GetSheet(0, 0);
  EXPECT_EQ(Sheets().Documents().size(), 2u);
  EXPECT_TRUE(prompter.texts.empty());

  // Version 2 is imported: its wire moved into the frame's room.
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_EQ(Sheets().Documents().size(), 3u);
  auto* imported = dynamic_cast<kv::CSchDoc*>(Sheets().Documents().back());
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(imported->GetPathName(), projectFolder + "old.sch");
  EXPECT_EQ(EventsNamed("Get Sheet - Cvt 2 - FlAdd: 4").size(), 1u);
  ASSERT_EQ(imported->Elements().used(), 40u);
  EXPECT_EQ(kv::LineElement(std::span<uint8_t>(imported->Elements().Lock(), 40)).X1(), 405);
  imported->Elements().Unlock();
  EXPECT_TRUE(prompter.texts.empty());

  // Version 3 and a missing file open nothing.
  prompter.texts.clear();
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_EQ(Sheets().Documents().size(), 3u);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Unable to Open File"}));
  EXPECT_EQ(kv::g_currentSheet, 4) << "the entry stays current";

  // An entry outside its group opens nothing and leaves no current entry.
  kv::g_currentSheet = 5;
  app->GetSheet(0, 0);
  EXPECT_EQ(kv::g_currentSheet, -1);
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_TRUE(Command(kv::ID_PREVIOUS_SHEET));
  EXPECT_EQ(kv::g_currentSheet, -1);
  EXPECT_EQ(Sheets().Documents().size(), 3u);
}

TEST_F(Navigation, ACurrentGroupOutsideTheGroupsOpensNothing) {
  ASSERT_TRUE(StartOnProject({{"Files", {kvtest::ProjectEntry("good.sch", "", "001")}}}, 7));
  EXPECT_EQ(kv::g_currentGroup, kv::kNoCurrentGroup);
  EXPECT_EQ(kv::g_currentSheet, -1);
  EXPECT_TRUE(Sheets().Documents().empty());
  EXPECT_TRUE(EventsNamed("Get Sheet:").empty());
}

TEST_F(Navigation, OtherDocumentsGoToTheirProgramOrTheDesktopWithTheirNameAsOneArgumentWhenTheUserOpensThem) {
  std::vector<kv::DocumentLaunch> started;
  kv::SetDocumentStarter([&](const kv::DocumentLaunch& launch) { started.push_back(launch); });
  const std::string quoted = "Notes \"a\" & b.txt";
  ASSERT_TRUE(StartOnProject({{"Docs",
                               {kvtest::ProjectEntry("manual.pdf", "", "001", kv::kEntryDocument),
                                kvtest::ProjectEntry(quoted, "", "002", kv::kEntryDocument, "viewer"),
                                kvtest::ProjectEntry("list.xls", "", "003", kv::kEntryPrintedDocument)}}}));
  // Opening the project opens its first sheet; this group has none.
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(Sheets().Documents().empty());
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_EQ(EventsNamed("Document Not Started:"), (std::vector<std::string>{"Document Not Started:|manual.pdf"}));

  app->GetSheet(0, 0);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].kind, kv::DocumentLaunch::Kind::DefaultOpen);
  EXPECT_EQ(started[0].file, projectFolder + "manual.pdf");
  EXPECT_TRUE(Sheets().Documents().empty());

  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].kind, kv::DocumentLaunch::Kind::Program);
  EXPECT_EQ(started[1].program, "viewer");
  EXPECT_EQ(started[1].arguments, (std::vector<std::string>{projectFolder + quoted}));

  kv::CKavoDrw entry;
  entry.name = quoted;
  entry.program = "C:\\Tools\\viewer.exe";
  kv::FolderRecord sheets{};
  kv::CopyStringLimited(sheets.directory, projectFolder.c_str());
  const kv::DocumentLaunch launch = kv::PlanDocumentLaunch(entry, sheets);
  EXPECT_EQ(launch.program, "/Tools/viewer.exe");
  EXPECT_EQ(launch.arguments, (std::vector<std::string>{projectFolder + quoted}));
  // A name that looks like an option reaches the program as an absolute path.
  entry.name = "-rf";
  kv::FolderRecord none{};
  EXPECT_EQ(kv::PlanDocumentLaunch(entry, none).arguments,
            (std::vector<std::string>{fs::current_path().string() + "/-rf"}));
  // Nothing is ever handed out to be printed, with a program or without.
  app->OpenProjectDocument(0, 1, 1);
  app->OpenProjectDocument(0, 0, 1);
  EXPECT_EQ(started.size(), 2u);
  // Entries outside the project are refused.
  app->OpenProjectDocument(0, 3, 0);
  app->OpenProjectDocument(1, 0, 0);
  app->OpenProjectDocument(-1, 0, 0);
  EXPECT_EQ(started.size(), 2u);
  // A printable document (type 32) is no sheet either: its low nibble is 0.
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_EQ(started.size(), 3u);
}

TEST_F(Navigation, OpeningAProjectOpensTheFirstSheetOfItsGroupPastTheDocumentsBeforeIt) {
  std::vector<kv::DocumentLaunch> started;
  kv::SetDocumentStarter([&](const kv::DocumentLaunch& launch) { started.push_back(launch); });
  ASSERT_TRUE(StartOnProject({{"Other", {kvtest::ProjectEntry("elsewhere.sch", "", "001")}},
                              {"Plant",
                               {kvtest::ProjectEntry("run.sh", "", "001", kv::kEntryDocument, "x.sh"),
                                kvtest::ProjectEntry("list.pdf", "", "002", kv::kEntryPrintedDocument),
                                kvtest::ProjectEntry("first.sch", "", "003")}}},
                             1));
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(kv::g_currentGroup, 1);
  EXPECT_EQ(kv::g_currentSheet, 2);
  EXPECT_EQ(EventsNamed("Get Sheet:"), (std::vector<std::string>{"Get Sheet:|" + projectFolder + "first.sch"}));
  // The paging commands open the documents before it when the user asks.
  EXPECT_TRUE(Command(kv::ID_PREVIOUS_SHEET));
  EXPECT_TRUE(Command(kv::ID_PREVIOUS_SHEET));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].program, "x.sh");
}

// A project whose first entries name a program: the marker program, which
// notes each start with its arguments.
std::vector<kvtest::ProjectGroupRecord> ProjectNamingAProgram(const std::string& program) {
  return {{"Plant",
           {kvtest::ProjectEntry("first doc.txt", "", "001", kv::kEntryDocument, program),
            kvtest::ProjectEntry("list \"2\".pdf", "", "002", kv::kEntryPrintedDocument, program),
            kvtest::ProjectEntry("a.sch", "", "003")}}};
}

void DoubleClick(kv::CKVTree& tree, QTreeWidgetItem* item) {
  tree.scrollToItem(item);
  const QRect row = tree.visualItemRect(item);
  const QPoint point(row.right() - 2, row.center().y());
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
  Flush();
}

TEST_F(Navigation, AProjectStartsNoProgramWhenItOpensOnlyWhenTheUserOpensTheEntry) {
  std::vector<kv::DocumentLaunch> started;
  kv::SetDocumentStarter([&](const kv::DocumentLaunch& launch) { started.push_back(launch); });
  const kvtest::MarkerProgram marker = kvtest::WriteMarkerProgram(dir.makeDir("tools"));
  const auto groups = ProjectNamingAProgram(marker.program);
  // From the command line.
  ASSERT_TRUE(StartOnProject(groups));
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(kv::g_currentSheet, 2) << "the first sheet is current";
  EXPECT_EQ(EventsNamed("Get Sheet:"), (std::vector<std::string>{"Get Sheet:|" + projectFolder + "a.sch"}));

  // From the project dialog, then the tree's root and group double-clicked.
  kvtest::Seen seen;
  kvtest::AnswerDialog(QString::fromStdString(projectFolder + "Plant.prg"), seen);
  EXPECT_TRUE(Command(kv::ID_OPEN_PROJECT));
  Flush();
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(EventsNamed("Get Sheet:").size(), 2u);
  EXPECT_TRUE(Command(kv::ID_PROJECT_WINDOW));
  Flush();
  kv::CKVTree* tree = app->m_pProjectView->Tree();
  QTreeWidgetItem* root = tree->topLevelItem(0);
  DoubleClick(*tree, root);
  DoubleClick(*tree, root->child(0));
  EXPECT_TRUE(started.empty());

  // The entry opened from the tree starts its program, the file its one argument.
  DoubleClick(*tree, root->child(0)->child(0));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].kind, kv::DocumentLaunch::Kind::Program);
  EXPECT_EQ(started[0].program, marker.program);
  EXPECT_EQ(started[0].arguments, (std::vector<std::string>{projectFolder + "first doc.txt"}));
  DoubleClick(*tree, root->child(0)->child(1));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].arguments, (std::vector<std::string>{projectFolder + "list \"2\".pdf"}));
  EXPECT_TRUE(marker.Marks().empty()) << "the recording starter runs nothing";

  // On this machine: the program runs with that one argument.
  kv::SetDocumentStarter({});
  DoubleClick(*tree, root->child(0)->child(1));
  const std::vector<std::string> expected = {projectFolder + "list \"2\".pdf", "--"};
  for (int waited = 0; marker.Marks() != expected && waited < 600; ++waited) QTest::qWait(100);
  EXPECT_EQ(marker.Marks(), expected);
}

// ---- The file dialog.

TEST_F(Navigation, AFileChosenInTheDialogIsFoundInTheProjectOrOpenedAnyway) {
  ASSERT_TRUE(StartOnSample());
  kvtest::Seen seen;
  kvtest::AnswerDialog("Sheet3.sch", seen);
  EXPECT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  EXPECT_TRUE(seen.opened);
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(kv::g_currentGroup, 1);
  EXPECT_EQ(kv::g_currentSheet, 0);
  // Found by its bare name, kept with its full path.
  EXPECT_EQ(ActiveDocument()->GetPathName(), sampleFolder() + "Sheet3.sch");
  EXPECT_NE(ActiveDocument()->GetTitle().find("Controls"), std::string::npos) << ActiveDocument()->GetTitle();

  const std::string other = dir.makeDir("other") + "/";
  fs::copy_file(sampleFolder() + "Sheet1.sch", other + "Elsewhere.sch");
  kvtest::AnswerDialog(QString::fromStdString(other + "Elsewhere.sch"), seen);
  EXPECT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"File is not part of the current project."}));
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_currentSheet, -1);
  EXPECT_EQ(ActiveDocument()->GetPathName(), other + "Elsewhere.sch");

  // A file of version 3 gives a plain new sheet.
  ByteWriter().bytes(SheetOfVersion(3)).writeTo(other + "Older.sch");
  const size_t before = Sheets().Documents().size();
  kvtest::AnswerDialog(QString::fromStdString(other + "Older.sch"), seen);
  EXPECT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  ASSERT_EQ(Sheets().Documents().size(), before + 1);
  EXPECT_EQ(Sheets().Documents().back()->GetPathName(), "");
  EXPECT_EQ(EventsNamed("File Open-Cvt:3 - FlAdd: 6").size(), 1u);
  EXPECT_EQ(kv::g_sheetCreation.m_nFlAdd, kv::kSheetCreatePlain);

  // Cancelled: nothing happens.
  kvtest::AnswerDialog(QString(), seen);
  EXPECT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  EXPECT_EQ(Sheets().Documents().size(), before + 1);
}

TEST_F(Navigation, WithoutAProjectTheChosenFileIsNeverPartOfIt) {
  ASSERT_TRUE(Start());
  const std::string path = dir.makeDir("loose") + "/Plain.sch";
  ByteWriter().bytes(SheetOfVersion(1)).writeTo(path);
  kvtest::Seen seen;
  kvtest::AnswerDialog(QString::fromStdString(path), seen);
  EXPECT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"File is not part of the current project."}));
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{path}));
}

// ---- Projects opened and closed.

TEST_F(Navigation, AProjectChosenInTheDialogReplacesTheOpenOne) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_EQ(Sheets().Documents().size(), 1u);
  kvtest::Seen seen;
  kvtest::AnswerDialog(QString(), seen);
  EXPECT_TRUE(Command(kv::ID_OPEN_PROJECT));
  Flush();
  EXPECT_TRUE(seen.opened);
  EXPECT_EQ(kv::g_projectName, "Sample.prg") << "cancelled: the project stays";
  EXPECT_EQ(kv::g_config.folder(kv::kFolderProject).directoryText(), "");

  const std::string second = dir.makeDir("second") + "/";
  kvtest::ProjectImage project;
  project.groups = {{"Only", {kvtest::ProjectEntry("One.sch", "", "001")}}};
  project.build().writeTo(second + "Second.prg");
  fs::copy_file(sampleFolder() + "Sheet3.sch", second + "One.sch");
  kvtest::AnswerDialog(QString::fromStdString(second + "Second.prg"), seen);
  EXPECT_TRUE(Command(kv::ID_OPEN_PROJECT));
  Flush();
  EXPECT_EQ(kv::g_projectName, "Second.prg");
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{second + "One.sch"}));
  EXPECT_EQ(app->m_pProjectView->Tree()->topLevelItem(0)->text(0).toStdString(), "Second.prg");
}

TEST_F(Navigation, ClosingTheProjectAsksForEachSheetAndACancelKeepsTheRest) {
  ASSERT_TRUE(StartOnProject({{"Files", {kvtest::ProjectEntry("good.sch", "", "001"),
                                         kvtest::ProjectEntry("broken.sch", "", "002")}}}));
  WriteSheet("good.sch", 1);
  WriteSheet("broken.sch", 0);
  app->GetSheet(0, 0);
  EXPECT_TRUE(Command(kv::ID_NEXT_SHEET));
  EXPECT_TRUE(Command(kv::ID_FILE_NEW));
  ASSERT_EQ(Sheets().Documents().size(), 3u);
  ASSERT_TRUE(Sheets().Documents()[1]->IsModified()) << "the empty sheet of a file that did not load";

  prompter.texts.clear();
  prompter.script({kv::PromptAnswer::Cancel});
  EXPECT_TRUE(Command(kv::ID_CLOSE_PROJECT));
  Flush();
  EXPECT_EQ(prompter.texts.size(), 1u);
  EXPECT_EQ(kv::g_projectName, "Plant.prg");
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{projectFolder + "broken.sch", ""}))
      << "the first closed, the cancelled and the untitled stay";

  prompter.script({kv::PromptAnswer::No});
  EXPECT_TRUE(Command(kv::ID_CLOSE_PROJECT));
  Flush();
  EXPECT_EQ(kv::g_projectName, kv::kNoProjectName);
  EXPECT_EQ(SheetPaths(), (std::vector<std::string>{""})) << "an untitled sheet stays open";
  EXPECT_EQ(app->m_pProjectView->Tree()->topLevelItem(0)->text(0).toStdString(), kv::kNoProjectName);
  EXPECT_EQ(EventsNamed("Close Project: ").back(), "Close Project: |Plant.prg");
}

}  // namespace
