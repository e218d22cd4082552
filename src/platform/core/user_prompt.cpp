/*
 * Routes messages and questions to one process-wide prompter and hands its answer back to the
 * caller. ShowMessage and AskYesNo go through Prompt, which looks the prompter up at every call,
 * so a replacement takes effect at once. With none installed, the text goes to standard error and
 * DefaultAnswer decides without waiting for input.
 */
#include "platform/core/user_prompt.h"

#include <cstdio>

#include "platform/core/code_pages.h"

namespace kv {

namespace {

const char* AnswerName(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::Cancel: return "Cancel";
    case PromptAnswer::Yes: return "Yes";
    case PromptAnswer::No: return "No";
    case PromptAnswer::Retry: return "Retry";
    default: return "OK";
  }
}

class StandardErrorPrompter final : public Prompter {
 public:
  PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon) override {
    return AnswerOnStandardError(text, buttons);
  }
};

StandardErrorPrompter g_standardErrorPrompter;
Prompter* g_prompter = nullptr;

}  // namespace

// The pointer is not owned: a prompter must stay alive until it is replaced. Null brings back the
// standard error one.
void SetPrompter(Prompter* prompter) { g_prompter = prompter; }

Prompter* CurrentPrompter() { return g_prompter ? g_prompter : &g_standardErrorPrompter; }

PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  return CurrentPrompter()->Prompt(text, buttons, icon);
}

void ShowMessage(std::string_view text, PromptIcon icon) { Prompt(text, PromptButtons::Ok, icon); }

bool AskYesNo(std::string_view text, PromptIcon icon) {
  return Prompt(text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

PromptAnswer DefaultAnswer(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Cancel;
    default: return PromptAnswer::Ok;
  }
}

PromptAnswer AnswerOnStandardError(std::string_view text, PromptButtons buttons) {
  const PromptAnswer answer = DefaultAnswer(buttons);
  std::string line = Cp1252ToUtf8(text);
  // A question also shows the answer taken for it: "Save?" with YesNo prints "Save? [Yes]".
  if (buttons != PromptButtons::Ok) line = line + " [" + AnswerName(answer) + "]";
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  return answer;
}

}  // namespace kv
