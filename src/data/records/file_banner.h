#pragma once
// The 45-byte banner and 5-byte signature at the start of every file the
// editor writes, and the version check that turns the signature into a code.

#include <cstddef>
#include <string>

#include "platform/core/byte_source.h"

namespace kv {

constexpr size_t kBannerBytes = 45;
constexpr size_t kSignatureBytes = 5;
constexpr size_t kFileBodyOffset = kBannerBytes + kSignatureBytes;

// Index into the signature tables. Index 3 is not used by any reader.
enum FileKind : int {
  kKindSheet = 0,
  kKindProject = 1,
  kKindLibrary = 2,
  kKindSideFile = 4,
};

// Version codes returned by the checks.
enum FileVersion : int {
  kVersionUnknown = 0,
  kVersionCurrent = 1,   // T0, T1
  kVersionOld = 2,       // T4: converted on reading
  kVersionOlder = 3,     // T5: not supported
  kVersionForeign = 5,   // a foreign schematic
  kVersionOldest = 7,    // T6: not supported
  kVersionPrevious = 10, // T2, T3
};

// Whether an OLE part follows the element list of the sheet just checked.
extern int g_sheetHasOlePart;

// Each reads the banner area and the signature from the current position
// (the start of the file) and leaves the position behind them. A file shorter
// than 50 bytes yields kVersionUnknown.
int CheckFileHeader(ByteSource& file, FileKind kind);
int CheckArchiveHeader(ByteSource& archive, FileKind kind);
int CheckStreamHeader(ByteSource& stream, FileKind kind);

struct FileProbe {
  bool opened = false;   // false: the file could not be opened (error says why)
  int version = kVersionUnknown;
  std::string error;
};

// Opens a model path (regular files only) and runs the stream check on it.
FileProbe ProbeFile(const std::string& modelPath, FileKind kind);

}  // namespace kv
