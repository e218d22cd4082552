#pragma once
// Whether two paths of the model name the same file of this machine.

#include <string_view>

namespace kv {

// Both paths are turned into paths of this machine (ToLinuxPath); when both
// name existing files, they are the same file when they are one file on
// disk (device and inode: links and another letter case that resolves to
// the file count as the same). Otherwise the two absolute, normalised paths
// must be equal as text.
bool NameSameFile(std::string_view first, std::string_view second);

}  // namespace kv
