// Start-up and shut-down of the application with the stand-in libraries:
// the order of the steps, the start-up library's logo, the libraries that
// may be missing, the main window's size from the profile, the server
// registration and a system without fonts.

#include <QApplication>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/display_fonts.h"
#include "app/kavo_doc_template.h"
#include "app/language_resources.h"
#include "app/main_frame.h"
#include "app/server_registration.h"
#include "app/trace_log.h"
#include "app_fixture.h"
#include "data/project/project.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/main_frame_window.h"
#include "support/byte_writer.h"

namespace {

using kvtest::AppFixture;
using kvtest::InOrder;

TEST_F(AppFixture, StartUpRunsItsStepsInOrderAndShutDownEndsTheSession) {
  ASSERT_TRUE(Start());
  auto* main = dynamic_cast<kv::CMainFrame*>(kv::MainFrameWindow::Instance());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(app->m_pMainFrame, main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_NE(main->m_wndTabBar, nullptr);
  // The project window is there, active and maximised.
  ASSERT_EQ(app->m_pProjectTemplate->Documents().size(), 1u);
  ASSERT_NE(main->MDIGetActive(), nullptr);
  EXPECT_EQ(main->MDIGetActive()->GetTemplate(), app->m_pProjectTemplate);
  EXPECT_TRUE(main->MDIGetActive()->isMaximized());
  EXPECT_EQ(app->m_bProjectView, 1);
  EXPECT_TRUE(kv::TraceLogLoaded());
  EXPECT_TRUE(kv::LanguageResourcesLoaded());
  EXPECT_EQ(app->m_bLogoShown, 0);
  EXPECT_FALSE(LogoLibraryLoaded());
  EXPECT_EQ(kv::g_projectName, kv::kNoProjectName);
  Stop();

  const std::vector<std::string> events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "Start Session");
  EXPECT_EQ(events.back(), "End Session");
  EXPECT_TRUE(InOrder(events, {"Start Session", "_DisplayLogo", "Load Fonts", "End Load Fonts", "Memory Allocation:",
                               "Read User Config", "Load Libraries", "_DeleteLogo", "System: Win32",
                               "Release Libraries", "End Session"}));
  EXPECT_EQ(EventsNamed("_DisplayLogo"), (std::vector<std::string>{"_DisplayLogo|0"}));
  EXPECT_EQ(EventsNamed("_DeleteLogo").size(), 1u);
  // The three work blocks of 64,000 bytes.
  int workBlocks = 0;
  for (const std::string& line : EventsNamed("Memory Allocation:")) workBlocks += line == "Memory Allocation:|64000";
  EXPECT_EQ(workBlocks, 3);
}

TEST_F(AppFixture, WithoutTheStartUpLibraryStartUpFailsWithoutAWindow) {
  Prepare({.logoLibrary = false});
  EXPECT_FALSE(Start());
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Startup Failed"}));
  EXPECT_EQ(kv::MainFrameWindow::Instance(), nullptr);
  EXPECT_EQ(app->m_pSheetTemplate, nullptr);
  Stop();
  const std::vector<std::string> events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "Start Session");
  EXPECT_EQ(events.back(), "End Session");
  EXPECT_TRUE(InOrder(events, {"Start Session", "End Session"}));
  for (const char* step : {"Load Fonts", "Read User Config", "System: Win32"})
    EXPECT_TRUE(EventsNamed(step).empty()) << step;
}

TEST_F(AppFixture, WithoutTheTraceLibraryAndTheLanguageModuleTheProgramStarts) {
  Prepare({.traceLibrary = false, .languageModule = false});
  ASSERT_TRUE(Start());
  EXPECT_NE(kv::MainFrameWindow::Instance(), nullptr);
  EXPECT_FALSE(kv::TraceLogLoaded());
  EXPECT_FALSE(kv::LanguageResourcesLoaded());
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_OUT_OF_MEMORY), "Out Of Memory");
  EXPECT_TRUE(prompter.texts.empty());
  Stop();
  // Only the start-up library wrote to the log.
  EXPECT_EQ(Events(), (std::vector<std::string>{"_DisplayLogo", "_DeleteLogo"}));
}

struct MaximizeCase {
  const char* stored;  // null: no value in the profile
  bool maximized;
};

class MaximizeSetting : public AppFixture, public ::testing::WithParamInterface<MaximizeCase> {};

TEST_P(MaximizeSetting, DecidesTheMainWindowButTheDocumentWindowIsMaximisedAlways) {
  {
    kv::Profile stored(QString::fromStdString(profilePath()));
    if (GetParam().stored) stored.WriteString("Settings", "Maximize", GetParam().stored);
    stored.Sync();
  }
  ASSERT_TRUE(Start());
  kv::MainFrameWindow* main = kv::MainFrameWindow::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->isMaximized(), GetParam().maximized);
  EXPECT_EQ(kv::g_maximize, GetParam().maximized ? 1 : 0);
  ASSERT_NE(main->MDIGetActive(), nullptr);
  EXPECT_TRUE(main->MDIGetActive()->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(Profile, MaximizeSetting,
                         ::testing::Values(MaximizeCase{"0", false}, MaximizeCase{"1", true},
                                           MaximizeCase{nullptr, true}));

TEST_F(AppFixture, ASystemWithoutFontsStillStarts) {
  kv::SetDisplayFontFamiliesForTesting(std::vector<std::string>{});
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->m_nFontCount, 0);
  EXPECT_NE(kv::MainFrameWindow::Instance(), nullptr);
}

TEST_F(AppFixture, TheFontListHoldsOneEntryPerFamily) {
  kv::SetDisplayFontFamiliesForTesting(std::vector<std::string>{"Alpha", std::string(40, 'B')});
  ASSERT_TRUE(Start());
  ASSERT_EQ(app->m_nFontCount, 2);
  ASSERT_EQ(app->m_hFontList->size(), 2 * kv::kFontListEntryBytes);
  const char* entries = reinterpret_cast<const char*>(app->m_hFontList->Lock());
  EXPECT_STREQ(entries, "Alpha");
  EXPECT_EQ(std::string(entries + kv::kFontListEntryBytes), std::string(31, 'B'));
  app->m_hFontList->Unlock();
}

TEST_F(AppFixture, TheServerRegistrationIsWrittenAtEveryStart) {
  {
    kv::Profile stored(QString::fromStdString(profilePath()));
    stored.WriteString("Registration/Kavo.Doc", "ClassId", "stale");
    stored.Sync();
  }
  ASSERT_TRUE(Start());
  const std::string section = std::string(kv::kRegistrationSection) + "Kavo.Doc";
  EXPECT_EQ(profile().GetString(section, "ClassId"), kv::kSheetServerClassId);
  EXPECT_EQ(profile().GetString(section, "Name"), "Kavo Document");
  EXPECT_EQ(profile().GetString(section, "Extension"), ".sch");
  EXPECT_EQ(profile().GetString(section, "FilterName"), "Schematic Files (*.sch)");
  EXPECT_EQ(profile().GetString(section, "Program"), programFolder() + "KavoView");
  EXPECT_EQ(profile().GetInt(section, "MultiInstance", -1), 0);
}

// The error box of a library that fails to load while the logo is shown
// takes the logo down first; the end of start-up then has nothing to remove.
TEST_F(AppFixture, AnErrorBoxDuringStartUpRemovesTheLogoFirst) {
  kvtest::TempDir work;
  kvtest::ByteWriter().text("not a library").writeTo(work.file("Broken.lib"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(work.path());
  const bool started = Start();
  std::filesystem::current_path(before);
  ASSERT_TRUE(started);
  ASSERT_FALSE(prompter.texts.empty());
  EXPECT_EQ(EventsNamed("_DeleteLogo").size(), 1u);
  const std::vector<std::string> events = Events();
  EXPECT_TRUE(InOrder(events, {"_DisplayLogo", "Load Libraries", "_DeleteLogo", "System: Win32"}));
  EXPECT_FALSE(LogoLibraryLoaded());
}

TEST_F(AppFixture, ALogoThatOutlivesItsDeletionKeepsItsLibraryLoaded) {
  ::setenv("COFRIN_KEEP_LOGO", "1", 1);
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->m_bLogoShown, 0);
  EXPECT_EQ(app->m_pfnDeleteLogo, nullptr);
  EXPECT_TRUE(LogoLibraryLoaded());
}

TEST_F(AppFixture, TheAboutCommandCallsTheStartUpLibraryAndReleasesIt) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(kv::MainFrameWindow::Instance()->RouteCommand(kv::ID_APP_ABOUT));
  EXPECT_EQ(EventsNamed("_KVAb"), (std::vector<std::string>{"_KVAb|2.20"}));
  EXPECT_EQ(EventsNamed("_KVAb parent"), (std::vector<std::string>{"_KVAb parent|window"}));
  EXPECT_FALSE(LogoLibraryLoaded());
}

}  // namespace

namespace {

TEST_F(AppFixture, GetFontByNameGivesTheFirstFontOfAFamilyOrLeavesTheRecord) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> families = kv::DisplayFontFamilies();
  kv::LogFont font{};
  font.lfHeight = 77;
  font.lfWidth = 5;
  font.lfEscapement = 900;
  app->GetFontByName("No Such Family Here", font);
  EXPECT_EQ(font.lfHeight, 77);
  EXPECT_EQ(font.lfWidth, 5);
  EXPECT_EQ(EventsNamed("Font nC Failed").size(), 1u);
  if (families.empty()) GTEST_SKIP() << "no fonts on this system";
  app->GetFontByName(families.front().c_str(), font);
  EXPECT_STREQ(font.lfFaceName, families.front().substr(0, 31).c_str());
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(font.lfClipPrecision, kv::kClipLhAngles);
  EXPECT_EQ(font.lfQuality, kv::kDraftQuality);
  EXPECT_GT(font.lfWeight, 0);
  EXPECT_EQ(app->m_hFontTemp, nullptr);
}

TEST_F(AppFixture, ThePrinterTakesTheConfiguredOrientationAndGivesItBack) {
  kv::ChooseCurrentPrinter({"", dir.file("out.pdf")}, QPageSize(QPageSize::A4), QPageLayout::Portrait);
  QPrinter& printer = kv::CurrentPrinter();
  ASSERT_TRUE(Start());
  // The sample configuration leaves the field 0: landscape.
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  kv::g_config.setPrinterOrientation(1);
  app->LoadPrintOrientation();
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  printer.setPageOrientation(QPageLayout::Landscape);
  app->CloseProject(0);
  EXPECT_EQ(kv::g_config.printerOrientation(), 2);
  Stop();
  kv::ResetCurrentPrinter();
}

}  // namespace
