/*
 * Loads the user's configuration and the line and colour file into global tables. Both consist
 * mainly of counted sections read strictly in order, so surplus data must be skipped to reach the
 * next section. A short read ends the load, and whatever was read before it stays in the globals.
 * The user number must be set before ReadConfigFile, because the file name is built from it.
 */
#include "data/config/config_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/byte_order.h"
#include "platform/core/dynamic_library.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/strings.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

constexpr const char* kDefaultUserName = "Default";
constexpr const char* kDefaultSubFolders[kFolderRecordCount] = {"Prg\\", "Drw\\", "Lib\\", "Data\\", "Data\\"};

// A stored count or size. False when the source ends inside it or the value
// is negative: what follows it cannot be located.
bool ReadCount(ByteSource& in, uint64_t* count) {
  uint8_t raw[4];
  if (in.Read(raw, sizeof raw) < sizeof raw) return false;
  int32_t value = LoadLE<int32_t>(raw);
  if (value < 0) return false;
  *count = static_cast<uint64_t>(value);
  return true;
}

// Reads `stored` bytes: the first `capacity` into dest, the rest skipped.
// Only bytes the source holds are written. False when it ended first.
bool ReadBounded(ByteSource& in, void* dest, uint64_t capacity, uint64_t stored) {
  // With a capacity of 100 and 120 bytes stored, 100 are kept and 20 skipped. With 80 stored, the
  // last 20 bytes of dest keep their old values.
  uint64_t kept = std::min(capacity, stored);
  if (in.Read(dest, static_cast<size_t>(kept)) < kept) return false;
  return in.Skip(stored - kept);
}

// `count` stored entries of a table; only whole entries are taken.
template <class Table>
bool ReadTable(ByteSource& in, Table& table, uint64_t count) {
  constexpr size_t item = sizeof(typename Table::value_type);
  // Read into a buffer first, so an entry cut off by the end of the source does not half overwrite
  // its slot.
  uint8_t stored[sizeof(Table)];
  size_t kept = static_cast<size_t>(std::min<uint64_t>(count, table.size())) * item;
  size_t got = in.Read(stored, kept);
  // With 4-byte entries and 10 bytes read, 10 / 4 * 4 = 8 bytes are copied.
  std::memcpy(table.data(), stored, got / item * item);
  return got == kept && in.Skip(count * item - kept);
}

// Line types, per-kind tables, configured and extra colours: the part the
// two files share.
bool ReadSharedTables(ByteSource& in) {
  uint64_t lineTypes = 0;
  if (!ReadCount(in, &lineTypes)) return false;
  for (uint64_t i = 0; i < lineTypes; ++i) {
    uint64_t size = 0;
    if (!ReadCount(in, &size)) return false;
    // Each line type carries its own size. One past the end of the table gets capacity 0, so its
    // bytes are skipped and the next size is still found.
    bool kept = i < g_lineTypes.size();
    if (!ReadBounded(in, kept ? &g_lineTypes[i] : nullptr, kept ? sizeof(LineType) : 0, size)) return false;
  }

  uint64_t kinds = 0;
  if (!ReadCount(in, &kinds)) return false;
  // One count serves all six tables, which are stored one after another in this order.
  if (!ReadTable(in, g_kindWordTable1, kinds) || !ReadTable(in, g_kindWordTable2, kinds) ||
      !ReadTable(in, g_kindPenColors, kinds) || !ReadTable(in, g_kindSpareTable1, kinds) ||
      !ReadTable(in, g_kindFillColors, kinds) || !ReadTable(in, g_kindSpareTable2, kinds))
    return false;

  uint64_t colors = 0;
  if (!ReadCount(in, &colors) || !ReadTable(in, g_configuredColors, colors)) return false;
  uint64_t extras = 0;
  return ReadCount(in, &extras) && ReadTable(in, g_extraColors, extras);
}

}  // namespace

std::string ConfigDirectory() {
  if (const char* value = std::getenv(kConfigDirectoryVariable)) return value;
  return ProgramDirectory();
}

// Puts nothing between directory and name, so the directory must bring its own separator: "/cfg/",
// "Abc" and user 0 give "/cfg/Abc0.CFG". An empty result means the path was too long.
std::string GetConfigPath(std::string_view name) {
  std::string path = ConfigDirectory();
  path += name;
  path += std::to_string(g_userNumber);
  path += ".CFG";
  if (path.size() > kMaxConfigPathChars) return {};
  return path;
}

bool ReadConfigFrom(ByteSource& in) {
  uint64_t blockBytes = 0;
  if (!ReadCount(in, &blockBytes) || !ReadBounded(in, g_config.data(), kConfigBlockBytes, blockBytes)) return false;
  uint64_t printBytes = 0;
  if (!ReadCount(in, &printBytes) || !ReadBounded(in, &g_printSettings, sizeof g_printSettings, printBytes))
    return false;
  return ReadSharedTables(in);
}

bool ReadLinesAndColorsFrom(ByteSource& in) {
  if (!ReadSharedTables(in)) return false;
  uint8_t mode = 0;
  if (in.Read(&mode, 1) < 1) return false;
  // The width mode and percentage go into the configuration block and replace what an earlier
  // ReadConfigFrom put there.
  g_config.setCharWidthMode(mode);
  uint8_t percent[4];
  if (in.Read(percent, sizeof percent) < sizeof percent) return false;
  g_config.setCharWidthPercent(LoadLE<int32_t>(percent));
  return true;
}

void LoadUserAndConfig(int /*mode*/) {
  g_userName = std::string(kDefaultUserName).substr(0, kMaxUserNameChars);
  g_userNumber = 0;
  ReadConfigFile();
}

void ReadConfigFile() {
  std::string path = GetConfigPath(kUserConfigPrefix);
  if (path.empty()) {
    ShowMessage("The configuration directory is too long (more than " + std::to_string(kMaxConfigPathChars) +
                " characters with the file name); check " + kConfigDirectoryVariable + ": " + ConfigDirectory());
    return;
  }
  std::unique_ptr<FileSource> file = OpenModelFile(path);
  if (!file) return;
  // An incomplete file is only traced: what it did supply stays in force, and the folders are
  // still expanded.
  if (!ReadConfigFrom(*file)) Trace("Config File Incomplete:", path);
  file.reset();
  ExpandDefaultFolders();
}

void ReadLinesAndColorsFile() {
  // The directory comes from g_config, so the configuration has to be loaded before this file.
  std::string path = MakeFullPath("", g_config.lineFileDirectory(), kLinesAndColorsFileName);
  std::unique_ptr<FileSource> file = OpenModelFile(path);
  if (!file) return;
  if (!ReadLinesAndColorsFrom(*file)) Trace("Lines & Colors File Incomplete:", path);
}

void SetDefaultFolder(FolderRecord& record, std::string_view subFolder) {
  std::string directory = ProgramDirectory();
  if (directory.empty() || !IsPathSeparator(directory.back())) directory += '\\';
  directory += subFolder;
  // The drive is emptied because the directory now holds the whole path.
  CopyStringLimited(record.drive, "");
  CopyStringLimited(record.directory, directory.c_str());
  std::memset(record.pattern, 0, sizeof record.pattern);
}

void ExpandDefaultFolders() {
  for (int i = 0; i < kFolderRecordCount; ++i) {
    FolderRecord record = g_config.folder(i);
    // Only the first three characters are compared, so any text after "%%%" is ignored. Other
    // directories stay as stored.
    if (std::strncmp(record.directory, "%%%", 3) != 0) continue;
    SetDefaultFolder(record, kDefaultSubFolders[i]);
    // folder() returned a copy, so the change must be written back.
    g_config.setFolder(i, record);
  }
}

}  // namespace kv
