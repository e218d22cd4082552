#pragma once
// The targets a command walks, in order: the view, its document, its frame,
// the main frame, the application. Missing ones are left out.

#include <vector>

#include "platform/core/command_target.h"

namespace kv {

class ScrollView;

// With a null view: the main frame's active view, if any.
std::vector<CommandTarget*> CommandChainFor(ScrollView* view);

// Routes through that chain; true when a target handled the command.
bool RouteCommandFrom(ScrollView* view, uint32_t id);
// Asks that chain; the command is disabled when no target answers.
void UpdateCommandFrom(ScrollView* view, CommandUi& ui);

}  // namespace kv
