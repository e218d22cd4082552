#pragma once
// Failures met while the view paints are shown after the paint: a message
// box inside a paint would run a nested event loop that can paint again.
// The drawing code adds its fixed message to the view's PaintMessages, or
// shows it through ShowMessage while a DeferMessagesScope holds those; the
// view shows what was held once the paint is over.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/user_prompt.h"

namespace kv {

struct HeldMessage {
  std::string text;
  PromptIcon icon = PromptIcon::Exclamation;
  friend bool operator==(const HeldMessage&, const HeldMessage&) = default;
};

class PaintMessages {
 public:
  void Add(std::string_view text, PromptIcon icon = PromptIcon::Exclamation);
  const std::vector<HeldMessage>& pending() const { return pending_; }
  // Shows the held messages in order through ShowMessage and forgets them.
  void ShowPending();

 private:
  std::vector<HeldMessage> pending_;
};

// While alive, messages shown through ShowMessage (prompts with only an OK
// button) are held in `messages`; questions still go to the prompter that
// was installed before, which is put back at the end of the scope.
class DeferMessagesScope final : public Prompter {
 public:
  explicit DeferMessagesScope(PaintMessages& messages);
  ~DeferMessagesScope() override;
  DeferMessagesScope(const DeferMessagesScope&) = delete;
  DeferMessagesScope& operator=(const DeferMessagesScope&) = delete;

  PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) override;

 private:
  PaintMessages& messages_;
  Prompter* previous_;
};

}  // namespace kv
