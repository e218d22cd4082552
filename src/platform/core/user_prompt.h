#pragma once
// How the layers below the user interface show a message or ask a question.
// The application installs a prompter that shows message boxes; tests install
// one that records and answers; without one, and in a run that nobody
// watches, messages go to standard error and questions take their default
// answer.

#include <string>
#include <string_view>

namespace kv {

enum class PromptIcon { Exclamation, Question, Information, Stop };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// Whether someone is there to answer: a run that nobody watches shows no box
// and waits for nothing.
enum class Attendance { Attended, Unattended };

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

// The answer a box gives when nobody chooses: its first button, except that
// Retry and Cancel gives Cancel, so that nothing is retried for ever.
PromptAnswer DefaultAnswer(PromptButtons buttons);

// The text (cp1252) on a line of standard error, with the answer taken when
// it asks a question; the default answer.
PromptAnswer AnswerOnStandardError(std::string_view text, PromptButtons buttons);

}  // namespace kv
