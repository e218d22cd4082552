// The first sheet of a start-up is fitted to the window that the user then
// sees: the main window is maximised only once it is on the screen (as a
// window manager does it, and the off-screen platform too), after the
// command line has opened the sheet.

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <functional>

#include "app/kavo_doc_template.h"
#include "app_fixture.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/command_ids.h"
#include "platform/qt/main_frame_window.h"
#include "view/window/sch_view.h"

namespace {

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The smallest zoom at which the sheet's drawable area lies inside the client area.
int32_t ZoomThatFits(const kv::CSchDoc& sheet, const kv::Rect& client) {
  const int64_t width = sheet.Frame().width;
  const int64_t height = sheet.Frame().height;
  int32_t zoom = 1;
  while (width / zoom >= client.Width() || height / zoom >= client.Height()) ++zoom;
  return zoom;
}

class FirstFit : public kvtest::AppFixture {
 protected:
  void StartOnSample() {
    ASSERT_TRUE(Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}));
    ASSERT_EQ(app->m_pSheetTemplate->Documents().size(), 1u);
    sheet = dynamic_cast<kv::CSchDoc*>(app->m_pSheetTemplate->Documents().front());
    ASSERT_NE(sheet, nullptr);
    view = dynamic_cast<kv::CSchView*>(sheet->Views().front());
    ASSERT_NE(view, nullptr);
    before = view->GetClientRect();
    ASSERT_EQ(view->Core().Zoom(), ZoomThatFits(*sheet, before));
  }

  kv::CSchDoc* sheet = nullptr;
  kv::CSchView* view = nullptr;
  kv::Rect before;
};

TEST_F(FirstFit, TheFirstSheetIsFittedAgainWhenTheMainWindowGetsItsSize) {
  StartOnSample();
  Settle();
  const kv::Rect after = view->GetClientRect();
  ASSERT_GT(after.Width() * after.Height(), before.Width() * before.Height()) << "the window did not grow";
  ASSERT_NE(ZoomThatFits(*sheet, after), ZoomThatFits(*sheet, before)) << "the sizes fit alike";
  EXPECT_EQ(view->Core().Zoom(), ZoomThatFits(*sheet, after));
  // What Auto then gives.
  const int32_t fitted = view->Core().Zoom();
  ASSERT_TRUE(kv::MainFrameWindow::Instance()->RouteCommand(kv::ID_ZOOM_AUTO, view));
  EXPECT_EQ(view->Core().Zoom(), fitted);
}

TEST_F(FirstFit, AZoomOfTheUserBeforeTheResizeIsKept) {
  struct Way {
    const char* name;
    std::function<void(kv::CSchView&)> zoom;
  };
  const Way ways[] = {
      {"zoom in", [](kv::CSchView& v) { v.OnZoomIn(); }},
      {"zoom out", [](kv::CSchView& v) { v.OnZoomOut(); }},
      {"zoom window", [](kv::CSchView& v) { v.ZoomWindow(1000, 1000, 9000, 6000); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartOnSample();
    const int32_t fitted = view->Core().Zoom();
    way.zoom(*view);
    const int32_t zoom = view->Core().Zoom();
    ASSERT_NE(zoom, fitted);
    Settle();
    EXPECT_EQ(view->Core().Zoom(), zoom);
    Stop();
  }
}

TEST_F(FirstFit, ASheetOpenedOnceTheWindowIsShownKeepsItsFitWhenTheWindowChanges) {
  StartOnSample();
  Settle();
  const std::string path = sampleFolder() + "Sheet3.sch";
  auto* later = dynamic_cast<kv::CSchDoc*>(app->m_pSheetTemplate->OpenDocumentFile(&path, true));
  ASSERT_NE(later, nullptr);
  auto* laterView = dynamic_cast<kv::CSchView*>(later->Views().front());
  const int32_t zoom = laterView->Core().Zoom();
  kv::MainFrameWindow::Instance()->showNormal();
  kv::MainFrameWindow::Instance()->resize(400, 300);
  Settle();
  ASSERT_NE(ZoomThatFits(*later, laterView->GetClientRect()), zoom) << "the sizes fit alike";
  EXPECT_EQ(laterView->Core().Zoom(), zoom);
}

}  // namespace
