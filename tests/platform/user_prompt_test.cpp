#include "platform/core/user_prompt.h"

#include <gtest/gtest.h>

#include "platform/core/noted_prompts.h"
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

TEST(Prompter, NobodyAnsweringTakesTheFirstButtonButNeverRetries) {
  using kv::PromptAnswer;
  using kv::PromptButtons;
  struct Case {
    PromptButtons buttons;
    PromptAnswer answer;
    const char* line;
  };
  const Case cases[] = {
      {PromptButtons::Ok, PromptAnswer::Ok, "M\xC3\xB6tor\n"},
      {PromptButtons::OkCancel, PromptAnswer::Ok, "M\xC3\xB6tor [OK]\n"},
      {PromptButtons::YesNo, PromptAnswer::Yes, "M\xC3\xB6tor [Yes]\n"},
      {PromptButtons::YesNoCancel, PromptAnswer::Yes, "M\xC3\xB6tor [Yes]\n"},
      {PromptButtons::RetryCancel, PromptAnswer::Cancel, "M\xC3\xB6tor [Cancel]\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(kv::AnswerOnStandardError("M\xF6tor", c.buttons), c.answer);  // cp1252 in, UTF-8 out
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
  }
}

TEST(Prompter, NotedPromptsPassEveryTextOnAndPutThePrompterBackAfterwards) {
  kvtest::RecordingPrompter prompter;
  prompter.script({kv::PromptAnswer::No});
  {
    kv::NotedPrompts noted;
    EXPECT_EQ(kv::CurrentPrompter(), &noted);
    EXPECT_FALSE(kv::AskYesNo("Correct?"));
    kv::ShowMessage("Abort Processing");
    EXPECT_EQ(noted.texts(), (std::vector<std::string>{"Correct?", "Abort Processing"}));
  }
  EXPECT_EQ(kv::CurrentPrompter(), &prompter);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Correct?", "Abort Processing"}));
}

}  // namespace
