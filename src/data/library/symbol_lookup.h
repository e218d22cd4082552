#pragma once
// Finding the symbol of a symbol element in the loaded libraries, and
// recording in the element where it was found. The sheet's symbol check
// after loading resolves every symbol element with a SymbolLink; the placed
// symbol of the view (CSymbol) resolves through the same functions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/records/symbol_records.h"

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

// RelinkSymbol for many elements in a row, keeping the last answers: a sheet
// places a few symbols many times, and a name is found once. The answers are
// dropped when the libraries change; the library an answer searched last is
// selected again, as the search would leave it.
class SymbolRelinker {
 public:
  int Relink(SymbolInstance& instance, std::string_view name);

 private:
  struct Answer {
    std::string name;
    int32_t offset = -1;
    int32_t slot = -1;
    int32_t lastSelected = -1;
  };
  static constexpr size_t kKeptAnswers = 16;
  std::array<Answer, kKeptAnswers> answers_;
  size_t kept_ = 0;
  size_t next_ = 0;
  uint64_t revision_ = 0;
};

// One symbol element at a time: its record, its symbol name and its link to
// the libraries.
class SymbolLink {
 public:
  // Takes the element's whole record (header and payload); the symbol name
  // (the instance's twelfth text) is copied out of it when first asked for.
  void Attach(std::span<uint8_t> record);
  // The symbol name of the attached element; empty before the first Attach.
  const std::string& GetName() const;
  // RelinkSymbol on the attached element.
  int Relink();
  int Relink(SymbolRelinker& relinker) { return relinker.Relink(instance_, instance_.Name()); }

  SymbolInstance& Instance() { return instance_; }
  const SymbolInstance& Instance() const { return instance_; }

 private:
  SymbolInstance instance_{std::span<uint8_t>()};
  mutable std::string name_;
  mutable bool nameTaken_ = true;
};

}  // namespace kv
