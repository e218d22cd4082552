/*
 * Routes a string identifier through one function pointer that is never null: it starts at the
 * prompt-based default, and ErrorBox calls it unchecked.
 */
#include "platform/core/error_box.h"

#include "platform/core/resource_source.h"

namespace kv {

namespace {

PromptAnswer ShowStringResource(uint32_t stringId) {
  ShowMessage(LoadResourceString(stringId), PromptIcon::Exclamation);
  return PromptAnswer::Ok;
}

ErrorBoxFn g_errorBox = ShowStringResource;

}  // namespace

void SetErrorBox(ErrorBoxFn routine) { g_errorBox = routine ? routine : ShowStringResource; }

PromptAnswer ErrorBox(uint32_t stringId) { return g_errorBox(stringId); }

}  // namespace kv
