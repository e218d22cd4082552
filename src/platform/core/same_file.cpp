/*
 * Compares two model paths by file identity when both can be examined, and by their tidied text
 * when either cannot.
 */
#include "platform/core/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/linux_path.h"

namespace kv {

namespace {

std::string NormalisedAbsolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // When no absolute path can be formed, the path is compared as given.
  if (error) absolute = path;
  // Works on the text alone: "/a/./b/../c" becomes "/a/c", with no links followed.
  return absolute.lexically_normal().string();
}

}  // namespace

bool NameSameFile(std::string_view first, std::string_view second) {
  const std::string a = ToLinuxPath(first);
  const std::string b = ToLinuxPath(second);
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  return NormalisedAbsolute(a) == NormalisedAbsolute(b);
}

}  // namespace kv
