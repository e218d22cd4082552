// Any bytes loaded as a sheet through the sheet document: header, element
// list, the record and symbol check (with the sample library loaded, so that
// symbols are found and missing), the OLE part and the binding of its items.
// Questions are answered Yes and No in turn, the first answer taken from the
// low bit of the last byte. Afterwards the list must be
// walkable inside its block and every bound item must exist.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/records/element_records.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/error_box.h"
#include "platform/core/user_prompt.h"
#include "resources/program_resources.h"
#include "tools/sample_generator/sample_project.h"

namespace {

class AlternatingPrompter final : public kv::Prompter {
 public:
  kv::PromptAnswer Prompt(std::string_view, kv::PromptButtons buttons, kv::PromptIcon) override {
    if (buttons == kv::PromptButtons::Ok) return kv::PromptAnswer::Ok;
    yes_ = !yes_;
    return yes_ ? kv::PromptAnswer::Yes : kv::PromptAnswer::No;
  }
  // Each input starts with the same answer, so that a crash replays.
  void Restart(bool firstYes) { yes_ = !firstYes; }

 private:
  bool yes_ = false;
};

AlternatingPrompter g_prompter;

bool Setup() {
  kv::UseProgramResources();
  kv::SetPrompter(&g_prompter);
  kv::MemorySource library(kvsample::SampleLibraryBytes());
  if (!kv::LoadLibraryFrom(library, 0)) __builtin_trap();
  kv::g_config.setLibraryCount(1);
  kv::SortLibraryIndex();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Setup();
  (void)ready;
  kv::ResetSheetCreation();
  g_prompter.Restart(size > 0 && (data[size - 1] & 1) != 0);
  kv::MemorySource source(std::span<const uint8_t>(data, size));
  kv::LoadArchive archive{source, ""};
  kv::CSchDoc doc;
  const bool loaded = doc.Serialize(archive);

  kv::ElementList& list = doc.Elements();
  if (list.capacity() != 0 && list.used() >= list.capacity()) __builtin_trap();
  if (!loaded) return 0;
  size_t records = 0;
  kv::WalkElements(list, [&](size_t offset, std::span<uint8_t> record) {
    if (offset >= list.used() || record.size() > list.used() - offset) __builtin_trap();
    ++records;
    kv::OleObjectElement element(record);
    if (element.Header().Kind() == kv::kElementOleObject && !element.Header().IsDeleted()) {
      std::optional<uint32_t> item = element.BoundItem();
      if (!item || *item >= doc.OleItems().size()) __builtin_trap();
    }
  });
  if (records > list.used()) __builtin_trap();
  return 0;
}
