/*
 * Translates model paths into paths of this machine by walking them one component at a time. The
 * drive table supplies the starting folder, and each later lookup searches the folder resolved so
 * far, so an earlier match decides where the next one is sought. The table is shared by the whole
 * process and has no lock.
 */
#include "platform/core/linux_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "platform/core/code_pages.h"
#include "platform/core/strings.h"

namespace kv {

namespace {

std::array<std::string, 26>& DriveTable() {
  static std::array<std::string, 26> table;
  return table;
}

// lstat does not follow links, so a dangling link counts as present under its exact name.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` that `component` names, or empty when none does.
std::string FindEntry(const std::string& folder, const std::string& component) {
  std::string recoded = Cp1252ToUtf8(component);
  std::vector<std::string> matches;
  if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string_view name = entry->d_name;
      if (EqualIgnoringAsciiCase(name, component) || EqualIgnoringAsciiCase(name, recoded))
        matches.emplace_back(name);
    }
    ::closedir(dir);
  }
  if (matches.empty()) return {};
  // readdir order varies, so the smallest name is taken: of "A.sch" and "a.sch" the first wins.
  return *std::min_element(matches.begin(), matches.end());
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

void SetDriveMapping(char letter, std::string linuxFolder) {
  int c = std::toupper(static_cast<unsigned char>(letter));
  if (c >= 'A' && c <= 'Z') DriveTable()[c - 'A'] = std::move(linuxFolder);
}

void ClearDriveMappings() {
  for (auto& folder : DriveTable()) folder.clear();
}

std::string ToLinuxPath(std::string_view modelPath) {
  std::string path(modelPath);
  std::replace(path.begin(), path.end(), '\\', '/');

  std::string resolved;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    const std::string& mapped = DriveTable()[std::toupper(static_cast<unsigned char>(path[0])) - 'A'];
    path.erase(0, 2);
    if (!mapped.empty()) {
      resolved = mapped;
      // With C mapped to "/mnt/c", "C:a.sch" needs this slash to become "/mnt/c/a.sch".
      if (!path.empty() && path.front() != '/' && resolved.back() != '/') resolved += '/';
    }
  }
  // The loop drops empty components, and with them the leading slash, so an absolute path gets its
  // root here.
  if (resolved.empty() && !path.empty() && path.front() == '/') resolved.assign(1, '/');

  bool resolving = true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string component = path.substr(start, end - start);
    start = end + 1;
    if (component.empty()) continue;
    std::string candidate = Join(resolved, component);
    // An exact name wins before the folder is scanned; "." and ".." are passed on without a
    // lookup.
    if (resolving && component != "." && component != ".." && !Exists(candidate)) {
      std::string found = FindEntry(resolved, component);
      if (found.empty()) {
        // Nothing can exist below a missing component, so the rest is appended as given without
        // further searches.
        resolving = false;
      } else {
        candidate = Join(resolved, found);
      }
    }
    resolved = std::move(candidate);
  }
  return resolved;
}

std::unique_ptr<FileSource> OpenModelFile(std::string_view modelPath, std::string* error) {
  return FileSource::Open(ToLinuxPath(modelPath), error);
}

}  // namespace kv
