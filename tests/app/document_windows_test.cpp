// The document windows of the running viewer, with the tab-bar library:
// the project window and the sheet windows stay maximised whichever way a
// window is opened, activated (menu, tab) or closed (its close button, File
// > Close, the project window's own), also through Window > New; Cascade
// ends that until a window is made maximised again. Every window shows the
// program's own icon.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "app/kavo_doc_template.h"
#include "app/main_frame.h"
#include "app_fixture.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/resource_image.h"
#include "platform/qt/scroll_view.h"

namespace {

kv::CMainFrame* Main() { return dynamic_cast<kv::CMainFrame*>(kv::MainFrameWindow::Instance()); }

kv::ChildFrameWindow* FrameOf(kv::Document* document) {
  if (!document || document->Views().empty()) return nullptr;
  auto* view = dynamic_cast<kv::ScrollView*>(document->Views().front());
  return view ? view->GetParentFrame() : nullptr;
}

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The active window fills the area, maximised, in front of every other.
::testing::AssertionResult ActiveFillsTheArea() {
  Settle();
  kv::ChildFrameWindow* active = Main()->MDIGetActive();
  if (!active) return ::testing::AssertionFailure() << "no window is active";
  if (!active->isMaximized()) return ::testing::AssertionFailure() << "the active window is not maximised";
  const QRect area = Main()->mdiArea()->viewport()->rect();
  if (active->geometry() != area) return ::testing::AssertionFailure() << "the active window does not fill the area";
  const QList<QMdiSubWindow*> stacked = Main()->mdiArea()->subWindowList(QMdiArea::StackingOrder);
  if (stacked.isEmpty() || stacked.back() != active) return ::testing::AssertionFailure() << "a window lies in front";
  return ::testing::AssertionSuccess();
}

class DocumentWindows : public kvtest::AppFixture {
 public:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(Start());
    Settle();
    first = Open("Sheet1.sch");
    second = Open("Sheet3.sch");
    ASSERT_NE(second, nullptr);
  }
  kv::Document* Open(const std::string& name) {
    const std::string path = sampleFolder() + name;
    return app->m_pSheetTemplate->OpenDocumentFile(&path, true);
  }
  kv::Document* Project() const { return app->m_pProjectTemplate->Documents().front(); }
  void SelectTab(int tab) {
    ASSERT_NE(kv::g_pTabDlg, nullptr);
    kv::g_pTabDlg->SelectTab(tab);
  }

  kv::Document* first = nullptr;
  kv::Document* second = nullptr;
};

TEST_F(DocumentWindows, ClosingOneLeavesTheNextMaximised) {
  ASSERT_NE(Open("Sheet2.sch"), nullptr);
  struct Way {
    const char* name;
    std::function<void(DocumentWindows&)> close;
  };
  const Way ways[] = {
      {"the sheet window's close button", [](DocumentWindows& t) { FrameOf(t.second)->close(); }},
      {"File > Close", [](DocumentWindows& t) {
         kv::MainFrameWindow::Instance()->MDIActivate(FrameOf(t.first));
         Main()->RouteCommand(kv::ID_FILE_CLOSE);
       }},
      {"the project window's close button", [](DocumentWindows& t) { FrameOf(t.Project())->close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(ActiveFillsTheArea());
    way.close(*this);
    EXPECT_TRUE(ActiveFillsTheArea());
  }
  EXPECT_EQ(app->m_pSheetTemplate->Documents().size(), 1u);
  EXPECT_TRUE(app->m_pProjectTemplate->Documents().empty());
}

TEST_F(DocumentWindows, ActivatingThroughTheTabsAndTheProjectWindowCommandKeepsThemMaximised) {
  for (int tab : {1, 0, 2, 1}) {
    SCOPED_TRACE(tab);
    SelectTab(tab);
    EXPECT_TRUE(ActiveFillsTheArea());
  }
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_PROJECT_WINDOW));
  EXPECT_EQ(Main()->GetActiveDocument(), Project());
  EXPECT_TRUE(ActiveFillsTheArea());
}

TEST_F(DocumentWindows, WindowNewLeavesNoSmallWindowInFront) {
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_WINDOW_NEW));
  ASSERT_EQ(second->Views().size(), 2u);
  EXPECT_TRUE(ActiveFillsTheArea());
  // Activating the new window selects the document's tab, which brings its
  // first window forward: either way the window in front fills the area.
  auto* added = dynamic_cast<kv::ScrollView*>(second->Views().back())->GetParentFrame();
  Main()->MDIActivate(added);
  EXPECT_TRUE(ActiveFillsTheArea());
}

TEST_F(DocumentWindows, AfterCascadeATabShowsItsWindowAsItStandsUntilAWindowIsMadeMaximised) {
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_WINDOW_CASCADE));
  SelectTab(1);
  Settle();
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(first));
  EXPECT_FALSE(FrameOf(first)->isMaximized());
  EXPECT_FALSE(Main()->ChildrenMaximized());
  // Sheet windows are made maximised, and then keep the others so again.
  kv::Document* third = Open("Sheet2.sch");
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(ActiveFillsTheArea());
  SelectTab(1);
  EXPECT_TRUE(ActiveFillsTheArea());
}

// The icon shows the icon resource, not Qt's own logo.
::testing::AssertionResult ShowsIcon(const QIcon& icon, uint32_t resource) {
  const QImage expected = kv::LoadResourceImage(kv::ResourceKind::Icon, resource);
  if (expected.isNull()) return ::testing::AssertionFailure() << "no icon resource " << resource;
  const QImage shown = icon.pixmap(expected.size()).toImage().convertToFormat(expected.format());
  if (shown != expected) return ::testing::AssertionFailure() << "another picture than resource " << resource;
  return ::testing::AssertionSuccess();
}

TEST_F(DocumentWindows, EveryWindowShowsTheProgramsOwnIcon) {
  EXPECT_TRUE(ShowsIcon(Main()->windowIcon(), kv::IDR_MAINFRAME));
  // Message boxes and dialogs take the application's.
  EXPECT_TRUE(ShowsIcon(QApplication::windowIcon(), kv::IDR_MAINFRAME));
  EXPECT_TRUE(ShowsIcon(FrameOf(Project())->windowIcon(), kv::IDR_PROJECT));
  EXPECT_TRUE(ShowsIcon(FrameOf(first)->windowIcon(), kv::IDR_SHEET));
}

}  // namespace
