/*
 * Passes paths to one process-wide callback.
 */
#include "platform/core/recent_files.h"

#include <utility>

namespace kv {

namespace {

RecentFileHook& Hook() {
  static RecentFileHook hook;
  return hook;
}

}  // namespace

void SetRecentFileHook(RecentFileHook hook) { Hook() = std::move(hook); }

void AddToRecentFileList(std::string_view path) {
  // The copy keeps the callable alive even if it replaces the hook while running.
  if (const RecentFileHook hook = Hook()) hook(path);
}

}  // namespace kv
