// The recent-file list of the running viewer: a sheet chosen in the Open
// dialog by its bare name is remembered with its full path, so that the
// next session (another process, started elsewhere) opens it from the list;
// and an entry whose name differs from an open sheet's only in letter case
// opens its own file.

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/kavo_doc_template.h"
#include "app_fixture.h"
#include "data/sheet/sheet_document.h"
#include "file_dialog_answer.h"
#include "platform/core/command_ids.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/profile.h"

namespace {

namespace fs = std::filesystem;

// The next session's profile, handed to the process that plays it.
constexpr char kNextSessionProfile[] = "KV_NEXT_SESSION_PROFILE";

void Flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RecentFiles : public kvtest::AppFixture {
 protected:
  void TearDown() override {
    AppFixture::TearDown();
    fs::current_path(startDirectory);
  }
  bool Command(uint32_t id) { return kv::MainFrameWindow::Instance()->RouteCommand(id); }
  kv::CKavoMDocTemplate& Sheets() { return *app->m_pSheetTemplate; }

  fs::path startDirectory = fs::current_path();
};

TEST_F(RecentFiles, ASheetChosenByItsBareNameIsKeptWithItsFullPathAndOpensInTheNextSession) {
  ASSERT_TRUE(Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}));
  kvtest::Seen seen;
  kvtest::AnswerDialog("Sheet3.sch", seen);
  ASSERT_TRUE(Command(kv::ID_FILE_OPEN));
  Flush();
  ASSERT_TRUE(seen.opened);
  const std::string full = sampleFolder() + "Sheet3.sch";
  ASSERT_FALSE(app->RecentFiles().Entries().empty());
  EXPECT_EQ(app->RecentFiles().Entries().front(), full);
  Stop();
  EXPECT_EQ(kv::Profile(QString::fromStdString(profilePath())).GetString("Recent File List", "File1"), full);

  // The next session: this program again, in a process of its own that starts in another folder.
  QProcess next;
  next.setWorkingDirectory(QString::fromStdString(dir.makeDir("elsewhere")));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kNextSessionProfile, QString::fromStdString(profilePath()));
  next.setProcessEnvironment(environment);
  next.setProcessChannelMode(QProcess::MergedChannels);
  next.start(QCoreApplication::applicationFilePath(),
             {"--gtest_also_run_disabled_tests", "--gtest_filter=RecentFiles.DISABLED_NextSessionOpensTheEntry"});
  ASSERT_TRUE(next.waitForFinished(120000));
  const QString output = QString::fromLocal8Bit(next.readAll());
  EXPECT_EQ(next.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// Played by the process that the test above starts, with its profile.
TEST_F(RecentFiles, DISABLED_NextSessionOpensTheEntry) {
  const char* previous = std::getenv(kNextSessionProfile);
  if (!previous) GTEST_SKIP() << "only as the next session of another test";
  fs::copy_file(previous, profilePath());
  const std::string entry = kv::Profile(QString::fromStdString(profilePath())).GetString("Recent File List", "File1");
  ASSERT_FALSE(entry.empty());
  // The project of its own folder gives the symbols; its first sheet opens
  // and comes first on the list.
  ASSERT_TRUE(Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}));
  ASSERT_EQ(Sheets().Documents().size(), 1u);
  const std::vector<std::string>& entries = app->RecentFiles().Entries();
  ASSERT_GE(entries.size(), 2u);
  ASSERT_EQ(entries[1], entry);
  ASSERT_TRUE(Command(kv::ID_FILE_RECENT_FIRST + 1));
  Flush();
  EXPECT_TRUE(prompter.texts.empty()) << prompter.texts.front();
  ASSERT_EQ(Sheets().Documents().size(), 2u);
  EXPECT_EQ(Sheets().Documents().back()->GetPathName(), entry);
  EXPECT_EQ(app->RecentFiles().Entries().front(), entry);
}

TEST_F(RecentFiles, AnEntryThatDiffersFromAnOpenSheetOnlyInLetterCaseOpensItsOwnFile) {
  const std::string upper = sampleFolder() + "Sheet3.sch";
  const std::string lower = sampleFolder() + "sheet3.sch";
  fs::copy_file(sampleFolder() + "Sheet1.sch", lower);
  ASSERT_TRUE(Start());
  auto* open = dynamic_cast<kv::CSchDoc*>(Sheets().OpenDocumentFile(&lower, true));
  ASSERT_NE(open, nullptr);
  open = dynamic_cast<kv::CSchDoc*>(Sheets().OpenDocumentFile(&upper, true));
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(Sheets().Documents().size(), 2u);
  Sheets().Documents().front()->OnCloseDocument();
  Flush();
  // Both files stay on the list, the one still open first.
  EXPECT_EQ(app->RecentFiles().Entries(), (std::vector<std::string>{upper, lower}));

  ASSERT_TRUE(Command(kv::ID_FILE_RECENT_FIRST + 1));
  Flush();
  ASSERT_EQ(Sheets().Documents().size(), 2u);
  auto* reopened = dynamic_cast<kv::CSchDoc*>(Sheets().Documents().back());
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened, open);
  EXPECT_EQ(reopened->GetPathName(), lower);
  EXPECT_EQ(kv::MainFrameWindow::Instance()->GetActiveDocument(), reopened);
  // Its own sheet: the copy of the first, not what the open one shows.
  EXPECT_NE(reopened->Elements().used(), open->Elements().used());
}

}  // namespace
