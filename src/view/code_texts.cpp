/*
 * Collects the shown texts of Sheet ID, cable and symbol records, and folds those of many records
 * into one hash. CodeTextsSignature calls AppendCodeTexts for each offset, so equal signatures
 * mean, barring a hash collision, that the texts are unchanged.
 */
#include "view/code_texts.h"

#include <algorithm>

#include "data/element_list.h"
#include "view/draw_policy.h"
#include "view/element_texts.h"
#include "view/symbol_drawer.h"

namespace kv {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t HashBytes(uint64_t hash, std::string_view bytes) {
  // The cast keeps a negative char from being sign-extended into the upper bits of the hash; the
  // product wraps modulo 2^64.
  for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * kFnvPrime;
  return hash;
}

}  // namespace

bool AppendCodeTexts(std::span<uint8_t> record, const SheetSource& sheet, CSymbol& scratch, std::string& out) {
  switch (ElementHeader(record).DispatchKind()) {
    case kElementSheetId: out += SheetIdShownText(TextElement(record), sheet, ScreenPolicy()); return true;
    case kElementCable:
    case kElementFlaggedCable: {
      const CableElement cable(record);
      if ((cable.Flags() & kCableAppendCodeText) == 0) return false;
      bool shown = false;
      out += CableLabelText(cable, true, shown);
      // The digit makes a label that changes only in whether it is shown change the result too.
      out += shown ? '1' : '0';
      return true;
    }
    case kElementSymbol: {
      scratch.Attach(record);
      const SheetCodeSource codes = sheet.Codes();
      return AppendSymbolCodeTexts(scratch, &codes, out);
    }
    default: return false;
  }
}

uint64_t CodeTextsSignature(const SheetSource& sheet, std::span<const uint32_t> offsets, CSymbol& scratch) {
  uint64_t hash = kFnvOffset;
  const std::span<uint8_t> used = sheet.list.first(std::min(sheet.usedLength, sheet.list.size()));
  std::string texts;
  for (const uint32_t offset : offsets) {
    texts.clear();
    AppendCodeTexts(RecordAt(used, offset), sheet, scratch, texts);
    hash = HashBytes(hash, texts);
    // The separator keeps "ab", "c" apart from "a", "bc". Its length is given because the literal
    // starts with a zero byte.
    hash = HashBytes(hash, std::string_view("\0\1", 2));
  }
  return hash;
}

}  // namespace kv
