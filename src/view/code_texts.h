#pragma once
// The texts of a sheet's records that the project, the document or the
// configuration decide, beyond the record and its library: Sheet ID texts
// with their codes, cable labels that add the text of a code record, and
// symbols whose graphics hold Sheet ID texts or whose module slots hold
// placeholders. What such a record draws moves with them, so the paint's
// index keeps them as they were shown and compares them at each paint.

#include <cstdint>
#include <span>
#include <string>

#include "view/element_painter.h"
#include "view/symbol.h"

namespace kv {

// Appends the record's such texts as the screen shows them now; false when
// it shows none. `scratch` is attached to a symbol record.
bool AppendCodeTexts(std::span<uint8_t> record, const SheetSource& sheet, CSymbol& scratch, std::string& out);

// A hash of those texts of the records at `offsets`.
uint64_t CodeTextsSignature(const SheetSource& sheet, std::span<const uint32_t> offsets, CSymbol& scratch);

}  // namespace kv
