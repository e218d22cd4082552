// The tab bar of the running viewer, through the tab-bar library: the tabs
// of the project and its sheets, the tab click, the buttons routed like
// menu commands, the coordinate panel, the rulers of the sheet windows, and
// a viewer without the library or with one of an older make.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstring>

#include "app/child_frame.h"
#include "app/display_fonts.h"
#include "app/kavo_doc_template.h"
#include "app/main_frame.h"
#include "app/tab_dlg.h"
#include "app_fixture.h"
#include "data/config/convert_font.h"
#include "data/import/old_text_font.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/records/element_records.h"
#include "data/sheet/sheet_document.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/main_frame_window.h"
#include "support/old_sheet_fixture.h"
#include "view/window/sch_view.h"

namespace {

namespace fs = std::filesystem;
using kvtest::AppFixture;

kv::CMainFrame* Main() { return dynamic_cast<kv::CMainFrame*>(kv::MainFrameWindow::Instance()); }

kv::CSchView* ViewOf(kv::Document* document) {
  if (!document || document->Views().empty()) return nullptr;
  return dynamic_cast<kv::CSchView*>(document->Views().front());
}

kv::CChildFrame* FrameOf(kv::Document* document) {
  kv::CSchView* view = ViewOf(document);
  return view ? dynamic_cast<kv::CChildFrame*>(view->GetParentFrame()) : nullptr;
}

class TabBar : public AppFixture {
 protected:
  bool StartOnSample() { return Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}); }
  kv::Document* Open(const std::string& name) {
    const std::string path = sampleFolder() + name;
    return app->m_pSheetTemplate->OpenDocumentFile(&path, true);
  }
  QWidget* Bar() const { return Main()->m_wndTabBar; }
  QTabBar* Tabs() const { return Bar()->findChild<QTabBar*>("Tab"); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (int i = 0; i < Tabs()->count(); ++i) out.push_back(Tabs()->tabText(i).toStdString());
    return out;
  }
  void Click(const char* button) {
    auto* tool = Bar()->findChild<QToolButton*>(button);
    ASSERT_NE(tool, nullptr) << button;
    QTest::mouseClick(tool, Qt::LeftButton);
  }
  void ClickTab(int index) { QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center()); }
  kv::Document* Active() const { return Main()->GetActiveDocument(); }
};

TEST_F(TabBar, TheProjectsTabComesFirstThenOneTabPerSheetInTemplateOrder) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_NE(kv::g_pTabDlg, nullptr);
  ASSERT_NE(Tabs(), nullptr);
  EXPECT_EQ(Captions(), (std::vector<std::string>{kv::g_projectName, "Sheet1.sch"}));
  kv::Document* third = Open("Sheet3.sch");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(Captions(), (std::vector<std::string>{kv::g_projectName, "Sheet1.sch", "Sheet3.sch"}));
  EXPECT_EQ(dynamic_cast<kv::CSchDoc*>(third)->m_nTabNumber, 2);
  // The sheet just opened is the selected tab.
  EXPECT_EQ(Tabs()->currentIndex(), 2);
  EXPECT_EQ(Tabs()->toolTip().toStdString(), "Without OLE part");
}

TEST_F(TabBar, ASheetWithoutAFileNameHasTheCaptionOfAnUnnamedTab) {
  ASSERT_TRUE(Start());
  auto* sheet = dynamic_cast<kv::CSchDoc*>(app->m_pSheetTemplate->OpenDocumentFile(nullptr, true));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(Captions().back(), "<...>");
  EXPECT_EQ(sheet->m_nTabNumber, 1);
}

TEST_F(TabBar, InBatchModeTheTabsStayAsTheyWere) {
  ASSERT_TRUE(StartOnSample());
  kv::Document* first = app->m_pSheetTemplate->Documents().front();
  kv::g_batchMode = 1;
  Open("Sheet3.sch");
  kv::g_pTabDlg->RefreshTabs();
  EXPECT_EQ(Captions(), (std::vector<std::string>{kv::g_projectName, "Sheet1.sch"}));
  EXPECT_EQ(dynamic_cast<kv::CSchDoc*>(first)->m_nTabNumber, 1);
  kv::g_batchMode = 0;
}

TEST_F(TabBar, ClickingATabActivatesItsWindow) {
  ASSERT_TRUE(StartOnSample());
  kv::Document* first = app->m_pSheetTemplate->Documents().front();
  kv::Document* third = Open("Sheet3.sch");
  ASSERT_EQ(Active(), third);
  ClickTab(1);
  EXPECT_EQ(Active(), first);
  EXPECT_EQ(Main()->MDIGetActive(), FrameOf(first));
  ClickTab(0);
  EXPECT_EQ(Active(), app->m_pProjectTemplate->Documents().front());
  ClickTab(2);
  EXPECT_EQ(Active(), third);
}

TEST_F(TabBar, TheZoomButtonsZoomTheActiveSheet) {
  ASSERT_TRUE(StartOnSample());
  kv::CSchView* view = ViewOf(Active());
  ASSERT_NE(view, nullptr);
  const int32_t fitted = view->Core().Zoom();
  Click("tbnZoomIn");
  const int32_t zoomedIn = view->Core().Zoom();
  EXPECT_LT(zoomedIn, fitted);
  Click("tbnZoomOut");
  EXPECT_GT(view->Core().Zoom(), zoomedIn);
  Click("tbnZoomIn");
  Click("tbnZoomAuto");
  EXPECT_EQ(view->Core().Zoom(), fitted);
}

TEST_F(TabBar, TheSheetButtonsPageThroughTheProject) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_EQ(Active()->GetPathName(), sampleFolder() + "Sheet1.sch");
  Click("NextSheet");
  EXPECT_EQ(Active()->GetPathName(), sampleFolder() + "Sheet2.sch");
  EXPECT_EQ(Tabs()->tabText(Tabs()->currentIndex()).toStdString(), "Sheet2.sch");
  Click("PrevSheet");
  EXPECT_EQ(Active()->GetPathName(), sampleFolder() + "Sheet1.sch");
}

TEST_F(TabBar, TheCoordinatePanelShowsTheCursorFromTheSheetsOrigin) {
  ASSERT_TRUE(StartOnSample());
  auto* binding = Main()->m_wndTabDlg.get();
  binding->SetCoordOrigin(0, 0, 1, 1);
  auto* panel = Bar()->findChild<QLabel*>("Coord");
  ASSERT_NE(panel, nullptr);
  struct Case {
    int32_t x, y;
    const char* text;
  };
  for (const Case& c : {Case{1250, 325, "(12.5) - (3.25)"}, Case{1200, 0, "(12.) - (0.)"}}) {
    binding->ShowCursorPos(c.x, c.y);
    EXPECT_EQ(panel->text().toStdString(), c.text);
  }
  // A move from the anchor shows the position still, the anchor stays.
  binding->ShowCursorDelta(1350, 425, 0);
  EXPECT_EQ(panel->text().toStdString(), "(13.5) - (4.25)");
  EXPECT_EQ(binding->m_nAnchorX, 1200);
  binding->SetCoordOrigin(1000, 100, 1, 1);
  binding->ShowCursorPos(1250, 325);
  EXPECT_EQ(panel->text().toStdString(), "(2.5) - (2.25)");
}

// The left pixel of each horizontal ruler cell, as the view's origin and
// zoom place the midpoints between the column positions.
std::vector<int> ExpectedColumnStarts(const kv::CSchDoc& sheet, const kv::SchViewCore& core, int thickness) {
  const int n = sheet.Header().columns();
  const auto& p = sheet.Frame().columns;
  std::vector<int> starts;
  for (int i = 0; i < n; ++i) {
    const int a = i == 0 ? 0 : (p[i - 1] + std::abs(p[i] - p[i - 1]) / 2 - core.OriginX()) / core.Zoom();
    const int b = i < n - 1 ? (p[i] + std::abs(p[i + 1] - p[i]) / 2 - core.OriginX()) / core.Zoom()
                            : (sheet.Header().width() - core.OriginX()) / core.Zoom();
    if (a < b) starts.push_back(thickness + a);
  }
  return starts;
}

// Where the ruler paints the dark edge of a sunken cell along its middle line.
std::vector<int> PaintedCellStarts(QWidget* ruler, int visibleWidth) {
  const QImage image = ruler->grab().toImage();
  const QRgb shadow = ruler->palette().color(QPalette::Dark).rgb();
  const int y = image.height() / 2;
  std::vector<int> starts;
  for (int x = 0; x + 1 < std::min(image.width(), visibleWidth); ++x) {
    if (image.pixel(x, y) == shadow && image.pixel(x + 1, y) == shadow) starts.push_back(x);
  }
  return starts;
}

TEST_F(TabBar, EverySheetWindowHasTwoRulersThatFollowZoomAndScroll) {
  ASSERT_TRUE(StartOnSample());
  auto* sheet = dynamic_cast<kv::CSchDoc*>(Active());
  kv::CChildFrame* frame = FrameOf(sheet);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->m_hHorzRuler, nullptr);
  ASSERT_NE(frame->m_hVertRuler, nullptr);
  QWidget* top = frame->m_wndTopBar->findChild<QWidget*>("KVRuller");
  QWidget* left = frame->m_wndLeftBar->findChild<QWidget*>("KVRuller");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(top->height(), frame->m_nTopBarHeight);
  EXPECT_EQ(left->width(), frame->m_nLeftBarWidth);
  ASSERT_GT(sheet->Header().columns(), 1);

  kv::CSchView* view = ViewOf(sheet);
  const int visible = 2000;
  for (uint32_t command : {0u, kv::ID_ZOOM_IN, kv::ID_ZOOM_IN}) {
    if (command) {
      ASSERT_TRUE(Main()->RouteCommand(command));
    }
    const std::vector<int> expected = ExpectedColumnStarts(*sheet, view->Core(), top->height());
    std::vector<int> within;
    for (int x : expected) {
      if (x + 1 < visible && x + 1 < top->width()) within.push_back(x);
    }
    EXPECT_EQ(PaintedCellStarts(top, visible), within) << "zoom " << view->Core().Zoom();
  }
  // The labels are drawn in the cells: dark pixels inside the first one.
  const QImage image = top->grab().toImage();
  const std::vector<int> starts = PaintedCellStarts(top, visible);
  ASSERT_GE(starts.size(), 2u);
  int textPixels = 0;
  for (int x = starts[0] + 3; x < starts[1] - 3; ++x)
    for (int y = 3; y < image.height() - 3; ++y) textPixels += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(textPixels, 0);

  frame->DestroyWindow();
  EXPECT_EQ(frame->m_hHorzRuler, nullptr);
  EXPECT_EQ(frame->m_wndTopBar->findChild<QWidget*>("KVRuller"), nullptr);
}

TEST_F(TabBar, TheConverterFontFaceIsReadAnewAtStartUp) {
  // No "KavoExt.ini" lies beside the test program: the face comes back empty.
  std::strcpy(kv::g_convertFontFace.data(), "Left over");
  ASSERT_TRUE(Start());
  EXPECT_STREQ(kv::g_convertFontFace.data(), "");
}

// "KavoExt.ini" where the tab-bar library looks for it: beside the running
// program (the test program itself), removed again when the test ends.
class ExtIniBesideTheProgram {
 public:
  explicit ExtIniBesideTheProgram(const std::string& text)
      : path_(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "KavoExt.ini") {
    kvtest::ByteWriter().text(text).writeTo(path_.string());
  }
  ~ExtIniBesideTheProgram() { std::filesystem::remove(path_); }

 private:
  std::filesystem::path path_;
};

TEST_F(TabBar, TheIniFilesFontIsTheFaceOfTextsConvertedFromAnOldSheet) {
  // A family of the display (fonts-liberation) other than the converters' default.
  const std::string family = "Liberation Serif";
  const std::vector<std::string> families = kv::DisplayFontFamilies();
  ASSERT_NE(std::find(families.begin(), families.end(), family), families.end());
  const ExtIniBesideTheProgram ini("[Convert]\r\nFont=" + family + "\r\n");
  kvtest::OldPool pool;
  kvtest::OldSheetImage old;
  old.records = {kvtest::OldTextRecord({.x = 1000, .y = 1000, .size = 100, .poolOffset = pool.Add("Motor")})};
  old.pool = pool.bytes();
  const std::string path = old.build().writeTo(dir.file("old.sch"));

  ASSERT_TRUE(Start());
  EXPECT_EQ(std::string(kv::g_convertFontFace.data()), family);
  auto* sheet = dynamic_cast<kv::CSchDoc*>(app->m_pSheetTemplate->OpenDocumentFile(&path, true));
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> faces;
  kv::WalkElements(sheet->Elements(), [&](size_t, std::span<uint8_t> record) {
    faces.emplace_back(kv::TextElement(record).Font().lfFaceName);
  });
  EXPECT_EQ(faces, std::vector<std::string>{family});
}

class WithoutTabBar : public AppFixture {
 protected:
  void SetUp() override {
    kvtest::ProgramFolder folder;
    folder.tabBarLibrary = false;
    Prepare(folder);
  }
};

TEST_F(WithoutTabBar, TheViewerStartsWithAnEmptyBarAndRulerlessSheets) {
  ASSERT_TRUE(Start({"/PROJECT:" + sampleFolder() + "Sample.prg"}));
  EXPECT_EQ(kv::g_pTabDlg, Main()->m_wndTabDlg.get());
  ASSERT_NE(Main()->m_wndTabBar, nullptr);
  EXPECT_TRUE(Main()->m_wndTabBar->children().isEmpty());
  kv::Document* sheet = Main()->GetActiveDocument();
  ASSERT_NE(FrameOf(sheet), nullptr);
  EXPECT_EQ(FrameOf(sheet)->m_hHorzRuler, nullptr);
  EXPECT_EQ(FrameOf(sheet)->m_hVertRuler, nullptr);
  EXPECT_TRUE(prompter.texts.empty());
  // Paging still works; the tab numbers are given all the same.
  ASSERT_TRUE(Main()->RouteCommand(kv::ID_NEXT_SHEET));
  EXPECT_EQ(dynamic_cast<kv::CSchDoc*>(Main()->GetActiveDocument())->m_nTabNumber, 2);
}

class OlderTabBar : public AppFixture {
 protected:
  void SetUp() override {
    kvtest::ProgramFolder folder;
    folder.tabBarLibrary = false;
    Prepare(folder);
    fs::copy_file(KV_TABRIX_WITHOUT_INI_READER, programFolder() + "libTabrix.so");
  }
};

TEST_F(OlderTabBar, ALibraryWithoutTheIniReaderEndsTheProgramBeforeTheWindowShows) {
  EXPECT_FALSE(Start());
  ASSERT_FALSE(prompter.texts.empty());
  EXPECT_EQ(prompter.texts.back(), "Incorrect DLLs Version - Check your installation");
  EXPECT_EQ(kv::g_pTabDlg, nullptr);
}

}  // namespace
