// The document templates and frames of the running application: one
// document per file, the ruler bars, the project window command, the tab
// change, command routing and the menus, the window placement on close,
// and a project from the command line.

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/child_frame.h"
#include "app/kavo_doc_template.h"
#include "app/main_frame.h"
#include "app/project_view.h"
#include "app_fixture.h"
#include "data/config/config_tables.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/scroll_view.h"
#include "support/recording_tab_bar.h"

namespace {

using kvtest::AppFixture;

kv::CMainFrame* Main() { return dynamic_cast<kv::CMainFrame*>(kv::MainFrameWindow::Instance()); }

kv::ChildFrameWindow* FrameOf(kv::Document* document) {
  if (!document || document->Views().empty()) return nullptr;
  auto* view = dynamic_cast<kv::ScrollView*>(document->Views().front());
  return view ? view->GetParentFrame() : nullptr;
}

// The frames on their own: the tab-bar library is not in the program's
// folder (its binding has tests of its own).
class Sheets : public AppFixture {
 protected:
  void SetUp() override {
    kvtest::ProgramFolder folder;
    folder.tabBarLibrary = false;
    Prepare(folder);
    ASSERT_TRUE(Start());
    sheets = app->m_pSheetTemplate;
  }
  kv::Document* Open(const std::string& path, bool makeVisible = true) {
    return sheets->OpenDocumentFile(&path, makeVisible);
  }
  kv::CKavoMDocTemplate* sheets = nullptr;
};

TEST_F(Sheets, PathsThatNameTheSameFileGiveOneDocument) {
  kv::Document* first = Open(sampleFolder() + "Sheet3.sch");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(dynamic_cast<kv::CSchDoc*>(first), nullptr);
  std::filesystem::create_symlink(sampleFolder() + "Sheet3.sch", dir.file("Linked.sch"));
  for (const std::string& other : {sampleFolder() + "SHEET3.SCH", sampleFolder() + "config/../Sheet3.sch",
                                   dir.file("Linked.sch")}) {
    EXPECT_EQ(Open(other), first) << other;
  }
  EXPECT_EQ(sheets->Documents().size(), 1u);
  int sheetWindows = 0;
  for (kv::ChildFrameWindow* frame : Main()->ChildFrames()) sheetWindows += frame->GetTemplate() == sheets;
  EXPECT_EQ(sheetWindows, 1);
}

TEST_F(Sheets, TwoFilesWhoseNamesDifferOnlyInLetterCaseAreTwoDocuments) {
  std::filesystem::copy_file(sampleFolder() + "Sheet3.sch", sampleFolder() + "sheet3.sch");
  kv::Document* upper = Open(sampleFolder() + "Sheet3.sch");
  kv::Document* lower = Open(sampleFolder() + "sheet3.sch");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_NE(upper, lower);
}

TEST_F(Sheets, AnOpenSheetIsActivatedExceptInBatchMode) {
  kv::Document* first = Open(sampleFolder() + "Sheet1.sch");
  kv::Document* second = Open(sampleFolder() + "Sheet3.sch");
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(Main()->MDIGetActive(), FrameOf(second));
  kv::g_batchMode = 1;
  EXPECT_EQ(Open(sampleFolder() + "Sheet1.sch"), first);
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(second));
  kv::g_batchMode = 0;
  EXPECT_EQ(Open(sampleFolder() + "Sheet1.sch", false), first);
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(second));
  EXPECT_EQ(Open(sampleFolder() + "Sheet1.sch"), first);
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(first));
}

TEST_F(Sheets, WithoutTheReuseFlagTheFileOpensAgain) {
  kv::Document* first = Open(sampleFolder() + "Sheet3.sch");
  sheets->m_bReuse = 0;
  kv::Document* second = Open(sampleFolder() + "Sheet3.sch");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
}

TEST_F(Sheets, AddingADocumentRefreshesTheTabsWhileTheBarIsThere) {
  kvtest::RecordingTabBar bar;
  sheets->AddDocument(std::make_unique<kv::Document>());
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"refresh"}));
}

TEST_F(Sheets, TheRulerBarsFollowTheRulerFlagWhenTheWindowIsMade) {
  kv::g_config.Set<uint8_t>(kv::config_offset::kRulersShown, 1);
  auto* shown = dynamic_cast<kv::CChildFrame*>(FrameOf(Open(sampleFolder() + "Sheet1.sch")));
  kv::g_config.Set<uint8_t>(kv::config_offset::kRulersShown, 0);
  auto* hidden = dynamic_cast<kv::CChildFrame*>(FrameOf(Open(sampleFolder() + "Sheet3.sch")));
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(shown->m_wndTopBar->isVisible());
  EXPECT_TRUE(shown->m_wndLeftBar->isVisible());
  EXPECT_FALSE(hidden->m_wndTopBar->isVisible());
  EXPECT_FALSE(hidden->m_wndLeftBar->isVisible());
  EXPECT_EQ(hidden->m_wndTopBar->barId(), kv::ID_BAR_TOP_RULER);
  EXPECT_EQ(hidden->m_wndLeftBar->barId(), kv::ID_BAR_LEFT_RULER);
  EXPECT_GT(hidden->m_nTopBarHeight, 0);
  EXPECT_GT(hidden->m_nLeftBarWidth, 0);
  // A later change of the flag leaves open windows as they are.
  EXPECT_TRUE(shown->m_wndTopBar->isVisible());
  EXPECT_EQ(hidden->m_hHorzRuler, nullptr);
  EXPECT_TRUE(hidden->isMaximized());
}

TEST_F(Sheets, TheProjectWindowCommandActivatesItOrOpensANewOne) {
  ASSERT_NE(Open(sampleFolder() + "Sheet3.sch"), nullptr);
  kv::Document* project = app->m_pProjectTemplate->Documents().front();
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_PROJECT_WINDOW));
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(project));
  EXPECT_EQ(EventsNamed("Reset All Sheet ID").size(), 1u);

  FrameOf(project)->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(app->m_pProjectTemplate->Documents().empty());
  EXPECT_EQ(app->m_bProjectView, 0);
  // Tab 0 opens a fresh project window showing the current project.
  kv::g_projectName = "Shown.prg";
  Main()->ShowTab(0);
  ASSERT_EQ(app->m_pProjectTemplate->Documents().size(), 1u);
  kv::Document* fresh = app->m_pProjectTemplate->Documents().front();
  EXPECT_EQ(fresh->GetTitle(), "Shown.prg");
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(fresh));
  EXPECT_EQ(app->m_bProjectView, 1);
}

TEST_F(Sheets, ATabOfASheetActivatesItsWindow) {
  auto* first = dynamic_cast<kv::CSchDoc*>(Open(sampleFolder() + "Sheet1.sch"));
  auto* second = dynamic_cast<kv::CSchDoc*>(Open(sampleFolder() + "Sheet3.sch"));
  ASSERT_NE(second, nullptr);
  first->m_nTabNumber = 1;
  second->m_nTabNumber = 2;
  Main()->ShowTab(1);
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(first));
  // Before the tab bar exists the tab-change command does nothing.
  kv::TabBarPort* bar = kv::g_pTabDlg;
  kv::g_pTabDlg = nullptr;
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_TAB_CHANGE));
  kv::g_pTabDlg = bar;
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(first));
}

bool Enabled(uint32_t id) {
  kv::CommandUi ui(id);
  Main()->UpdateCommandUi(ui);
  return ui.enabled();
}

TEST_F(Sheets, CommandsGoToTheirHandlersAndCommandsWithoutOneShowDisabled) {
  // The project window is active: its document, the frame and the application answer.
  EXPECT_TRUE(Enabled(kv::ID_PROJECT_DOCUMENT_IDLE));
  EXPECT_TRUE(Enabled(kv::ID_PROJECT_WINDOW));
  EXPECT_TRUE(Enabled(kv::ID_APP_ABOUT));
  EXPECT_TRUE(Enabled(kv::ID_APP_EXIT));
  for (uint32_t id : {2000u, 2007u, 3006u}) EXPECT_TRUE(Enabled(id)) << id;
  for (uint32_t id : {kv::ID_PROJECT_EXIT, kv::ID_HELP_CONTENTS, kv::ID_KEY_CTRL_R, 2008u})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Main()->menuResourceId(), kv::IDR_PROJECT);
  ASSERT_NE(Open(sampleFolder() + "Sheet3.sch"), nullptr);
  EXPECT_EQ(Main()->menuResourceId(), kv::IDR_SHEET);
  EXPECT_EQ(Main()->acceleratorResourceId(), kv::IDR_SHEET);
  EXPECT_FALSE(Enabled(kv::ID_PROJECT_DOCUMENT_IDLE));
  QStringList menus;
  for (QAction* action : Main()->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&View", "&Window", "&Help"}));
}

TEST_F(Sheets, ClosingTheMainWindowRecordsItsPlacementWithAFixedNormalRectangle) {
  kv::CMainFrame* main = Main();
  ASSERT_TRUE(main->isMaximized());
  main->close();
  EXPECT_EQ(profile().GetString("Settings", "WindowPos"), "2,3,-1,-1,-1,-1,10,10,500,400");
  EXPECT_EQ(kv::g_maximize, 1);
  // Nothing reads it back, and "Maximize" is not written.
  EXPECT_EQ(profile().GetInt("Settings", "Maximize", -1), -1);
}

TEST(WindowPos, IsWrittenInTheOrderOfThePlacement) {
  kv::WindowPlacement placement;
  placement.flags = 0;
  placement.showCommand = 1;
  placement.minPosition = {-1, -2};
  placement.maxPosition = {3, 4};
  placement.normalPosition = {10, 10, 500, 400};
  EXPECT_EQ(kv::WindowPosText(placement), "0,1,-1,-2,3,4,10,10,500,400");
}

// ---- A project from the command line.

TEST_F(AppFixture, AProjectFromTheCommandLineIsLoadedAndItsFirstEntryAsked) {
  ASSERT_TRUE(Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}));
  EXPECT_EQ(kv::g_projectName, "Sample.prg");
  EXPECT_EQ(kv::g_groupCount, 2);
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_EQ(kv::g_config.folder(kv::kFolderProject).directoryText(), sampleFolder());
  EXPECT_EQ(kv::g_config.folder(kv::kFolderSheets).directoryText(), sampleFolder());
  EXPECT_EQ(kv::g_config.folder(kv::kFolderLibrary).directoryText(), sampleFolder());
  EXPECT_EQ(kv::g_config.libraryCount(), 1);
  EXPECT_EQ(EventsNamed("Get Sheet:"), (std::vector<std::string>{"Get Sheet:|" + sampleFolder() + "Sheet1.sch"}));
  EXPECT_EQ(kv::g_sheetCreation.m_strSheetPath, sampleFolder() + "Sheet1.sch");
  // The project window shows the project's name.
  EXPECT_EQ(app->m_pProjectTemplate->Documents().front()->GetTitle(), "Sample.prg");
  EXPECT_TRUE(kvtest::InOrder(Events(), {"Load Libraries", "System: Win32", "Release Libraries", "Load Libraries",
                                         "Get Sheet:"}) ||
              kvtest::InOrder(Events(), {"Load Libraries", "Release Libraries", "Load Libraries", "Get Sheet:",
                                         "System: Win32"}));
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(AppFixture, APrintRunOfAProjectEndsTheProgramAfterStartUp) {
  EXPECT_FALSE(Start({"/PRINT", "/PROJECT:" + sampleFolder() + "Sample.prg"}));
  EXPECT_EQ(kv::g_batchMode, 1);
  EXPECT_EQ(kv::g_printDirect, 1);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 1);
  EXPECT_EQ(kv::g_projectName, "Sample.prg");
  EXPECT_EQ(EventsNamed("System: Win32").size(), 1u);
}

TEST_F(AppFixture, APrintSwitchAloneStartsNormally) {
  EXPECT_TRUE(Start({"/PRINT"}));
  EXPECT_EQ(kv::g_batchMode, 0);
  EXPECT_EQ(kv::g_projectName, kv::kNoProjectName);
}

TEST_F(AppFixture, AProjectFolderTooLongForItsRecordIsRefusedNotCut) {
  const std::string deep = dir.makeDir(std::string(130, 'd')) + "/";
  std::filesystem::copy_file(sampleFolder() + "Sample.prg", deep + "Sample.prg");
  ASSERT_TRUE(Start({"/PROJECT:" + deep + "Sample.prg"}));
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Project Not Set or Invalid"}));
  EXPECT_EQ(kv::g_projectName, kv::kNoProjectName);
  EXPECT_TRUE(EventsNamed("Get Sheet:").empty());
}

}  // namespace
