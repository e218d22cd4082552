#pragma once
// The hook through which a document's path name reaches the recent-file
// list. The application installs it; without one nothing is recorded.

#include <functional>
#include <string_view>

namespace kv {

using RecentFileHook = std::function<void(std::string_view path)>;

// Installs the hook; an empty one removes it.
void SetRecentFileHook(RecentFileHook hook);

void AddToRecentFileList(std::string_view path);

}  // namespace kv
