// The Window menu's commands and the activation of document windows.

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/core/command_ids.h"

namespace {

using kvtest::RecordingView;
using kvtest::RunningFrame;

class TwoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    sheets = running.AddSheetTemplate(RunningFrame::TemplateOf<RecordingView>());
    first = sheets->OpenDocumentFile(nullptr);
    second = sheets->OpenDocumentFile(nullptr);
    ASSERT_NE(second, nullptr);
  }
  kv::ChildFrameWindow* FrameOf(kv::Document* document) { return RunningFrame::ViewOf(document)->GetParentFrame(); }

  RunningFrame running;
  kv::DocumentTemplate* sheets = nullptr;
  kv::Document* first = nullptr;
  kv::Document* second = nullptr;
};

TEST_F(TwoWindows, TileVerticalPutsTheWindowsSideBySide) {
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_TILE_VERTICAL));
  const QRect area = running.main->mdiArea()->viewport()->rect();
  const QRect a = FrameOf(first)->geometry();
  const QRect b = FrameOf(second)->geometry();
  EXPECT_EQ(a.height(), area.height());
  EXPECT_EQ(a.width() + b.width(), area.width());
  EXPECT_EQ(b.left(), a.right() + 1);
}

TEST_F(TwoWindows, TileHorizontalStacksThemOneAboveTheOther) {
  FrameOf(second)->showMaximized();
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_TILE_HORIZONTAL));
  const QRect area = running.main->mdiArea()->viewport()->rect();
  const QRect a = FrameOf(first)->geometry();
  const QRect b = FrameOf(second)->geometry();
  EXPECT_FALSE(FrameOf(second)->isMaximized());
  EXPECT_EQ(a.width(), area.width());
  EXPECT_EQ(a.height() + b.height(), area.height());
  EXPECT_EQ(b.top(), a.bottom() + 1);
}

TEST_F(TwoWindows, CascadeAndArrangeAreHandled) {
  EXPECT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_CASCADE));
  FrameOf(first)->showMinimized();
  EXPECT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_ARRANGE));
  const QRect area = running.main->mdiArea()->viewport()->rect();
  EXPECT_EQ(FrameOf(first)->geometry().bottom(), area.bottom());
  EXPECT_EQ(FrameOf(first)->geometry().left(), 0);
}

TEST_F(TwoWindows, ActivationFocusesTheViewAndSwitchesTheActiveDocument) {
  running.main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(running.main));
  RecordingView* view = RunningFrame::ViewOf(first);
  view->log.clear();
  running.main->MDIActivate(FrameOf(first));
  QCoreApplication::processEvents();
  EXPECT_EQ(running.main->GetActiveDocument(), first);
  EXPECT_EQ(view->Only("focus").size(), 1u);
  EXPECT_TRUE(view->hasFocus());
  running.main->MDIMaximize(FrameOf(first));
  EXPECT_TRUE(FrameOf(first)->isMaximized());
}

TEST_F(TwoWindows, WithoutDocumentWindowsTheWindowCommandsAreDisabled) {
  running.app.CloseAllDocuments();
  for (const uint32_t id : {kv::ID_WINDOW_CASCADE, kv::ID_WINDOW_TILE_HORIZONTAL, kv::ID_WINDOW_NEW}) {
    kv::CommandUi ui(id);
    running.main->UpdateCommandUi(ui);
    EXPECT_FALSE(ui.enabled()) << id;
  }
}

}  // namespace
