#pragma once
// The application's error box: the message of a string resource, shown with
// the exclamation icon. The loaders below the user interface report through
// it; the application installs its own routine, which first takes down the
// start-up logo. Until then the text is shown through the prompt interface.

#include <cstdint>

#include "platform/core/user_prompt.h"

namespace kv {

using ErrorBoxFn = PromptAnswer (*)(uint32_t stringId);

// Installs the routine; null restores the default.
void SetErrorBox(ErrorBoxFn routine);
PromptAnswer ErrorBox(uint32_t stringId);

}  // namespace kv
