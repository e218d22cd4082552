#include "view/sheet_view/paint_messages.h"

#include <gtest/gtest.h>

#include "data/sheet/text_codes.h"
#include "support/recording_prompter.h"

namespace {

TEST(PaintMessages, MessagesDuringThePaintAreShownAfterIt) {
  kvtest::RecordingPrompter prompter;
  kv::PaintMessages messages;
  {
    kv::DeferMessagesScope paint(messages);
    kv::ShowMessage(kv::kTextCodesFailure);
    messages.Add("Warning #EDL-0002");
    EXPECT_TRUE(prompter.texts.empty());
  }
  EXPECT_EQ(messages.pending().size(), 2u);
  EXPECT_TRUE(prompter.texts.empty());
  messages.ShowPending();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kTextCodesFailure, "Warning #EDL-0002"}));
  EXPECT_TRUE(messages.pending().empty());
}

TEST(PaintMessages, QuestionsStillGetTheirAnswer) {
  kvtest::RecordingPrompter prompter;
  prompter.script({kv::PromptAnswer::No});
  kv::PaintMessages messages;
  kv::DeferMessagesScope paint(messages);
  EXPECT_FALSE(kv::AskYesNo("Invalid pointer in display list - Correct?"));
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Invalid pointer in display list - Correct?"});
  EXPECT_TRUE(messages.pending().empty());
}

TEST(PaintMessages, TheScopePutsThePrompterBack) {
  kvtest::RecordingPrompter prompter;
  kv::PaintMessages messages;
  { kv::DeferMessagesScope paint(messages); }
  kv::ShowMessage("after");
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"after"});
  EXPECT_TRUE(messages.pending().empty());
}

}  // namespace
