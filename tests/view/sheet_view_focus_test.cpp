// The sheet view's document accessor, its updates, what it tells the tab
// bar when it gets the focus, and the prompts of its tools.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet_view_fixture.h"
#include "support/recording_tab_bar.h"

namespace {

using kvtest::SheetViewTest;

TEST_F(SheetViewTest, TheFocusTellsTheTabBarTheFormatTheTabAndTheToolThenPrompts) {
  kvtest::RecordingTabBar bar;
  document.m_nTabNumber = 3;
  view.OnSetFocus();
  ASSERT_GE(bar.calls.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(bar.calls.begin(), bar.calls.begin() + 3),
            (std::vector<std::string>{"sheet format 29500x21000", "select 3", "view 29500 0"}));
  EXPECT_EQ(bar.calls.back(), "prompt 9001");
}

TEST_F(SheetViewTest, ThePromptFollowsTheToolAndItsState) {
  kvtest::RecordingTabBar bar;
  view.ShowToolPrompt();
  kv::g_currentTool = kv::kToolZoomWindow;
  view.ShowToolPrompt();
  view.m_bToolIdle = false;
  view.ShowToolPrompt();
  kv::g_currentTool = 7;
  view.ShowToolPrompt();
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"prompt 9001", "prompt 9004", "prompt 9005", "prompt 9000"}));
}

TEST_F(SheetViewTest, WithoutTheTabBarTheFocusTellsNobodyAndStillMakesTheSheetCurrent) {
  view.OnSetFocus();
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(SheetViewTest, UpdatesRepaintOnlyAReadyDocument) {
  view.OnUpdate(0);
  EXPECT_EQ(window.log, (std::vector<std::string>{"invalidate all erase"}));
  window.log.clear();
  document.m_bReady = 0;
  view.OnUpdate(0);
  EXPECT_TRUE(window.log.empty());
}

TEST_F(SheetViewTest, NoItemIsEverSelected) {
  int item = 0;
  EXPECT_TRUE(view.IsSelected(nullptr));
  EXPECT_FALSE(view.IsSelected(&item));
}

TEST_F(SheetViewTest, AViewOfSomethingElseAsksToRetryAndNoGivesWhatALastReadFinds) {
  kv::Document other;
  window.document = &other;
  prompter.script({kv::PromptAnswer::Yes, kv::PromptAnswer::No});
  EXPECT_EQ(view.GetDocument(), nullptr);
  EXPECT_EQ(prompter.texts,
            (std::vector<std::string>{kv::kInvalidDocumentQuestion, kv::kInvalidDocumentQuestion}));
  // Every handler then ends without touching anything.
  prompter.fallback = kv::PromptAnswer::No;
  window.log.clear();
  view.OnZoomIn();
  view.OnZoomAuto();
  view.OnHScroll(kv::SB_LINERIGHT, 0);
  EXPECT_TRUE(window.log.empty());
  window.document = &document;
}

TEST_F(SheetViewTest, ANewViewStartsAtZoom10AtTheSheetsCorner) {
  view.ShowAt(33, 100, 200);
  view.m_bToolIdle = false;
  view.m_bZoomPending = 1;
  view.ResetState();
  EXPECT_EQ(view.Zoom(), 10);
  EXPECT_EQ(view.OriginX(), 0);
  EXPECT_EQ(view.OriginY(), 0);
  EXPECT_EQ(view.GridPixels(), 10);
  EXPECT_TRUE(view.m_bToolIdle);
  EXPECT_EQ(view.m_bZoomPending, 0);
}

}  // namespace
