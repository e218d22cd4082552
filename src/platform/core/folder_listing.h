#pragma once
// The files of one folder of this machine, listed in a fixed order so that
// every machine sees the same sequence.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The names of the regular files (or links to them) in `linuxFolder` whose
// name ends in `extension` (".lib") in any ASCII letter case, sorted in byte
// order. An empty folder is the current directory; a folder that cannot be
// read has no files.
std::vector<std::string> ListFilesWithExtension(const std::string& linuxFolder, std::string_view extension);

}  // namespace kv
