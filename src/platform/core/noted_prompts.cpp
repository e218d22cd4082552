/*
 * Puts a recording prompter in front of the current one, so nested scopes must end in reverse
 * order.
 */
#include "platform/core/noted_prompts.h"

namespace kv {

NotedPrompts::NotedPrompts() : previous_(CurrentPrompter()) { SetPrompter(this); }

NotedPrompts::~NotedPrompts() { SetPrompter(previous_); }

PromptAnswer NotedPrompts::Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  texts_.emplace_back(text);
  return previous_->Prompt(text, buttons, icon);
}

}  // namespace kv
