// Any bytes read as a version-2 sheet standing behind its banner and
// signature: the old header converted, the tables skipped, the element block
// and the string pool read and every old record converted. Afterwards the
// list must lie inside its block and every converted record must pass the
// record check whole.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/import/old_sheet_import.h"
#include "data/project/project.h"
#include "data/records/element_validation.h"
#include "data/sheet/element_list.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/user_prompt.h"

namespace {

class SilentPrompter final : public kv::Prompter {
 public:
  kv::PromptAnswer Prompt(std::string_view, kv::PromptButtons, kv::PromptIcon) override {
    return kv::PromptAnswer::Ok;
  }
};

SilentPrompter g_prompter;

bool Setup() {
  kv::SetPrompter(&g_prompter);
  // A code table of two records, so that cables find names and miss them.
  if (!kv::AllocProjectWorkBlocks()) __builtin_trap();
  kv::AddCodeRecord("W1", "first", 1);
  kv::AddCodeRecord("W2", "second", 2);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Setup();
  (void)ready;
  kv::MemorySource source(std::span<const uint8_t>(data, size));
  kv::CSchDoc doc;
  if (!doc.LoadOldSheet(source)) return 0;

  kv::ElementList& list = doc.Elements();
  if (list.capacity() != 0 && list.used() >= list.capacity()) __builtin_trap();
  kv::LockedElements locked(list);
  const std::span<uint8_t> bytes = locked.bytes();
  size_t offset = 0;
  while (offset < bytes.size()) {
    const std::span<const uint8_t> rest = bytes.subspan(offset);
    if (kv::ValidateElementRecord(rest) != kv::RecordCheck::kOk) __builtin_trap();
    offset += static_cast<size_t>(kv::LoadRecordLength(rest));
  }
  return 0;
}
