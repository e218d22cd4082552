#include "data/error_box.h"

namespace kv {

namespace {

PromptAnswer ShowText(int /*stringId*/, std::string_view text) {
  ShowMessage(text, PromptIcon::Exclamation);
  return PromptAnswer::Ok;
}

ErrorBoxFn g_errorBox = ShowText;

}  // namespace

void SetErrorBox(ErrorBoxFn routine) { g_errorBox = routine ? routine : ShowText; }

PromptAnswer ErrorBox(int stringId, std::string_view text) { return g_errorBox(stringId, text); }

}  // namespace kv
