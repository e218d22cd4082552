#pragma once
// Finding the symbol of a symbol element in the loaded libraries, and
// recording in the element where it was found. The sheet's symbol check
// after loading resolves every symbol element with a SymbolLink; the placed
// symbol of the view (CSymbol) resolves through the same functions.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/symbol_records.h"

namespace kv {

// The definition offset of `name` (compared without regard to the case of
// A-Z) in the loaded libraries, or -1. When libraryIndex names a loaded
// library (0 to count - 1) only that library is searched, otherwise every
// loaded library in slot order; the first library holding the name wins, and
// within a library the first entry of its sorted index. On success
// libraryIndex is set to the library; otherwise it is unchanged. Libraries
// that cannot be selected are passed over; the library searched last stays
// selected.
int32_t FindInLibraries(std::string_view name, int32_t& libraryIndex);

// Finds `name` in every loaded library, whatever slot the instance names,
// and stores the definition offset and slot in the instance. 1 when found;
// 0 for an empty name (nothing is searched) or a name in no library (the
// instance is unchanged).
int RelinkSymbol(SymbolInstance& instance, std::string_view name);

// One symbol element at a time: its record, its symbol name and its link to
// the libraries.
class SymbolLink {
 public:
  // Takes the element's whole record (header and payload) and copies the
  // symbol name (the instance's twelfth text) out of it.
  void Attach(std::span<uint8_t> record);
  // The symbol name of the attached element; empty before the first Attach.
  const std::string& GetName() const { return name_; }
  // RelinkSymbol on the attached element.
  int Relink();

  SymbolInstance& Instance() { return instance_; }
  const SymbolInstance& Instance() const { return instance_; }

 private:
  SymbolInstance instance_{std::span<uint8_t>()};
  std::string name_;
};

}  // namespace kv
