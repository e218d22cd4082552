#pragma once
// Commands by identifier, as menus, accelerators, the tab bar and dialog
// buttons send them, and the targets that handle them. A command walks a
// chain of targets (the active view, its document, its frame, the main frame,
// the application); the first target that handles it ends the walk. A
// command that no target handles shows disabled and does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

// What a menu item or key shows for one command; update handlers set it.
// Disabled until a target answers for the command.
class CommandUi {
 public:
  explicit CommandUi(uint32_t id) : id_(id) {}

  uint32_t id() const { return id_; }

  void Enable(bool on = true) { enabled_ = on; }
  // 0 unchecked, 1 checked, 2 indeterminate; shown with a check mark.
  void SetCheck(int32_t state = 1) {
    check_ = state;
    radio_ = false;
    checkSet_ = true;
  }
  // Shown with a radio mark.
  void SetRadio(bool on = true) {
    check_ = on ? 1 : 0;
    radio_ = true;
    checkSet_ = true;
  }
  // cp1252 text, replacing the item's own.
  void SetText(std::string text) { text_ = std::move(text); }

  bool enabled() const { return enabled_; }
  bool checkSet() const { return checkSet_; }
  int32_t check() const { return check_; }
  bool radio() const { return radio_; }
  const std::optional<std::string>& text() const { return text_; }

 private:
  uint32_t id_;
  bool enabled_ = false;
  bool checkSet_ = false;
  int32_t check_ = 0;
  bool radio_ = false;
  std::optional<std::string> text_;
};

class CommandTarget {
 public:
  CommandTarget() = default;
  virtual ~CommandTarget() = default;
  CommandTarget(const CommandTarget&) = delete;
  CommandTarget& operator=(const CommandTarget&) = delete;

  // Runs the handler of `id`; false when this target has none.
  virtual bool OnCommand(uint32_t id);
  // Sets `ui` through the update handler of its command when there is one,
  // else enables it when there is a command handler. False when this target
  // has neither.
  virtual bool OnUpdateCommand(uint32_t id, CommandUi& ui);

 protected:
  // The handler tables that the two calls above look in; a later entry for
  // the same identifier comes after an earlier one.
  void HandleCommand(uint32_t id, std::function<void()> handler);
  void HandleCommandRange(uint32_t first, uint32_t last, std::function<void(uint32_t id)> handler);
  void HandleUpdate(uint32_t id, std::function<void(CommandUi&)> handler);
  void HandleUpdateRange(uint32_t first, uint32_t last, std::function<void(CommandUi&)> handler);

 private:
  struct CommandEntry {
    uint32_t first, last;
    std::function<void(uint32_t)> handler;
  };
  struct UpdateEntry {
    uint32_t first, last;
    std::function<void(CommandUi&)> handler;
  };
  std::vector<CommandEntry> commands_;
  std::vector<UpdateEntry> updates_;
};

// Sends the command along the chain (null entries are skipped); true when a
// target handled it.
bool RouteCommand(std::span<CommandTarget* const> chain, uint32_t id);
// Asks the chain for the state of `ui`'s command; when no target answers, the
// command is disabled and the result is false.
bool RouteUpdate(std::span<CommandTarget* const> chain, CommandUi& ui);

}  // namespace kv
