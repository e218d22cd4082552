#pragma once
// Full paths of the model, in Windows form: built from a folder record's
// drive and directory and a file name.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Longest path of the model, in characters (a 260-byte buffer with its terminator).
constexpr size_t kMaxPathChars = 259;

bool IsPathSeparator(char c);

// True when a name is already a path: it holds a backslash, a slash or a colon.
bool NamesFullPath(std::string_view name);

// The full path of `name` in the folder (drive, directory). A name that is
// already a path is returned unchanged; otherwise it is split at its first dot
// and rebuilt behind the folder ("abc." loses its dot, "a..b" becomes "a.b").
// A result longer than kMaxPathChars yields an empty path.
std::string MakeFullPath(std::string_view drive, std::string_view directory, std::string_view name);

// The path as a document keeps it: a relative path (no drive, not starting
// with a separator) is joined to the current directory; others stay as given.
std::string FullPathName(std::string_view path);

// The file name with its extension: what follows the last '\', '/' or ':'.
std::string_view FileNameOfPath(std::string_view path);

}  // namespace kv
