// Document templates: a document and its window made together, a reuse
// hook, failed loads that leave nothing, closing windows and documents.

#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/core/command_ids.h"
#include "platform/core/strings.h"
#include "support/byte_writer.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kvtest::RecordingView;
using kvtest::RunningFrame;

// Hands back an open document whose path matches without regard to case.
class ReusingTemplate : public kv::DocumentTemplate {
 public:
  using kv::DocumentTemplate::DocumentTemplate;
  int activations = 0;

 protected:
  kv::Document* ReuseOpenDocument(std::string_view path, bool makeVisible) override {
    for (kv::Document* document : Documents()) {
      if (kv::EqualIgnoringAsciiCase(document->GetPathName(), path)) {
        if (makeVisible) {
          ++activations;
          ActivateFirstView(*document);
        }
        return document;
      }
    }
    return nullptr;
  }
};

std::unique_ptr<kv::DocumentTemplate> MakeReusing() {
  return std::make_unique<ReusingTemplate>(
      3, [] { return std::make_unique<kvtest::ByteDocument>(); }, [] { return new kv::ChildFrameWindow; },
      [] { return new RecordingView; });
}

TEST(DocumentTemplate, ANewDocumentGetsItsWindowAndTheInitialUpdate) {
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  kv::Document* first = sheets->OpenDocumentFile(nullptr);
  kv::Document* second = sheets->OpenDocumentFile(nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTitle(), "Sheet1");
  EXPECT_EQ(second->GetTitle(), "Sheet2");
  EXPECT_EQ(sheets->Documents(), (std::vector<kv::Document*>{first, second}));
  RecordingView* view = RunningFrame::ViewOf(second);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Only("initial"), (std::vector<std::string>{"initial update"}));
  kv::ChildFrameWindow* frame = view->GetParentFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(frame->windowTitle(), "Sheet2");
  EXPECT_EQ(running.main->MDIGetActive(), frame);
  EXPECT_EQ(running.main->mdiArea()->subWindowList().size(), 2);
  // The view had its size before the initial update.
  EXPECT_GT(view->GetClientRect().right, 300);
}

TEST(DocumentTemplate, AFileIsLoadedAndItsPathRecorded) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(42).writeTo(dir.file("a.sch"));
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  const std::string path = dir.file("a.sch");
  auto* document = static_cast<kvtest::ByteDocument*>(sheets->OpenDocumentFile(&path));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->value, 42);
  EXPECT_EQ(document->GetPathName(), path);
  EXPECT_EQ(document->GetTitle(), "a.sch");
  EXPECT_EQ(running.app.RecentFiles().Entries(), (std::vector<std::string>{path}));
}

TEST(DocumentTemplate, AFailedLoadLeavesNoDocumentAndNoWindow) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(0).writeTo(dir.file("bad.sch"));
  kvtest::RecordingPrompter prompter;
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  const std::string bad = dir.file("bad.sch");
  const std::string missing = dir.file("missing.sch");
  EXPECT_EQ(sheets->OpenDocumentFile(&bad), nullptr);
  EXPECT_EQ(sheets->OpenDocumentFile(&missing), nullptr);
  EXPECT_TRUE(sheets->Documents().empty());
  EXPECT_TRUE(running.main->mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(running.main->MDIGetActive(), nullptr);
  EXPECT_EQ(running.main->menuResourceId(), 2u);
  EXPECT_TRUE(running.app.RecentFiles().Entries().empty());
  EXPECT_EQ(prompter.texts.size(), 2u);
  kvtest::FlushDeletes();
  EXPECT_TRUE(running.main->findChildren<kv::ChildFrameWindow*>().isEmpty());
}

TEST(DocumentTemplate, TheReuseHookHandsBackTheOpenDocument) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(1).writeTo(dir.file("Plan.sch"));
  RunningFrame running;
  auto* sheets = static_cast<ReusingTemplate*>(running.AddSheetTemplate(MakeReusing()));
  const std::string path = dir.file("Plan.sch");
  std::string otherCase = path;
  otherCase.replace(otherCase.size() - 8, 4, "PLAN");
  kv::Document* opened = sheets->OpenDocumentFile(&path);
  kv::Document* other = sheets->OpenDocumentFile(nullptr);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(running.main->GetActiveDocument(), other);
  EXPECT_EQ(sheets->OpenDocumentFile(&otherCase), opened);
  EXPECT_EQ(sheets->activations, 1);
  EXPECT_EQ(running.main->GetActiveDocument(), opened);
  EXPECT_EQ(sheets->OpenDocumentFile(&path, false), opened);
  EXPECT_EQ(sheets->activations, 1);
  EXPECT_EQ(sheets->Documents().size(), 2u);
  EXPECT_EQ(running.main->mdiArea()->subWindowList().size(), 2);
}

TEST(DocumentTemplate, ClosingTheLastWindowAsksAndClosesTheDocument) {
  kvtest::RecordingPrompter prompter;
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  kv::Document* document = sheets->OpenDocumentFile(nullptr);
  document->SetModifiedFlag(true);
  QPointer<kv::ChildFrameWindow> frame = RunningFrame::ViewOf(document)->GetParentFrame();
  prompter.script({kv::PromptAnswer::Cancel, kv::PromptAnswer::No});
  frame->close();
  EXPECT_EQ(sheets->Documents().size(), 1u);
  EXPECT_TRUE(frame->isVisible());
  frame->close();
  EXPECT_TRUE(sheets->Documents().empty());
  EXPECT_EQ(prompter.texts.size(), 2u);
  kvtest::FlushDeletes();
  EXPECT_TRUE(frame.isNull());
}

TEST(DocumentTemplate, ASecondWindowClosesAloneAndTheDocumentStays) {
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  kv::Document* document = sheets->OpenDocumentFile(nullptr);
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_WINDOW_NEW));
  ASSERT_EQ(document->Views().size(), 2u);
  auto* second = dynamic_cast<RecordingView*>(document->Views()[1]);
  EXPECT_EQ(second->GetParentFrame()->windowTitle(), "Sheet1:2");
  EXPECT_EQ(second->Only("initial").size(), 1u);
  second->GetParentFrame()->close();
  EXPECT_EQ(document->Views().size(), 1u);
  EXPECT_EQ(sheets->Documents().size(), 1u);
  EXPECT_EQ(running.main->mdiArea()->subWindowList().size(), 1);
}

TEST(DocumentTemplate, TheCloseCommandClosesTheActiveDocument) {
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  kv::Document* first = sheets->OpenDocumentFile(nullptr);
  sheets->OpenDocumentFile(nullptr);
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_FILE_CLOSE));
  EXPECT_EQ(sheets->Documents(), (std::vector<kv::Document*>{first}));
  EXPECT_EQ(running.main->GetActiveDocument(), first);
}

TEST(DocumentTemplate, AViewThatRefusesToBeMadeLeavesNothing) {
  struct Refusing : RecordingView {
    int OnCreate() override { return -1; }
  };
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate(RunningFrame::TemplateOf<Refusing>());
  EXPECT_EQ(sheets->OpenDocumentFile(nullptr), nullptr);
  EXPECT_TRUE(sheets->Documents().empty());
  EXPECT_TRUE(running.main->mdiArea()->subWindowList().isEmpty());
}

TEST(Application, TheRecentFileCommandOpensOrDropsItsEntry) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(5).writeTo(dir.file("r.sch"));
  kvtest::RecordingPrompter prompter;
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  running.app.AddToRecentFileList(dir.file("gone.sch"));
  running.app.AddToRecentFileList(dir.file("r.sch"));
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_FILE_RECENT_FIRST + 1));  // gone.sch
  EXPECT_EQ(running.app.RecentFiles().Entries(), (std::vector<std::string>{dir.file("r.sch")}));
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_FILE_RECENT_FIRST));
  ASSERT_EQ(sheets->Documents().size(), 1u);
  sheets->OpenDocumentFile(nullptr);
  // Open already: activated, not opened twice.
  ASSERT_TRUE(running.main->RouteCommand(kv::ID_FILE_RECENT_FIRST));
  EXPECT_EQ(sheets->Documents().size(), 2u);
  EXPECT_EQ(running.main->GetActiveDocument(), sheets->Documents().front());
  kv::CommandUi second(kv::ID_FILE_RECENT_FIRST + 1);
  running.main->UpdateCommandUi(second);
  EXPECT_FALSE(second.enabled());
}

TEST(MainFrame, ClosingAsksEveryModifiedDocumentAndACancelKeepsAll) {
  kvtest::RecordingPrompter prompter;
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate();
  sheets->OpenDocumentFile(nullptr)->SetModifiedFlag(true);
  sheets->OpenDocumentFile(nullptr)->SetModifiedFlag(true);
  prompter.script({kv::PromptAnswer::No, kv::PromptAnswer::Cancel});
  running.main->close();
  EXPECT_EQ(sheets->Documents().size(), 2u);
  EXPECT_TRUE(running.main->isVisible());
  prompter.script({kv::PromptAnswer::No, kv::PromptAnswer::No});
  QPointer<kv::MainFrameWindow> main = running.main;
  running.main->close();
  EXPECT_TRUE(sheets->Documents().empty());
  EXPECT_FALSE(main->isVisible());
  kvtest::FlushDeletes();
  EXPECT_TRUE(main.isNull());
  running.main = nullptr;
}

TEST(MainFrame, ThePlacementReportsTheShowStateAndNormalRectangle) {
  RunningFrame running;
  kv::WindowPlacement placement = running.main->GetWindowPlacement();
  EXPECT_EQ(placement.showCommand, static_cast<uint32_t>(kv::SW_SHOWNORMAL));
  EXPECT_EQ(placement.normalPosition.right - placement.normalPosition.left, 800);
  running.main->ShowWindow(kv::SW_SHOWMAXIMIZED);
  placement = running.main->GetWindowPlacement();
  EXPECT_EQ(placement.showCommand, static_cast<uint32_t>(kv::SW_SHOWMAXIMIZED));
  EXPECT_TRUE(running.main->IsZoomed());
}

TEST(ChildFrame, BarsTakeTheirThicknessFromTheirTemplates) {
  RunningFrame running;
  kv::ChildFrameWindow frame;
  kv::DialogBar* top = frame.CreateTopBar(170, 59407);
  kv::DialogBar* left = frame.CreateLeftBar(171, 59408);
  kv::DialogBar* missing = frame.CreateTopBar(99999, 1);
  EXPECT_EQ(missing, top);  // created once
  EXPECT_GT(top->thickness(), 0);
  EXPECT_GT(left->thickness(), 0);
  EXPECT_EQ(top->barId(), 59407u);
  kv::DialogBar fallback(99999, kv::BarEdge::Left, 1);
  EXPECT_EQ(fallback.thickness(), kv::DialogBar::kFallbackThickness);
  kv::DialogBar* bottom = running.main->CreateBottomBar(230, 59407);
  EXPECT_EQ(running.main->BottomBar(), bottom);
  EXPECT_GT(bottom->thickness(), top->thickness());
}

TEST(ChildFrame, AViewMinimisedBeforeItsFrameShowsOpensIconic) {
  struct Minimising : RecordingView {
    int OnCreate() override {
      ShowWindow(kv::SW_MINIMIZE);
      return 0;
    }
    void OnInitialUpdate() override { log.push_back(IsIconic() ? "iconic" : "shown"); }
  };
  RunningFrame running;
  kv::DocumentTemplate* sheets = running.AddSheetTemplate(RunningFrame::TemplateOf<Minimising>());
  kv::Document* document = sheets->OpenDocumentFile(nullptr);
  RecordingView* view = RunningFrame::ViewOf(document);
  EXPECT_EQ(view->log.back(), "iconic");
  EXPECT_TRUE(view->GetParentFrame()->isMinimized());
}

}  // namespace
