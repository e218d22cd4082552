/*
 * Fills the library slots from the files of the library folder and hands out their blocks.
 * LoadLibraries writes the file names into g_config, loads each file through LoadLibraryFile and
 * LoadLibraryFrom, and ends with SortLibraryIndex, which name lookups depend on. Block contents
 * are reached either through the one selected library or through LockedLibraries, and both limit a
 * block to its used bytes. A selection must end before its slot's blocks are released, because the
 * six global pointers lead straight into them.
 */
#include "data/library/library_store.h"

#include <algorithm>

#include "data/config/config_block.h"
#include "data/import/old_library_import.h"
#include "data/records/file_banner.h"
#include "platform/core/error_box.h"
#include "platform/core/folder_listing.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/resource_ids.h"
#include "platform/core/strings.h"
#include "platform/core/trace.h"

namespace kv {

std::array<LibrarySlot, kMaxLibraries> g_librarySlots;
int32_t g_currentLibrary = -1;
uint8_t* g_libGraphics = nullptr;
uint8_t* g_libSymbols = nullptr;
uint8_t* g_libNameIndex = nullptr;
uint8_t* g_libPins = nullptr;
uint8_t* g_libStrings = nullptr;
uint8_t* g_libGroups = nullptr;

namespace {

// Only ever counted up, so a holder of an earlier value needs just a comparison for inequality.
// One load may move it more than once.
uint64_t g_libraryRevision = 0;

constexpr const char* kLibraryExtension = ".lib";

// The six pointers in block order.
uint8_t** SelectionPointer(int block) {
  // Holds the addresses of the globals, so that selecting and unselecting can write through them.
  // The order must match LibraryBlock: index 3, the pins, leads to g_libPins.
  static uint8_t** const pointers[kLibraryBlockCount] = {&g_libGraphics, &g_libSymbols, &g_libNameIndex,
                                                         &g_libPins,     &g_libStrings, &g_libGroups};
  return pointers[block];
}

// The order in which a selection locks and unlocks the blocks.
constexpr LibraryBlock kLockOrder[kLibraryBlockCount] = {kLibGraphicsBlock,  kLibSymbolsBlock,
                                                         kLibGroupsBlock,    kLibNameIndexBlock,
                                                         kLibStringsBlock,   kLibPinsBlock};

bool ValidSlot(int slot) { return slot >= 0 && slot < kMaxLibraries; }

// The condition for selecting or locking a slot. A block of size 0 still passes, since it is
// allocated with one byte.
bool AllBlocksThere(const LibrarySlot& slot) {
  return std::all_of(slot.blocks.begin(), slot.blocks.end(), [](const MemHandle& h) { return h != nullptr; });
}

// The used part of a block at its locked address; a used size set by the
// converter is held within its block too.
std::span<uint8_t> UsedPart(const LibrarySlot& slot, LibraryBlock block, uint8_t* data) {
  // With a block of 400 bytes, a used size of 500 gives 400 and a negative one gives 0.
  const int64_t used = std::clamp<int64_t>(slot.used[block], 0, slot.blocks[block]->size());
  return {data, static_cast<size_t>(used)};
}

void ClearAllSlots() {
  for (LibrarySlot& slot : g_librarySlots) slot.Clear();
}

// The library files of the folder, in byte order of their names. An empty
// drive and directory are the current directory; a folder path too long for
// the model holds none.
std::vector<std::string> LibraryFiles(const FolderRecord& folder) {
  if (folder.driveText().empty() && folder.directoryText().empty())
    return ListFilesWithExtension(".", kLibraryExtension);
  std::string model = MakeFullPath(folder.driveText(), folder.directoryText(), "");
  if (model.empty()) return {};
  std::string onDisk = ToLinuxPath(model);
  return ListFilesWithExtension(onDisk.empty() ? std::string(".") : onDisk, kLibraryExtension);
}

// The name as the library table keeps it: its first 31 characters.
std::string CutLibraryName(const std::string& name) {
  char cut[kLibraryFileNameChars + 1];
  CopyStringLimited(cut, name.c_str(), static_cast<int>(sizeof cut));
  return cut;
}

// Empties the slot, shows the message and returns the 0 that the loaders pass on as their own
// result.
int FailLoad(int slot, uint32_t messageId) {
  g_librarySlots[static_cast<size_t>(slot)].Clear();
  ErrorBox(messageId);
  return 0;
}

}  // namespace

// Not the opposite of AllBlocksThere: a slot holding some but not all six blocks is neither empty
// nor selectable.
bool LibrarySlot::Empty() const {
  return std::none_of(blocks.begin(), blocks.end(), [](const MemHandle& h) { return h != nullptr; });
}

// Blocks, used sizes and name table go together, so that no lookup returns an offset into a
// released block. The selection pointers are not touched here, which is why LoadLibraries and
// ReleaseLibraries unselect first.
void LibrarySlot::Clear() {
  for (MemHandle& handle : blocks) handle.reset();
  used.fill(0);
  names.Clear();
  ++g_libraryRevision;
}

uint64_t LibraryRevision() { return g_libraryRevision; }

LockedLibraries::LockedLibraries() {
  for (size_t i = 0; i < g_librarySlots.size(); ++i) {
    LibrarySlot& slot = g_librarySlots[i];
    if (!AllBlocksThere(slot)) continue;
    // Remembered so that the destructor unlocks exactly the slots locked here. Slots passed over
    // keep their empty spans.
    locked_[i] = true;
    for (LibraryBlock block : kLockOrder) blocks_[i][block] = UsedPart(slot, block, slot.blocks[block]->Lock());
  }
}

LockedLibraries::~LockedLibraries() {
  for (size_t i = 0; i < g_librarySlots.size(); ++i) {
    if (!locked_[i]) continue;
    for (MemHandle& handle : g_librarySlots[i].blocks) {
      if (handle) handle->Unlock();
    }
  }
}

bool LockedLibraries::Has(int slot) const { return ValidSlot(slot) && locked_[static_cast<size_t>(slot)]; }

std::span<uint8_t> LockedLibraries::Block(int slot, LibraryBlock block) const {
  return Has(slot) ? blocks_[static_cast<size_t>(slot)][block] : std::span<uint8_t>();
}

// The span holds only while this library stays selected, as unselecting unlocks the block behind
// it.
std::span<uint8_t> SelectedBlock(LibraryBlock block) {
  uint8_t* data = *SelectionPointer(block);
  if (data == nullptr || !ValidSlot(g_currentLibrary)) return {};
  return UsedPart(g_librarySlots[static_cast<size_t>(g_currentLibrary)], block, data);
}

// The count comes from the configuration and serves as the bound of slot loops, so it is held
// within the table.
int LoadedLibraryCount() { return std::clamp<int32_t>(g_config.libraryCount(), 0, kMaxLibraries); }

int LoadLibraries() {
  // Nothing survives from one load to the next, and no pointer may be left
  // into a block that is about to be replaced.
  UnselectLibrary();
  ClearAllSlots();

  const FolderRecord folder = g_config.folder(kFolderLibrary);
  std::vector<std::string> files = LibraryFiles(folder);
  if (files.size() > static_cast<size_t>(kMaxLibraries)) files.resize(kMaxLibraries);

  g_config.setLibraryCount(0);
  for (size_t i = 0; i < files.size(); ++i) {
    g_config.setLibraryName(static_cast<int>(i), CutLibraryName(files[i]));
    g_config.setLibraryCount(static_cast<int32_t>(i + 1));
  }

  const int count = LoadedLibraryCount();
  for (int i = 0; i < count; ++i) {
    std::string path = MakeFullPath(folder.driveText(), folder.directoryText(), g_config.libraryName(i));
    Trace("Load Library:", path);
    if (!LoadLibraryFile(path, i)) {
      Trace("Load Library->Failed:", path);
      // If slots 0 and 1 loaded and slot 2 fails, the count becomes 2, so the sort below and later
      // searches cover just the first two.
      g_config.setLibraryCount(i);
      SortLibraryIndex();
      return 0;
    }
  }
  SortLibraryIndex();
  return 1;
}

int LoadLibraryFile(const std::string& path, int slot) {
  // A slot number outside the table returns 0 without a message, and no slot is cleared.
  if (!ValidSlot(slot)) return 0;
  auto file = OpenModelFile(path);
  if (!file) return FailLoad(slot, IDS_LIBRARY_LOAD_FAILED);
  return LoadLibraryFrom(*file, slot);
}

int LoadLibraryFrom(ByteSource& file, int slot) {
  if (!ValidSlot(slot)) return 0;
  // The slot's drawings change however the load ends.
  struct Changed {
    // Clear has moved the count already, but before the new blocks are in. This second step runs
    // at every return and marks the slot's final state.
    ~Changed() { ++g_libraryRevision; }
  } changed;
  LibrarySlot& target = g_librarySlots[static_cast<size_t>(slot)];
  target.Clear();

  int version = CheckStreamHeader(file, kKindLibrary);
  if (version == kVersionOld) {
    const int converted = LoadOldLibrary(file, slot);
    // A conversion that fails may have filled part of the slot, so it is emptied again.
    if (!converted) target.Clear();
    return converted;
  }
  if (version == kVersionUnknown || version == kVersionOlder || version == kVersionOldest)
    return FailLoad(slot, IDS_INVALID_FORMAT);

  // A file that ends inside the six sizes holds no library.
  std::array<int32_t, kLibraryBlockCount> sizes{};
  if (file.Remaining() < sizeof sizes) return FailLoad(slot, IDS_INVALID_FORMAT);
  // The six sizes stand together ahead of the data, so they are all read before the first block.
  for (int32_t& size : sizes) size = file.ReadI32();

  for (int b = 0; b < kLibraryBlockCount; ++b) {
    LibraryBlockRead block = ReadLibraryBlock(sizes[static_cast<size_t>(b)], file);
    if (!block.handle) {
      // ReadLibraryBlock has already shown its message, so the slot is cleared directly and not
      // through FailLoad, which would show a second one. Blocks read earlier in the loop are
      // dropped too.
      target.Clear();
      return 0;
    }
    target.blocks[static_cast<size_t>(b)] = std::move(block.handle);
    target.used[static_cast<size_t>(b)] = block.used;
  }
  return 1;
}

LibraryBlockRead ReadLibraryBlock(int32_t size, ByteSource& file) {
  LibraryBlockRead block;
  // Must come before the cast below: -1 as an unsigned 64-bit number would be huge, be cut to the
  // rest of the file and swallow the blocks that follow.
  if (size < 0) {
    ErrorBox(IDS_OUT_OF_MEMORY);
    return block;
  }
  const uint32_t bytes = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(size), file.Remaining()));
  block.handle = AllocGlobalMem(std::max<uint32_t>(bytes, 1));
  if (!block.handle) {
    ErrorBox(IDS_OUT_OF_MEMORY);
    return block;
  }
  uint8_t* data = block.handle->Lock();
  // The used size is what was really read, not what was stored: size 1000 with 300 bytes left can
  // give at most 300, and size 0 gives a one-byte block with 0 used.
  block.used = static_cast<int32_t>(file.Read(data, bytes));
  block.handle->Unlock();
  return block;
}

void SortLibraryIndex() {
  const int count = LoadedLibraryCount();
  for (int i = 0; i < count; ++i) {
    // SelectedBlock works on the selected library, so each slot is selected in turn. A slot that
    // cannot be selected keeps its index as it is.
    if (!SelectLibrary(i)) continue;
    SortNameIndex(SelectedBlock(kLibNameIndexBlock), SelectedBlock(kLibStringsBlock));
    // Built after the sort, because the table keeps the first of equal names in index order. It
    // holds its own copies of the names, so it can be searched once the blocks are unlocked.
    g_librarySlots[static_cast<size_t>(i)].names.Build(SelectedBlock(kLibNameIndexBlock),
                                                       SelectedBlock(kLibStringsBlock),
                                                       SelectedBlock(kLibSymbolsBlock).size());
    UnselectLibrary();
  }
}

int SelectLibrary(int slot) {
  // Returning here avoids locking the same blocks a second time. Without the test for -1, asking
  // for slot -1 while none is selected would report success.
  if (slot == g_currentLibrary && slot != -1) return 1;
  // Done before the slot is checked, so a slot number out of range also ends the current
  // selection.
  UnselectLibrary();
  if (!ValidSlot(slot)) return 0;

  LibrarySlot& selected = g_librarySlots[static_cast<size_t>(slot)];
  if (AllBlocksThere(selected)) {
    g_currentLibrary = slot;
    for (LibraryBlock block : kLockOrder) *SelectionPointer(block) = selected.blocks[block]->Lock();
    return 1;
  }
  // A slot with a missing block is not selected at all, so that selecting it
  // again cannot hand out a null block.
  return 0;
}

int UnselectLibrary() {
  if (!ValidSlot(g_currentLibrary)) {
    g_currentLibrary = -1;
    return 1;
  }
  LibrarySlot& selected = g_librarySlots[static_cast<size_t>(g_currentLibrary)];
  for (LibraryBlock block : kLockOrder) {
    uint8_t*& pointer = *SelectionPointer(block);
    // Pointers are set to null even where nothing is unlocked, so that a second call finds nothing
    // left to release.
    if (pointer != nullptr && selected.blocks[block]) selected.blocks[block]->Unlock();
    pointer = nullptr;
  }
  g_currentLibrary = -1;
  return 1;
}

void ReleaseLibraries() {
  Trace("Release Libraries");
  // The order matters: unselecting needs the handles, which clearing resets.
  UnselectLibrary();
  ClearAllSlots();
}

void ResetLibrariesForTesting() {
  UnselectLibrary();
  ClearAllSlots();
}

}  // namespace kv
