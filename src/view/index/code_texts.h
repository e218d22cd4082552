#pragma once
// The texts of a sheet's records that the project, the document or the
// configuration decide, beyond the record and its library: Sheet ID texts
// with their codes, cable labels that add the text of a code record, and
// symbols whose graphics hold Sheet ID texts or whose module slots hold
// placeholders. What such a record draws moves with them, so the paint's
// index keeps them as they were shown and compares them at each paint.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <span>
#include <string>

#include "view/paint/element_painter.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_drawer.h"

namespace kv {

// Which symbol definition: library slot and definition offset.
using DefinitionKey = std::pair<int, int32_t>;

// The texts of the records of one sheet as the screen shows them now. The
// Sheet ID graphics of a symbol are the same in every instance of its
// definition: they are the definition's, worked out once.
class CodeTexts {
 public:
  // `scratch` is attached to each module symbol in turn.
  CodeTexts(const SheetSource& sheet, CSymbol& scratch) : sheet_(sheet), codes_(sheet.Codes()), scratch_(scratch) {}

  // Appends the record's own such texts (a Sheet ID text, a cable's label,
  // a module's placeholders); false when it has none. A symbol whose
  // definition shows such texts adds that definition to `definitions`.
  bool AppendOwn(std::span<uint8_t> record, std::string& out, std::set<DefinitionKey>* definitions = nullptr);
  // The texts a definition's instances share.
  const SymbolDefinitionCodes& Definition(const DefinitionKey& key);

 private:
  const SheetSource& sheet_;
  const SheetCodeSource codes_;
  CSymbol& scratch_;
  std::map<DefinitionKey, SymbolDefinitionCodes> definitions_;
};

// A hash of the shared texts of the definitions and the own texts of the
// records at `offsets`.
uint64_t CodeTextsSignature(const SheetSource& sheet, const std::set<DefinitionKey>& definitions,
                            std::span<const uint32_t> offsets, CSymbol& scratch);

}  // namespace kv
