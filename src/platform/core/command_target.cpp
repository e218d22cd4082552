#include "platform/core/command_target.h"

namespace kv {

bool CommandTarget::OnCommand(uint32_t id) {
  for (const CommandEntry& entry : commands_) {
    if (id < entry.first || id > entry.last) continue;
    // A copy: the handler may replace the tables or close this target's owner.
    const auto handler = entry.handler;
    handler(id);
    return true;
  }
  return false;
}

bool CommandTarget::OnUpdateCommand(uint32_t id, CommandUi& ui) {
  for (const UpdateEntry& entry : updates_) {
    if (id < entry.first || id > entry.last) continue;
    const auto handler = entry.handler;
    handler(ui);
    return true;
  }
  for (const CommandEntry& entry : commands_) {
    if (id < entry.first || id > entry.last) continue;
    ui.Enable(true);
    return true;
  }
  return false;
}

void CommandTarget::HandleCommand(uint32_t id, std::function<void()> handler) {
  commands_.push_back({id, id, [handler = std::move(handler)](uint32_t) { handler(); }});
}

void CommandTarget::HandleCommandRange(uint32_t first, uint32_t last, std::function<void(uint32_t id)> handler) {
  commands_.push_back({first, last, std::move(handler)});
}

void CommandTarget::HandleUpdate(uint32_t id, std::function<void(CommandUi&)> handler) {
  updates_.push_back({id, id, std::move(handler)});
}

void CommandTarget::HandleUpdateRange(uint32_t first, uint32_t last, std::function<void(CommandUi&)> handler) {
  updates_.push_back({first, last, std::move(handler)});
}

bool RouteCommand(std::span<CommandTarget* const> chain, uint32_t id) {
  for (CommandTarget* target : chain) {
    if (target && target->OnCommand(id)) return true;
  }
  return false;
}

bool RouteUpdate(std::span<CommandTarget* const> chain, CommandUi& ui) {
  for (CommandTarget* target : chain) {
    if (target && target->OnUpdateCommand(ui.id(), ui)) return true;
  }
  ui.Enable(false);
  return false;
}

}  // namespace kv
