#pragma once
// Resources that only the language module carries: the sheet view's tool
// prompts and float menu, the project view's prompt, the last caption of the
// configuration defaults and the lines of the batch progress dialog.

#include "platform/core/resource_source.h"

namespace kv {

extern const ResourceSpan kLanguageExtras;

}  // namespace kv
