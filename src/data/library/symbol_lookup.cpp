/*
 * Finds symbol definitions by name in the loaded libraries and writes offset and slot into a
 * symbol instance. RelinkSymbol searches every time, while SymbolRelinker keeps recent answers for
 * as long as the library revision stands. Searching moves the library selection, so pointers into
 * the previously selected library do not outlast a call.
 */
#include "data/library/symbol_lookup.h"

#include "data/library/library_store.h"

#include <algorithm>

namespace kv {

int32_t FindInLibraries(std::string_view name, int32_t& libraryIndex) {
  const int count = LoadedLibraryCount();
  if (count == 0) return -1;
  // An index within the count limits the search to that slot; any other value searches all in slot
  // order. With 3 libraries, 1 searches slot 1 and -1 searches 0, 1, 2. A miss leaves libraryIndex
  // unchanged.
  const bool oneLibrary = libraryIndex >= 0 && libraryIndex < count;
  const int first = oneLibrary ? libraryIndex : 0;
  const int end = oneLibrary ? libraryIndex + 1 : count;
  for (int slot = first; slot < end; ++slot) {
    if (!SelectLibrary(slot)) continue;
    int32_t offset = g_librarySlots[static_cast<size_t>(slot)].names.Find(name);
    if (offset >= 0) {
      libraryIndex = slot;
      return offset;
    }
  }
  return -1;
}

int RelinkSymbol(SymbolInstance& instance, std::string_view name) {
  if (name.empty()) return 0;
  int32_t slot = -1;
  int32_t offset = FindInLibraries(name, slot);
  if (offset < 0) return 0;
  // Written only on a hit, so a name that is not found leaves the instance's former link in place.
  // Slots run from 0 to 255 and fit the byte.
  instance.SetDefinitionOffset(offset);
  instance.SetLibrarySlot(static_cast<uint8_t>(slot));
  return 1;
}

int SymbolRelinker::Relink(SymbolInstance& instance, std::string_view name) {
  if (name.empty()) return 0;
  // Kept offsets and slots belong to the libraries as they were, so any change of the table drops
  // every answer, misses included.
  if (revision_ != LibraryRevision()) {
    revision_ = LibraryRevision();
    kept_ = 0;
    next_ = 0;
  }
  for (size_t i = 0; i < kept_; ++i) {
    const Answer& answer = answers_[i];
    if (answer.name != name) continue;
    // Repeats the selection the original search ended with, for misses too, since callers may go
    // on to read the selected library.
    if (answer.lastSelected >= 0) SelectLibrary(answer.lastSelected);
    if (answer.offset < 0) return 0;
    instance.SetDefinitionOffset(answer.offset);
    instance.SetLibrarySlot(static_cast<uint8_t>(answer.slot));
    return 1;
  }
  Answer& answer = answers_[next_];
  // Once the table is full, next_ stands on the oldest answer, which the next new name overwrites.
  next_ = (next_ + 1) % kKeptAnswers;
  kept_ = std::min(kept_ + 1, kKeptAnswers);
  answer.name = name;
  answer.slot = -1;
  answer.offset = FindInLibraries(name, answer.slot);
  answer.lastSelected = g_currentLibrary;
  if (answer.offset < 0) return 0;
  instance.SetDefinitionOffset(answer.offset);
  instance.SetLibrarySlot(static_cast<uint8_t>(answer.slot));
  return 1;
}

void SymbolLink::Attach(std::span<uint8_t> record) {
  instance_ = SymbolInstance(record);
  // The copied name belongs to the former record; GetName takes a new copy at its next call.
  nameTaken_ = false;
}

const std::string& SymbolLink::GetName() const {
  if (!nameTaken_) {
    name_.assign(instance_.Name());
    nameTaken_ = true;
  }
  return name_;
}

// Takes the name from the record itself, not from the copy GetName keeps.
int SymbolLink::Relink() { return RelinkSymbol(instance_, instance_.Name()); }

}  // namespace kv
