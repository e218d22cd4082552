#pragma once
// The symbol libraries: every library file (.lib) of the library folder,
// loaded into a fixed table of 256 slots, each held as six movable blocks
// copied byte for byte from the file. One slot at a time is the selected
// library: its blocks are locked and reachable through six pointers.
//
// Library file (kind 2):
//    0  45 bytes  banner
//   45  5 bytes   signature; the current format is 03 04 AD 04 00
//   50  int32[6]  sizes of the blocks below, in this order
//   74  ...       graphics, symbols, name index, pins, string pool, groups,
//                 back to back
// A library of the old format (03 04 AA 03 00) is converted into its slot as
// it loads (old_library_import.h).
//
// The viewer never writes a library file.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/library/name_index.h"
#include "data/limits.h"
#include "platform/core/byte_source.h"
#include "platform/core/mem_block.h"

namespace kv {

// The six blocks of a library, in file order.
enum LibraryBlock : int {
  kLibGraphicsBlock = 0,  // element records: the drawings of all symbols
  kLibSymbolsBlock = 1,   // SymbolDefinition records, 496 bytes each
  kLibNameIndexBlock = 2, // NameIndexEntry records, 12 bytes each, sorted by name
  kLibPinsBlock = 3,      // PinRecord records, 124 bytes each
  kLibStringsBlock = 4,   // zero-terminated texts back to back
  kLibGroupsBlock = 5,    // SymbolGroup records, 12 bytes each
};

struct LibrarySlot {
  std::array<MemHandle, kLibraryBlockCount> blocks;
  std::array<int32_t, kLibraryBlockCount> used{};  // bytes of each block in use
  NameLookup names;  // the name index's first matches, built when the index is sorted

  bool Empty() const;
  void Clear();
};

extern std::array<LibrarySlot, kMaxLibraries> g_librarySlots;

// The selected slot, -1 when none.
extern int32_t g_currentLibrary;
// The locked blocks of the selected slot; null while none is selected. A
// caller reads them only within the slot's used sizes (SelectedBlock) and
// keeps no pointer across the selection of another slot.
extern uint8_t* g_libGraphics;
extern uint8_t* g_libSymbols;
extern uint8_t* g_libNameIndex;
extern uint8_t* g_libPins;
extern uint8_t* g_libStrings;
extern uint8_t* g_libGroups;

// The used bytes of a block of the selected library; empty while none is selected.
std::span<uint8_t> SelectedBlock(LibraryBlock block);

// The number of loaded libraries (g_libraryCount of the configuration
// block), taken within 0 to kMaxLibraries.
int LoadedLibraryCount();

// Fills the table from the library folder (folder record 3 of g_config):
// the regular files whose extension is .lib in any letter case, in byte
// order of their names, at most kMaxLibraries of them (further ones are not
// loaded). Their names, cut to 31 characters, and their count replace the
// library table of g_config. Loading stops at the first file that fails (its
// message shown); the libraries before it stay loaded. The name indexes are
// sorted in both cases. 1 when every file was loaded, else 0.
int LoadLibraries();

// Loads one file (a model path) into a slot; 1 on success, 0 on failure
// with the message shown and the slot left empty.
int LoadLibraryFile(const std::string& path, int slot);
// The same on a source positioned at the start of the file.
int LoadLibraryFrom(ByteSource& file, int slot);

// A block read from the file, `used` bytes long.
struct LibraryBlockRead {
  MemHandle handle;  // null: the block could not be made ("Out Of Memory" shown)
  int32_t used = 0;
};
// Reads a block whose stored size is `size`: a zero-filled block of the size
// (1 byte for size 0) filled in one read. A size beyond the bytes left in the
// file is cut to them; a negative size cannot be met.
LibraryBlockRead ReadLibraryBlock(int32_t size, ByteSource& file);

// Sorts the name index of every loaded library and builds its lookup table.
void SortLibraryIndex();

// Counts the changes of the table: loading, converting, sorting, clearing or
// releasing a slot moves it on, so that what was worked out from the
// libraries' drawings (the paint's index) can tell it must be made again.
uint64_t LibraryRevision();

// Every slot that SelectLibrary would select, locked for as long as this
// lives, and the used part of each of its blocks as SelectedBlock gives it:
// for drawings that read several libraries at once (the workers of a banded
// paint) without changing the selection. Made and ended on the thread that
// owns the libraries, while nothing loads or releases them.
class LockedLibraries {
 public:
  LockedLibraries();
  ~LockedLibraries();
  LockedLibraries(const LockedLibraries&) = delete;
  LockedLibraries& operator=(const LockedLibraries&) = delete;

  bool Has(int slot) const;
  // Empty for a slot that is not there.
  std::span<uint8_t> Block(int slot, LibraryBlock block) const;

 private:
  std::array<std::array<std::span<uint8_t>, kLibraryBlockCount>, kMaxLibraries> blocks_{};
  std::array<bool, kMaxLibraries> locked_{};
};

// Makes a slot the selected library: 1 when all six of its blocks are
// there. Selecting the selected slot returns 1 at once. A slot that cannot
// be selected leaves none selected.
int SelectLibrary(int slot);
// Unlocks the selected library; always 1.
int UnselectLibrary();

// Frees every loaded library (traces "Release Libraries"). The library count
// of g_config keeps its value until the next load.
void ReleaseLibraries();

// Empties the table and the selection without a trace (for tests).
void ResetLibrariesForTesting();

}  // namespace kv
