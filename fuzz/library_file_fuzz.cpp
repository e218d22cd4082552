// The library reader on any bytes, into an empty table each time; then the
// loaded library is walked as its users walk it: every name looked up (the
// lookup table must agree with the linear scan), every found definition's
// pins, names and graphics records read.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/library/name_index.h"
#include "data/library/symbol_lookup.h"
#include "data/records/element_validation.h"
#include "data/records/library_records.h"
#include "data/records/symbol_records.h"
#include "platform/core/error_box.h"

namespace {

kv::PromptAnswer Silent(uint32_t) { return kv::PromptAnswer::Ok; }

// Walks a symbol's graphics run as the drawers do: record by record while
// each one is whole.
void WalkGraphics(std::span<const uint8_t> run) {
  size_t at = 0;
  while (at < run.size()) {
    std::span<const uint8_t> rest = run.subspan(at);
    if (kv::ValidateElementRecord(rest) != kv::RecordCheck::kOk) break;
    at += static_cast<size_t>(kv::LoadRecordLength(rest));
  }
  if (at > run.size()) __builtin_trap();
}

void WalkSymbol(int32_t offset) {
  kv::SymbolDefinition definition = kv::DefinitionAt(kv::SelectedBlock(kv::kLibSymbolsBlock), offset);
  if (definition.Record().size() != kv::kSymbolDefinitionBytes) __builtin_trap();
  for (size_t p = 0; p < definition.PinCount(); ++p) {
    kv::PinRecord pin = kv::PinAt(kv::SelectedBlock(kv::kLibPinsBlock), definition, p);
    if (!pin.Exists()) break;
    kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), pin.NameOffset());
    pin.Box().IsStale();
  }
  kv::PoolText(kv::SelectedBlock(kv::kLibStringsBlock), definition.TextsOffset());
  WalkGraphics(kv::GraphicsRun(kv::SelectedBlock(kv::kLibGraphicsBlock), definition));
}

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::SetErrorBox(Silent);
  kv::ResetLibrariesForTesting();
  kv::MemorySource file(std::span<const uint8_t>(data, size));
  const int loaded = kv::LoadLibraryFrom(file, 0);
  const kv::LibrarySlot& slot = kv::g_librarySlots[0];
  if (!loaded) {
    if (!slot.Empty()) __builtin_trap();
    return 0;
  }
  for (int b = 0; b < kv::kLibraryBlockCount; ++b) {
    const size_t i = static_cast<size_t>(b);
    if (!slot.blocks[i] || slot.used[i] < 0 || static_cast<uint32_t>(slot.used[i]) > slot.blocks[i]->size())
      __builtin_trap();
  }

  kv::g_config.setLibraryCount(1);
  kv::SortLibraryIndex();
  if (kv::SelectLibrary(0) != 1) __builtin_trap();
  std::span<const uint8_t> index = kv::SelectedBlock(kv::kLibNameIndexBlock);
  std::span<const uint8_t> pool = kv::SelectedBlock(kv::kLibStringsBlock);
  const size_t symbolsBytes = kv::SelectedBlock(kv::kLibSymbolsBlock).size();
  const size_t count = kv::NameIndexCount(index);
  for (size_t i = 0; i + 1 < count; ++i)
    if (kv::CompareSymbolNames(kv::IndexEntryName(index, pool, i), kv::IndexEntryName(index, pool, i + 1)) > 0)
      __builtin_trap();

  for (size_t i = 0; i < count; ++i) {
    std::string name(kv::IndexEntryName(index, pool, i));
    for (const std::string& query : {name, Upper(name)}) {
      int32_t library = -1;
      int32_t offset = kv::FindInLibraries(query, library);
      if (offset != kv::ScanNameIndex(index, pool, symbolsBytes, query)) __builtin_trap();
      if (offset >= 0) {
        if (library != 0) __builtin_trap();
        WalkSymbol(offset);
      }
    }
  }
  for (size_t g = 0; g < kv::SymbolGroupCount(kv::SelectedBlock(kv::kLibGroupsBlock)); ++g)
    kv::PoolText(pool, kv::LoadSymbolGroup(kv::SelectedBlock(kv::kLibGroupsBlock), g).firstNameOffset);

  kv::ReleaseLibraries();
  return 0;
}
