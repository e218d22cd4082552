#pragma once
// While alive, every message and question is passed on to the prompter that
// was installed before, and its text is noted: a step of a longer run learns
// what went wrong while it ran. The prompter before is put back at the end
// of the scope.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/user_prompt.h"

namespace kv {

class NotedPrompts final : public Prompter {
 public:
  NotedPrompts();
  ~NotedPrompts() override;
  NotedPrompts(const NotedPrompts&) = delete;
  NotedPrompts& operator=(const NotedPrompts&) = delete;

  PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) override;

  // The texts passed on so far, in order.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  Prompter* previous_;
  std::vector<std::string> texts_;
};

}  // namespace kv
