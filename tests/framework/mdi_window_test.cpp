// The Window menu's commands, the activation of document windows and the
// rule that keeps them maximised once one is.

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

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

// Plain windows (not made maximised), one of them maximised by the frame.
class KeptMaximised : public ::testing::Test {
 protected:
  void SetUp() override {
    sheets = running.AddSheetTemplate(RunningFrame::TemplateOf<RecordingView>());
    first = Open();
    running.main->MDIMaximize(FrameOf(first));
    second = Open();
    third = Open();
    ASSERT_NE(third, nullptr);
  }
  kv::Document* Open() { return sheets->OpenDocumentFile(nullptr); }
  static kv::ChildFrameWindow* FrameOf(kv::Document* document) {
    return RunningFrame::ViewOf(document)->GetParentFrame();
  }
  QRect Area() const { return running.main->mdiArea()->viewport()->rect(); }
  // The active window fills the area, maximised, in front of every other.
  ::testing::AssertionResult ActiveFillsTheArea(kv::ChildFrameWindow* expected) {
    QCoreApplication::processEvents();
    kv::ChildFrameWindow* active = running.main->MDIGetActive();
    if (active != expected) return ::testing::AssertionFailure() << "another window is active";
    if (!active->isMaximized()) return ::testing::AssertionFailure() << "the active window is not maximised";
    if (active->geometry() != Area()) return ::testing::AssertionFailure() << "the active window does not fill the area";
    const QList<QMdiSubWindow*> stacked = running.main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    if (stacked.isEmpty() || stacked.back() != active) return ::testing::AssertionFailure() << "a window lies in front";
    return ::testing::AssertionSuccess();
  }

  RunningFrame running;
  kv::DocumentTemplate* sheets = nullptr;
  kv::Document* first = nullptr;
  kv::Document* second = nullptr;
  kv::Document* third = nullptr;
};

TEST_F(KeptMaximised, WindowsMadeWhileOneIsMaximisedOpenMaximised) {
  EXPECT_TRUE(running.main->ChildrenMaximized());
  EXPECT_TRUE(ActiveFillsTheArea(FrameOf(third)));
}

TEST_F(KeptMaximised, ClosingTheActiveWindowBringsTheNextForwardMaximised) {
  struct Way {
    const char* name;
    std::function<void(kv::MainFrameWindow&, kv::Document&)> close;
  };
  const Way ways[] = {
      {"its close button", [](kv::MainFrameWindow&, kv::Document& d) { FrameOf(&d)->close(); }},
      {"File > Close", [](kv::MainFrameWindow& main, kv::Document&) { main.RouteCommand(kv::ID_FILE_CLOSE); }},
      {"its document closing", [](kv::MainFrameWindow&, kv::Document& d) { d.OnCloseDocument(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    kv::Document* closing = Open();
    ASSERT_TRUE(ActiveFillsTheArea(FrameOf(closing)));
    way.close(*running.main, *closing);
    kvtest::FlushDeletes();
    ASSERT_EQ(sheets->Documents().size(), 3u);
    EXPECT_TRUE(running.main->ChildrenMaximized());
    ASSERT_NE(running.main->MDIGetActive(), nullptr);
    EXPECT_TRUE(ActiveFillsTheArea(running.main->MDIGetActive()));
  }
  // Every window that remains comes forward maximised.
  for (kv::Document* each : {first, second, third}) {
    running.main->MDIActivate(FrameOf(each));
    EXPECT_TRUE(ActiveFillsTheArea(FrameOf(each)));
  }
}

TEST_F(KeptMaximised, ANewWindowOfTheActiveDocumentOpensMaximisedInFront) {
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_NEW));
  ASSERT_EQ(third->Views().size(), 2u);
  auto* added = dynamic_cast<kv::ScrollView*>(third->Views().back())->GetParentFrame();
  EXPECT_TRUE(ActiveFillsTheArea(added));
}

TEST_F(KeptMaximised, AWindowThatTheAreaActivatesComesForwardMaximised) {
  running.main->mdiArea()->activatePreviousSubWindow();
  EXPECT_TRUE(ActiveFillsTheArea(FrameOf(second)));
  running.main->MDIActivate(FrameOf(first));
  EXPECT_TRUE(ActiveFillsTheArea(FrameOf(first)));
}

// A window that comes back from maximised has a place of its own: most of the area.
::testing::AssertionResult StandsInAPlaceOfItsOwn(kv::ChildFrameWindow* frame, const QRect& area) {
  const QRect place = frame->geometry();
  if (frame->isMaximized() || frame->isMinimized()) return ::testing::AssertionFailure() << "not a normal window";
  if (place.width() < area.width() / 2 || place.height() < area.height() / 2)
    return ::testing::AssertionFailure() << "only " << place.width() << " x " << place.height();
  if (!area.contains(place)) return ::testing::AssertionFailure() << "outside the area";
  return ::testing::AssertionSuccess();
}

TEST_F(KeptMaximised, CascadeAndTheTilesEndIt) {
  for (const uint32_t command : {kv::ID_WINDOW_CASCADE, kv::ID_WINDOW_TILE_HORIZONTAL, kv::ID_WINDOW_TILE_VERTICAL}) {
    SCOPED_TRACE(command);
    running.main->MDIMaximize(running.main->MDIGetActive());
    ASSERT_TRUE(running.main->RouteCommand(command));
    EXPECT_FALSE(running.main->ChildrenMaximized());
    for (kv::ChildFrameWindow* frame : running.main->ChildFrames()) EXPECT_FALSE(frame->isMaximized());
    kv::Document* later = Open();
    EXPECT_TRUE(StandsInAPlaceOfItsOwn(FrameOf(later), Area()));
    running.main->MDIActivate(FrameOf(first));
    EXPECT_FALSE(FrameOf(first)->isMaximized());
  }
}

TEST_F(KeptMaximised, TheUserRestoringTheActiveWindowEndsItAndNoWindowComesBackTiny) {
  // As the window's restore button does.
  FrameOf(third)->showNormal();
  EXPECT_FALSE(running.main->ChildrenMaximized());
  for (kv::Document* each : {first, second, third}) {
    running.main->MDIActivate(FrameOf(each));
    EXPECT_TRUE(StandsInAPlaceOfItsOwn(FrameOf(each), Area()));
  }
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
