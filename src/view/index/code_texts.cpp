/*
 * Collects the texts that codes decide and folds them into one 64-bit hash, so that a later call
 * can tell whether they still read the same. CodeTextsSignature hashes the shared texts of the
 * given definitions first, then what AppendOwn yields for each offset. Module symbols are expanded
 * through the caller's scratch symbol, which is left attached to the last of them.
 */
#include "view/index/code_texts.h"

#include <algorithm>

#include "data/sheet/element_list.h"
#include "view/paint/draw_policy.h"
#include "view/paint/element_texts.h"

namespace kv {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t HashBytes(uint64_t hash, std::string_view bytes) {
  // Where char is signed, a byte above 127 would sign-extend without the cast and disturb the
  // upper bits.
  for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
  return hash;
}

}  // namespace

const SymbolDefinitionCodes& CodeTexts::Definition(const DefinitionKey& key) {
  auto found = definitions_.find(key);
  if (found == definitions_.end()) found = definitions_.emplace(key, DefinitionCodeTexts(key.first, key.second, &codes_)).first;
  return found->second;
}

bool CodeTexts::AppendOwn(std::span<uint8_t> record, std::string& out, std::set<DefinitionKey>* definitions) {
  switch (ElementHeader(record).DispatchKind()) {
    case kElementSheetId: out += SheetIdShownText(TextElement(record), sheet_, ScreenPolicy()); return true;
    case kElementCable:
    case kElementFlaggedCable: {
      const CableElement cable(record);
      if ((cable.Flags() & kCableAppendCodeText) == 0) return false;
      bool shown = false;
      out += CableLabelText(cable, true, shown);
      // Added to the text so that a change of the flag alone also changes the signature.
      out += shown ? '1' : '0';
      return true;
    }
    case kElementSymbol: {
      const SymbolInstance instance(record);
      const DefinitionKey key{instance.LibrarySlot(), instance.DefinitionOffset()};
      const SymbolDefinitionCodes& definition = Definition(key);
      // Comes before the return below: a symbol with only shared texts yields false, yet its
      // definition must be registered.
      if (definition.sheetIds && definitions) definitions->insert(key);
      if (!definition.selected || !definition.module) return false;
      scratch_.Attach(record);
      return AppendModuleCodeTexts(scratch_, out);
    }
    default: return false;
  }
}

uint64_t CodeTextsSignature(const SheetSource& sheet, const std::set<DefinitionKey>& definitions,
                            std::span<const uint32_t> offsets, CSymbol& scratch) {
  uint64_t hash = kFnvOffset;
  const std::span<uint8_t> used = sheet.list.first(std::min(sheet.usedLength, sheet.list.size()));
  CodeTexts codes(sheet, scratch);
  // The explicit length keeps the leading zero byte. Without a separator, "ab", "c" would hash
  // like "a", "bc".
  const std::string_view separator("\0\1", 2);
  for (const DefinitionKey& key : definitions) {
    hash = HashBytes(hash, codes.Definition(key).texts);
    hash = HashBytes(hash, separator);
  }
  std::string texts;
  for (const uint32_t offset : offsets) {
    texts.clear();
    codes.AppendOwn(RecordAt(used, offset), texts);
    hash = HashBytes(hash, texts);
    hash = HashBytes(hash, separator);
  }
  return hash;
}

}  // namespace kv
