// Any bytes of an old library (version 2) loaded while its reader is
// installed. After the conversion, its graphics block
// must hold whole records only, each symbol's drawing must lie inside it,
// and every block's used size within the block.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/import/old_library_import.h"
#include "data/library/library_store.h"
#include "data/records/element_validation.h"
#include "data/records/file_banner.h"
#include "data/records/symbol_records.h"
#include "platform/core/error_box.h"

namespace {

kv::PromptAnswer Silent(uint32_t) { return kv::PromptAnswer::Ok; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::SetErrorBox(Silent);
  // The current format is taken byte for byte: only an old library is checked here.
  kv::MemorySource probe(std::span<const uint8_t>(data, size));
  if (kv::CheckStreamHeader(probe, kv::kKindLibrary) != kv::kVersionOld) return 0;
  kv::ResetLibrariesForTesting();
  kv::MemorySource source(std::span<const uint8_t>(data, size));
  if (!kv::LoadLibraryFrom(source, 0)) return 0;
  kv::LibrarySlot& slot = kv::g_librarySlots[0];
  for (size_t b = 0; b < kv::kLibraryBlockCount; ++b) {
    if (!slot.blocks[b] || slot.used[b] < 0 || static_cast<uint32_t>(slot.used[b]) > slot.blocks[b]->size())
      __builtin_trap();
  }
  const std::span<uint8_t> graphics(slot.blocks[kv::kLibGraphicsBlock]->Lock(),
                                    static_cast<size_t>(slot.used[kv::kLibGraphicsBlock]));
  size_t at = 0;
  while (at < graphics.size()) {
    const std::span<const uint8_t> rest = graphics.subspan(at);
    if (kv::ValidateElementRecord(rest) != kv::RecordCheck::kOk) __builtin_trap();
    at += static_cast<size_t>(kv::LoadRecordLength(rest));
  }
  const std::span<uint8_t> symbols(slot.blocks[kv::kLibSymbolsBlock]->Lock(),
                                   static_cast<size_t>(slot.used[kv::kLibSymbolsBlock]));
  for (size_t s = 0; s + kv::kSymbolDefinitionBytes <= symbols.size(); s += kv::kSymbolDefinitionBytes) {
    kv::SymbolDefinition definition(symbols.subspan(s, kv::kSymbolDefinitionBytes));
    const int64_t end = int64_t{definition.GraphicsOffset()} + definition.GraphicsLength();
    if (definition.GraphicsOffset() < 0 || definition.GraphicsLength() < 0 || end > int64_t(graphics.size()))
      __builtin_trap();
  }
  slot.blocks[kv::kLibSymbolsBlock]->Unlock();
  slot.blocks[kv::kLibGraphicsBlock]->Unlock();
  kv::ResetLibrariesForTesting();
  return 0;
}
