#include "support/recording_prompter.h"

#include "platform/core/trace.h"

namespace kvtest {

RecordingPrompter::RecordingPrompter() { kv::SetPrompter(this); }
RecordingPrompter::~RecordingPrompter() { kv::SetPrompter(nullptr); }

void RecordingPrompter::script(std::initializer_list<kv::PromptAnswer> answers) {
  answers_.assign(answers.begin(), answers.end());
}

kv::PromptAnswer RecordingPrompter::Prompt(std::string_view text, kv::PromptButtons kind, kv::PromptIcon) {
  texts.emplace_back(text);
  buttons.push_back(kind);
  if (kind == kv::PromptButtons::Ok) return kv::PromptAnswer::Ok;
  if (answers_.empty()) return fallback;
  kv::PromptAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

namespace {
void RecordEvent(const char* text, const char* detail) {
  RecordingTrace::events().push_back(std::string(text ? text : "") + "|" + (detail ? detail : ""));
}
}  // namespace

RecordingTrace::RecordingTrace() {
  events().clear();
  kv::g_writeError = &RecordEvent;
}

RecordingTrace::~RecordingTrace() { kv::g_writeError = nullptr; }

std::vector<std::string>& RecordingTrace::events() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace kvtest
