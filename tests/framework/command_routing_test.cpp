// Commands from menus and keys walk the active view, its document, its
// frame, the main frame and the application; unhandled ones are disabled.

#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/core/command_ids.h"
#include "platform/qt/command_chain.h"

namespace {

using kvtest::RecordingView;
using kvtest::RunningFrame;

constexpr uint32_t kProbe = 40100;  // handled by whichever target the test picks

// Each target logs the probe command under its name.
class ProbeView : public RecordingView {
 public:
  explicit ProbeView(bool handles = false) {
    if (handles) HandleCommand(kProbe, [this] { log.push_back("view"); });
    HandleCommand(kv::ID_ZOOM_IN, [this] { log.push_back("zoom in"); });
  }
};

class ProbeDocument : public kvtest::ByteDocument {
 public:
  explicit ProbeDocument(std::vector<std::string>* log, bool handles) {
    if (handles) HandleCommand(kProbe, [log] { log->push_back("document"); });
  }
};

class ProbeFrame : public kv::ChildFrameWindow {
 public:
  ProbeFrame(std::vector<std::string>* log, bool handles) {
    if (handles) HandleCommand(kProbe, [log] { log->push_back("frame"); });
  }
};

struct Handlers {
  bool view, document, frame;
};

class Routing : public ::testing::TestWithParam<std::pair<Handlers, std::string>> {};

TEST_P(Routing, TheFirstTargetInTheChainTakesTheCommand) {
  const auto [handlers, expected] = GetParam();
  RunningFrame running;
  std::vector<std::string> log;
  running.AddSheetTemplate(std::make_unique<kv::DocumentTemplate>(
      3, [&] { return std::make_unique<ProbeDocument>(&log, handlers.document); },
      [&] { return new ProbeFrame(&log, handlers.frame); }, [&] { return new ProbeView(handlers.view); }));
  kv::Document* document = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  RecordingView* view = RunningFrame::ViewOf(document);
  ASSERT_EQ(running.main->GetActiveView(), view);
  EXPECT_EQ(running.main->RouteCommand(kProbe), !expected.empty());
  if (!view->Only("view").empty()) log.push_back("view");
  EXPECT_EQ(log, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
}

INSTANTIATE_TEST_SUITE_P(Order, Routing,
                         ::testing::Values(std::pair{Handlers{true, true, true}, std::string("view")},
                                           std::pair{Handlers{false, true, true}, std::string("document")},
                                           std::pair{Handlers{false, false, true}, std::string("frame")},
                                           std::pair{Handlers{false, false, false}, std::string()}));

TEST(CommandChain, RunsFromTheViewToTheApplication) {
  RunningFrame running;
  running.AddSheetTemplate();
  kv::Document* document = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  RecordingView* view = RunningFrame::ViewOf(document);
  const std::vector<kv::CommandTarget*> chain = kv::CommandChainFor(nullptr);
  ASSERT_EQ(chain.size(), 5u);
  EXPECT_EQ(chain[0], view);
  EXPECT_EQ(chain[1], document);
  EXPECT_EQ(chain[2], view->GetParentFrame());
  EXPECT_EQ(chain[3], running.main);
  EXPECT_EQ(chain[4], &running.app);
}

TEST(CommandChain, UnhandledCommandsAreDisabledAndHandledOnesEnabled) {
  RunningFrame running;
  running.AddSheetTemplate();
  ASSERT_NE(running.app.Templates()[0]->OpenDocumentFile(nullptr), nullptr);
  kv::CommandUi exitProject(kv::ID_PROJECT_EXIT), cascade(kv::ID_WINDOW_CASCADE), close(kv::ID_FILE_CLOSE);
  running.main->UpdateCommandUi(exitProject);
  running.main->UpdateCommandUi(cascade);
  running.main->UpdateCommandUi(close);
  EXPECT_FALSE(exitProject.enabled());
  EXPECT_TRUE(cascade.enabled());
  EXPECT_TRUE(close.enabled());
}

TEST(Accelerators, CtrlIReachesTheActiveViewAsZoomIn) {
  RunningFrame running;
  running.AddSheetTemplate(RunningFrame::TemplateOf<ProbeView>());
  kv::Document* document = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  RecordingView* view = RunningFrame::ViewOf(document);
  running.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(running.main));
  view->setFocus();
  EXPECT_EQ(running.main->acceleratorResourceId(), 3u);
  QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);  // no handler: nothing
  EXPECT_EQ(view->Only("zoom"), (std::vector<std::string>{"zoom in"}));
  // Taken as shortcuts, not as keys (the Control key itself arrives).
  EXPECT_TRUE(view->Only("key " + std::to_string(Qt::Key_I)).empty());
  EXPECT_TRUE(view->Only("key " + std::to_string(Qt::Key_Z)).empty());
}

}  // namespace
