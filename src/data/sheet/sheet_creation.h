#pragma once
// How the application asks for a sheet document made without a file: the
// creation mode (the application's m_nFlAdd, set just before the request and
// back to 0 right after) and the sheet path it last probed or opened
// (m_strSheetPath). The application owns and sets both; the sheet document
// reads them and, when a missing symbol empties a sheet, sets the path.

#include <cstdint>
#include <string>

namespace kv {

enum SheetCreateMode : int32_t {
  kSheetCreatePlain = 0,
  kSheetCreateForEntry = 2,      // the entry's file did not load: an empty sheet named after it
  kSheetCreateImportOld = 4,     // import the version-2 file m_strSheetPath
  kSheetCreateForeign = 5,       // files of versions 5, 3 and 7 give a plain sheet
  kSheetCreateOlder = 6,
  kSheetCreateOldest = 7,
};

struct SheetCreation {
  int32_t m_nFlAdd = kSheetCreatePlain;
  std::string m_strSheetPath;
};

extern SheetCreation g_sheetCreation;

// Mode 0 and no path (for tests).
void ResetSheetCreation();

// The path a sheet gets when the user gives up on it after a missing symbol.
inline constexpr const char* kAbandonedSheetPath = "~temp";

}  // namespace kv
