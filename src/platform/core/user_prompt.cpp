/*
 * Sends each message or question to the installed prompter, or to a standard-error one when none
 * is installed. The helpers go through Prompt, which looks the prompter up on every call, so a
 * change takes effect at the next prompt.
 */
#include "platform/core/user_prompt.h"

#include <cstdio>

namespace kv {

namespace {

class StandardErrorPrompter final : public Prompter {
 public:
  PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    switch (buttons) {
      case PromptButtons::YesNo:
      case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
      // Cancel ends a caller's retry loop where nobody can answer.
      case PromptButtons::RetryCancel: return PromptAnswer::Cancel;
      default: return PromptAnswer::Ok;
    }
  }
};

StandardErrorPrompter g_standardErrorPrompter;
Prompter* g_prompter = nullptr;

}  // namespace

// The pointer is stored as given, so the prompter must outlive its installation.
void SetPrompter(Prompter* prompter) { g_prompter = prompter; }

Prompter* CurrentPrompter() { return g_prompter ? g_prompter : &g_standardErrorPrompter; }

PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  return CurrentPrompter()->Prompt(text, buttons, icon);
}

void ShowMessage(std::string_view text, PromptIcon icon) { Prompt(text, PromptButtons::Ok, icon); }

bool AskYesNo(std::string_view text, PromptIcon icon) {
  return Prompt(text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

}  // namespace kv
