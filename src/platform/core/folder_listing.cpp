/*
 * Collects the matching file names of one folder, testing the ending before the file type so that
 * other entries cost no stat call. readdir promises no order, hence the final sort.
 */
#include "platform/core/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace kv {

namespace {

bool EndsWithIgnoringAsciiCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  std::string_view tail = name.substr(name.size() - ending.size());
  for (size_t i = 0; i < ending.size(); ++i) {
    // Folds only A to Z, so the result does not depend on the locale and bytes of UTF-8 sequences
    // stay as they are.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(tail[i]) != lower(ending[i])) return false;
  }
  return true;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  // stat follows links: a link to a regular file passes, a dangling one fails.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<std::string> ListFilesWithExtension(const std::string& linuxFolder, std::string_view extension) {
  const std::string folder = linuxFolder.empty() ? std::string(".") : linuxFolder;
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (!EndsWithIgnoringAsciiCase(name, extension)) continue;
    std::string path = folder.back() == '/' ? folder + entry->d_name : folder + "/" + entry->d_name;
    if (IsRegularFile(path)) names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kv
