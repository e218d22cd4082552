#pragma once
// Test doubles for the prompt and trace interfaces: they record every message
// and question in order and answer questions from a script.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/user_prompt.h"

namespace kvtest {

class RecordingPrompter final : public kv::Prompter {
 public:
  RecordingPrompter();  // installs itself
  ~RecordingPrompter() override;  // restores the default

  // Answers given to the coming questions, in order; when the script is used
  // up, questions get `fallback`.
  void script(std::initializer_list<kv::PromptAnswer> answers);
  kv::PromptAnswer fallback = kv::PromptAnswer::Yes;

  kv::PromptAnswer Prompt(std::string_view text, kv::PromptButtons buttons, kv::PromptIcon icon) override;

  std::vector<std::string> texts;  // every text shown, in order
  std::vector<kv::PromptButtons> buttons;

 private:
  std::deque<kv::PromptAnswer> answers_;
};

// Records the trace while alive (installs itself as the trace callback).
class RecordingTrace {
 public:
  RecordingTrace();
  ~RecordingTrace();
  // "text|detail" per event; detail empty when null.
  static std::vector<std::string>& events();
};

}  // namespace kvtest
