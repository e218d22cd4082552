#pragma once
// Reading a project file (kind 1) of the current or the previous version
// into the project globals; the old version goes to old_project_import.h.
// The viewer never writes a project file.

#include <string>

#include "platform/core/byte_source.h"

namespace kv {

// Reads the project named by g_projectName in the project folder (folder
// record 1). 1 when the project is taken, 0 when there is no project, the
// file cannot be opened or its version is not read. The project tree, when
// one is registered, is emptied before and rebuilt afterwards.
int LoadProjectFile();

// The same on a source positioned at the start of the file, without the
// tree. A file that ends early, or whose count is negative, loads what it
// holds and is taken.
int LoadProjectFrom(ByteSource& file);

// The number text of an entry made by a reader, "%0.3d": at least three digits.
std::string EntryNumberText(int number);

}  // namespace kv
