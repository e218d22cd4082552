#pragma once
// How the layers below the user interface show a message or ask a question.
// The application installs a prompter that shows message boxes; tests install
// one that records and answers; without one, messages go to standard error
// and questions are answered with their first button.

#include <string>
#include <string_view>

namespace kv {

enum class PromptIcon { Exclamation, Question, Information, Stop };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) = 0;
};

// Installs the prompter (not owned); null restores the default.
void SetPrompter(Prompter* prompter);
Prompter* CurrentPrompter();

PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon);
void ShowMessage(std::string_view text, PromptIcon icon = PromptIcon::Exclamation);
// True when the answer is Yes.
bool AskYesNo(std::string_view text, PromptIcon icon = PromptIcon::Question);

}  // namespace kv
