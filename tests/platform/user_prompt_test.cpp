#include "platform/core/user_prompt.h"

#include <gtest/gtest.h>

#include "support/recording_prompter.h"

namespace {

TEST(Prompter, RecordsTextsAndAnswersFromItsScript) {
  kvtest::RecordingPrompter prompter;
  prompter.script({kv::PromptAnswer::No});
  kv::ShowMessage("Invalid Format");
  EXPECT_FALSE(kv::AskYesNo("Continue?"));
  EXPECT_TRUE(kv::AskYesNo("Again?"));  // script used up: the fallback
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Invalid Format", "Continue?", "Again?"}));
}

TEST(Prompter, WithoutOneQuestionsGetTheirFirstButton) {
  EXPECT_TRUE(kv::AskYesNo("Continue?"));
}

}  // namespace
