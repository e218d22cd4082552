#include "data/project/project_file.h"

#include <algorithm>
#include <charconv>

#include "data/config/config_block.h"
#include "data/import/old_project_import.h"
#include "data/project/project.h"
#include "data/records/file_banner.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/strings.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

constexpr const char* kOutOfMemory = "Out Of Memory";  // message 307
constexpr uint32_t kBlockGrowthSlack = 32000;

// Why reading stopped before the end of the layout.
enum class Stop { kNone, kCut, kNoMemory };

bool ReadPreviousEntry(ByteSource& file, CKavoDrw& entry, int index) {
  std::string dropped;
  ReadWordCString(file, entry.name);
  ReadWordCString(file, entry.description);
  ReadWordCString(file, dropped);
  entry.checked = CKavoDrw::kCheckedWhenMade;
  entry.type = kEntrySheet;
  entry.program.clear();
  entry.numberText = EntryNumberText(index + 1);
  return !file.AtEnd();
}

bool ReadEntry(ByteSource& file, int version, CKavoDrw& entry, int index) {
  if (version == kVersionPrevious) return ReadPreviousEntry(file, entry, index);
  if (!entry.Read(file)) return false;
  int32_t kind = entry.type & kEntryTypeMask;
  if (kind != kEntryDocument && kind != kEntrySheet) entry.type = kEntrySheet;
  return true;
}

// The stored size of a block, bounded by the bytes left.
struct BlockSize {
  bool known = false;  // false: the field was cut or negative, nothing after it can be placed
  bool cut = false;    // the file holds fewer bytes than stored
  uint32_t bytes = 0;
};

BlockSize ReadBlockSize(ByteSource& file) {
  BlockSize size;
  int32_t stored = ReadInt32(file);
  if (file.AtEnd() || stored < 0) return size;
  size.known = true;
  size.bytes = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(stored), file.Remaining()));
  size.cut = size.bytes < static_cast<uint32_t>(stored);
  return size;
}

void ReadBlockBytes(ByteSource& file, ProjectBlock& block, uint32_t bytes) {
  uint8_t* data = block.handle->Lock();
  block.used = static_cast<uint32_t>(file.Read(data, bytes));
  block.handle->Unlock();
}

// A block kept at a capacity: grown to its size + 32,000 when too small.
Stop ReadGrowableBlock(ByteSource& file, ProjectBlock& block) {
  BlockSize size = ReadBlockSize(file);
  if (!size.known) return Stop::kCut;
  if (size.bytes >= block.capacity() && !ResizeProjectBlock(block, uint64_t{size.bytes} + kBlockGrowthSlack)) {
    block.used = 0;
    return Stop::kNoMemory;
  }
  ReadBlockBytes(file, block, size.bytes);
  return size.cut ? Stop::kCut : Stop::kNone;
}

// A block made exactly its size (1 byte when empty). When it cannot be held
// its bytes are skipped, so that the blocks after it are read from their place.
Stop ReadExactBlock(ByteSource& file, ProjectBlock& block) {
  BlockSize size = ReadBlockSize(file);
  if (!size.known) return Stop::kCut;
  if (ResizeProjectBlock(block, std::max<uint32_t>(size.bytes, 1))) {
    ReadBlockBytes(file, block, size.bytes);
  } else {
    block.used = 0;
    file.Skip(size.bytes);
  }
  return size.cut ? Stop::kCut : Stop::kNone;
}

// Groups and their entries. Groups beyond the table are read and dropped.
bool ReadGroups(ByteSource& file, int version) {
  uint16_t stored = file.ReadU16();
  uint16_t current = file.ReadU16();
  if (file.AtEnd()) return false;

  for (int g = 0; g < kMaxProjectGroups; ++g) {
    g_groupEntries[static_cast<size_t>(g)].clear();
    g_groupSizes[static_cast<size_t>(g)] = 0;
  }
  g_groupCount = 0;
  bool complete = true;
  for (int g = 0; g < stored && complete; ++g) {
    std::string name;
    ReadWordCString(file, name);
    uint16_t entryCount = file.ReadU16();
    if (file.AtEnd()) {
      complete = false;
      break;
    }
    bool kept = g < kMaxProjectGroups;
    std::vector<CKavoDrw>* entries = kept ? &g_groupEntries[static_cast<size_t>(g)] : nullptr;
    if (kept) {
      g_groupNames[static_cast<size_t>(g)] = name;
      g_groupCount = static_cast<uint16_t>(g + 1);
    }
    for (int e = 0; e < entryCount; ++e) {
      CKavoDrw entry;
      if (!ReadEntry(file, version, entry, e)) {
        complete = false;
        break;
      }
      if (entries) entries->push_back(std::move(entry));
    }
    if (kept) g_groupSizes[static_cast<size_t>(g)] = static_cast<uint16_t>(entries->size());
  }
  g_currentGroup = current < g_groupCount ? current : kNoCurrentGroup;
  return complete;
}

int ReadCurrentOrPrevious(ByteSource& file, int version) {
  auto incomplete = [] {
    Trace("Project File Incomplete:", g_projectName);
    return 1;
  };

  g_projectHeader.Clear();
  size_t headerBytes = version == kVersionCurrent ? kProjectHeaderBytes : kProjectHeaderV10Bytes;
  if (file.Read(g_projectHeader.data(), headerBytes) < headerBytes) return incomplete();
  if (!ReadGroups(file, version)) return incomplete();

  switch (ReadGrowableBlock(file, g_codeTable)) {
    case Stop::kNone: break;
    case Stop::kCut: return incomplete();
    case Stop::kNoMemory: ShowMessage(kOutOfMemory); return 0;
  }

  struct Step {
    int block;
    bool growable;
  };
  static constexpr Step kPrevious[] = {{2, true}, {3, false}, {5, true}};
  static constexpr Step kCurrent[] = {{2, true}, {3, false}, {5, true}, {6, false}, {7, false}, {4, false}};
  std::span<const Step> steps = kPrevious;
  if (version == kVersionCurrent) steps = kCurrent;
  for (const Step& step : steps) {
    ProjectBlock& block = ProjectDataBlock(step.block);
    Stop stop = step.growable ? ReadGrowableBlock(file, block) : ReadExactBlock(file, block);
    switch (stop) {
      case Stop::kNone: break;
      case Stop::kCut: return incomplete();
      case Stop::kNoMemory: ShowMessage(kOutOfMemory); return 1;
    }
  }
  return 1;
}

}  // namespace

std::string EntryNumberText(int number) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  std::string text(digits, end);
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return text;
}

int LoadProjectFrom(ByteSource& file) {
  switch (CheckFileHeader(file, kKindProject)) {
    case kVersionCurrent: return ReadCurrentOrPrevious(file, kVersionCurrent);
    case kVersionPrevious: return ReadCurrentOrPrevious(file, kVersionPrevious);
    case kVersionOld:
      LoadOldProjectFile(file);
      return 1;
    default:
      // Unknown, and the unsupported old versions 3 and 7: nothing is read.
      return 0;
  }
}

int LoadProjectFile() {
  if (g_projectName == kNoProjectName) return 0;
  ProjectObserver* tree = CurrentProjectObserver();
  if (tree) tree->ResetTree();

  int result = 0;
  FolderRecord folder = g_config.folder(kFolderProject);
  std::string path = MakeFullPath(folder.driveText(), folder.directoryText(), g_projectName);
  if (std::unique_ptr<FileSource> file = OpenModelFile(path)) result = LoadProjectFrom(*file);

  // The tree is rebuilt whatever the outcome: it was emptied above.
  if ((tree = CurrentProjectObserver())) tree->RefreshProject();
  return result;
}

}  // namespace kv
