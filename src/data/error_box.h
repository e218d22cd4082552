#pragma once
// The application's error box: a message shown by its string number, with
// the exclamation icon. The loaders of the data layer report through it;
// the application replaces it with its own routine (which first takes down
// the start-up logo and looks the string up in its resources). Until then
// the text given is shown through the prompt interface.

#include <string_view>

#include "platform/core/user_prompt.h"

namespace kv {

// Messages of the library loader.
constexpr int kMsgUnableToLoadLibraries = 305;  // "Unable to load some libraries"
constexpr int kMsgInvalidFormat = 306;          // "Invalid Format"
constexpr int kMsgOutOfMemory = 307;            // "Out Of Memory"

// stringId: the message's string number; text: its text in the program's
// own language.
using ErrorBoxFn = PromptAnswer (*)(int stringId, std::string_view text);

// The routine in force; never null (SetErrorBox(nullptr) restores the default).
void SetErrorBox(ErrorBoxFn routine);
PromptAnswer ErrorBox(int stringId, std::string_view text);

}  // namespace kv
