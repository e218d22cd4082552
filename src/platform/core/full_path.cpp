/*
 * Builds and splits paths purely as text, without checking that a file exists, and accepts both
 * slash forms as separators. Only FullPathName consults the machine, for its current directory.
 */
#include "platform/core/full_path.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace kv {

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool NamesFullPath(std::string_view name) {
  return name.find_first_of("\\/:") != std::string_view::npos;
}

std::string MakeFullPath(std::string_view drive, std::string_view directory, std::string_view name) {
  // A name that is already a path ignores drive and directory, but the length limit still applies.
  if (NamesFullPath(name)) return name.size() <= kMaxPathChars ? std::string(name) : std::string();

  std::string_view work = name.substr(0, kMaxPathChars);
  std::string_view base = work, extension;
  // Splitting at the first dot leaves "a.b.c" whole, as base "a" and extension "b.c". For "a..b"
  // the extension is ".b", whose own dot serves as the separator.
  if (size_t dot = work.find('.'); dot != std::string_view::npos) {
    base = work.substr(0, dot);
    extension = work.substr(dot + 1);
  }

  std::string out;
  if (!drive.empty()) {
    // Only the first character counts, so "C" and "C:" both give "C:".
    out += drive.front();
    out += ':';
  }
  if (!directory.empty()) {
    out += directory;
    if (!IsPathSeparator(directory.back())) out += '\\';
  }
  out += base;
  if (!extension.empty()) {
    if (extension.front() != '.') out += '.';
    out += extension;
  }
  if (out.size() > kMaxPathChars) return std::string();
  return out;
}

std::string FullPathName(std::string_view path) {
  const bool rooted = !path.empty() && IsPathSeparator(path.front());
  // A drive letter and colon suffice: "C:x" stays as given although no separator follows.
  const bool drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (path.empty() || rooted || drive) return std::string(path);
  std::error_code error;
  const std::string directory = std::filesystem::current_path(error).string();
  if (error || directory.empty()) return std::string(path);
  // In "/work", "a.txt" becomes "/work/a.txt"; the root directory gets no second slash.
  return directory + (IsPathSeparator(directory.back()) ? "" : "/") + std::string(path);
}

std::string_view FileNameOfPath(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  // A path that ends in a separator yields an empty name.
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace kv
