#pragma once
// The two configuration files of the installation, read, never written:
// the user's configuration file "_KW_<n>.CFG" in the configuration directory
// and the line-type and colour file "_Lines&Colors.cfg" in the directory that
// the configuration names.
//
// One configuration reload runs, in this order: ResetConfigDefaults,
// LoadUserAndConfig(0), the project folder imposed on folder records 1 to 3,
// the symbol libraries loaded (they rebuild the library name table of
// g_config), ReadLinesAndColorsFile.

#include <string>
#include <string_view>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "platform/core/byte_source.h"

namespace kv {

constexpr const char* kUserConfigPrefix = "_KW_";
constexpr const char* kLinesAndColorsFileName = "_Lines&Colors.cfg";
// Environment variable naming the configuration directory, used unchanged as
// a prefix of the file name (it ends with a slash).
constexpr const char* kConfigDirectoryVariable = "KAVOCFG2";
// Longest configuration path accepted, in characters.
constexpr size_t kMaxConfigPathChars = 259;

// Every default of the configuration: the block and the print settings
// zero, all colours the default grey, line types solid and 1 unit wide
// ("Default", "L#2" to "L#40"), character width mode 1 at 48 percent.
void ResetConfigDefaults();

// The configuration directory: KAVOCFG2 when set, otherwise the program's
// folder.
std::string ConfigDirectory();

// The path of a per-user file: directory, name, user number and ".CFG".
// Empty when it would be longer than kMaxConfigPathChars.
std::string GetConfigPath(std::string_view name);

// Sets the user to "Default", number 0, and reads that user's file. The mode
// is always 0.
void LoadUserAndConfig(int mode);

// Reads the user's configuration file when it exists; a missing file leaves
// every value standing without a message. Afterwards every folder record
// whose directory begins with "%%%" is replaced by a folder of the program.
void ReadConfigFile();

// Reads the line-type and colour file when it exists; its values override
// those of the user's file.
void ReadLinesAndColorsFile();

// The readers behind the two files, on any source positioned at its start.
// Counts and sizes are bounded by their tables and by the bytes left: the
// surplus of a larger count is skipped, and a negative count or a source
// that ends early stops the read with the fields not reached unchanged.
// Each returns true when the source held everything it announced.
bool ReadConfigFrom(ByteSource& source);
bool ReadLinesAndColorsFrom(ByteSource& source);

// Points a folder record at a sub-folder of the program's folder
// (subFolder in the editor's form, e.g. "Drw\"); the pattern is emptied.
void SetDefaultFolder(FolderRecord& record, std::string_view subFolder);

// Replaces each folder record whose directory begins with "%%%" by its
// default sub-folder: "Prg\", "Drw\", "Lib\", "Data\", "Data\".
void ExpandDefaultFolders();

}  // namespace kv
