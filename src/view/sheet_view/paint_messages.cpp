/*
 * Holds messages raised during a paint by standing in as the prompter, and shows them later in
 * order.
 */
#include "view/sheet_view/paint_messages.h"

#include <utility>

namespace kv {

void PaintMessages::Add(std::string_view text, PromptIcon icon) { pending_.push_back({std::string(text), icon}); }

void PaintMessages::ShowPending() {
  // Taken out first, since a message box can run a nested paint that adds to pending_ during the
  // loop.
  std::vector<HeldMessage> shown = std::move(pending_);
  pending_.clear();
  for (const HeldMessage& message : shown) ShowMessage(message.text, message.icon);
}

DeferMessagesScope::DeferMessagesScope(PaintMessages& messages)
    : messages_(messages), previous_(CurrentPrompter()) {
  SetPrompter(this);
}

DeferMessagesScope::~DeferMessagesScope() { SetPrompter(previous_); }

PromptAnswer DeferMessagesScope::Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  if (buttons == PromptButtons::Ok) {
    // The caller gets Ok at once, before anyone has seen the message.
    messages_.Add(text, icon);
    return PromptAnswer::Ok;
  }
  return previous_->Prompt(text, buttons, icon);
}

}  // namespace kv
