#pragma once
// The one place where a path of the model (Windows form: drive letter,
// backslashes, any letter case) becomes a path on this machine.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/byte_source.h"

namespace kv {

// Maps a drive letter to a folder of this machine. Without a mapping the drive
// is dropped: "C:\Drw\a.sch" becomes "/Drw/a.sch", "C:a.sch" becomes "a.sch".
void SetDriveMapping(char letter, std::string linuxFolder);
void ClearDriveMappings();

// Backslashes become slashes, the drive goes through the drive table, and each
// component that does not exist under its exact name is matched without regard
// to ASCII letter case (and as cp1252 text recoded to UTF-8); among several
// matches the first in byte order wins. Missing components are kept as given.
std::string ToLinuxPath(std::string_view modelPath);

// Opens a model path for reading: regular files only.
std::unique_ptr<FileSource> OpenModelFile(std::string_view modelPath, std::string* error = nullptr);

}  // namespace kv
