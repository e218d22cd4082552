#pragma once
// The project: global data of the viewer, shown by the project tree and
// walked by navigation and batch printing. Groups of entries, the settings
// block, the code table and six further data blocks that nothing interprets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/limits.h"
#include "data/project/project_header.h"
#include "platform/core/byte_source.h"
#include "platform/core/mem_block.h"

namespace kv {

// The project name while no project is open.
constexpr const char* kNoProjectName = "<->";
// The name of the one group of an empty project.
constexpr const char* kDefaultGroupName = "Sheets";

// One project entry: a sheet or another document.
class CKavoDrw {
 public:
  static constexpr uint8_t kCheckedWhenMade = 0xFF;

  std::string name;         // relative to the sheets folder unless it holds a folder
  std::string description;
  std::string numberText;   // e.g. "001"
  uint8_t checked = kCheckedWhenMade;  // non-zero: ticked in the project tree
  int32_t type = 0;         // EntryType
  std::string program;      // opens the document; empty: the shell

  // Reads one entry record of the current project version. False when the
  // source ended inside it (what was read stays).
  bool Read(ByteSource& file);
};

// Entry types: the low four bits tell a sheet from another document.
constexpr int32_t kEntryDocument = 0;
constexpr int32_t kEntrySheet = 1;
constexpr int32_t kEntryPrintedDocument = 32;
constexpr int32_t kEntryTypeMask = 0x0F;

// The current group when the project names none of its groups.
constexpr uint16_t kNoCurrentGroup = 0xFFFF;

extern std::string g_projectName;
extern uint16_t g_groupCount;
extern uint16_t g_currentGroup;
extern int32_t g_currentSheet;  // -1: none
extern std::array<std::string, kMaxProjectGroups> g_groupNames;
extern std::array<uint16_t, kMaxProjectGroups> g_groupSizes;
extern std::array<std::vector<CKavoDrw>, kMaxProjectGroups> g_groupEntries;

// True when g_currentGroup names one of the groups.
bool HasCurrentGroup();
// The current entry, or null when the current group or entry does not exist.
CKavoDrw* CurrentEntry();
// True for an entry that is not a sheet (the low four bits of its type 0).
bool IsDocumentEntry(const CKavoDrw& entry);
// The index of the current group's first sheet entry; 0 when it has none.
int32_t FirstSheetOfCurrentGroup();

// A code record, 64 bytes, back to back in the code table; cables refer to
// one by its byte offset.
struct CodeRecord {
  char name[20];
  char text[40];
  int16_t value;
  int16_t flag;
};
static_assert(sizeof(CodeRecord) == 64);
static_assert(offsetof(CodeRecord, text) == 20);
static_assert(offsetof(CodeRecord, value) == 60);
static_assert(offsetof(CodeRecord, flag) == 62);
constexpr uint32_t kCodeRecordBytes = sizeof(CodeRecord);

// A movable block of the project with its used size; the capacity is the
// block's size.
struct ProjectBlock {
  MemHandle handle;
  uint32_t used = 0;
  uint32_t capacity() const { return handle ? handle->size() : 0; }
};

// The code table, and its pointer while it is locked.
struct CodeTable : ProjectBlock {
  uint8_t* locked = nullptr;
};
extern CodeTable g_codeTable;

// Makes a block `size` bytes large (allocating it when it has none),
// contents kept; false when memory is exhausted or the size is beyond a block.
bool ResizeProjectBlock(ProjectBlock& block, uint64_t size);

// Data blocks 2 to 7 of the project file, kept and not interpreted.
constexpr int kFirstDataBlock = 2;
constexpr int kLastDataBlock = 7;
ProjectBlock& ProjectDataBlock(int number);

// Capacity of the three work blocks made at start-up.
constexpr uint32_t kProjectWorkBlockBytes = 64000;

// Makes the code table and data blocks 2 and 5, 64,000 bytes each. False
// when memory is exhausted (the caller reports it).
bool AllocProjectWorkBlocks();
// Frees the code table and every data block (end of the program).
void FreeProjectBlocks();

// 1 when the code table is locked (its pointer kept in g_codeTable.locked).
int LockCodeTable();
void UnlockCodeTable();
// Makes the code table n bytes large, contents kept; 1 on success.
int GrowCodeTable(uint32_t n);
// Appends a record (name cut to 18 characters, text to 38, flag 0) and
// returns its byte offset, or -1 when the table cannot take it.
int32_t AddCodeRecord(const char* name, const char* text, int16_t value);
// The record at a byte offset, when a whole record lies below the used size.
bool CodeRecordAt(uint32_t offset, CodeRecord* record);
// The same while the code table is locked by the caller, without locking it
// again, so that several threads may read it at once; false when it is not
// locked.
bool ReadLockedCodeRecord(uint32_t offset, CodeRecord* record);

// The state without a project: name "<->", one empty group "Sheets" that is
// current, the code table and data blocks 2, 4, 5, 6, 7 empty. The settings
// block, the names of groups 1 to 127 and g_currentSheet are kept.
void ResetProject();

// Everything of the project back to its state at program start, the
// settings block cleared and the blocks freed (for tests).
void ClearProjectForTesting();

// The project window's tree, as the loader reaches it. None is registered
// until the project view registers itself.
class ProjectObserver {
 public:
  virtual ~ProjectObserver() = default;
  // The tree is emptied before a project file is read.
  virtual void ResetTree() = 0;
  // The tree is rebuilt from the project.
  virtual void RefreshProject() = 0;
};

// Registers the observer (not owned); null unregisters it.
void SetProjectObserver(ProjectObserver* observer);
ProjectObserver* CurrentProjectObserver();

}  // namespace kv
