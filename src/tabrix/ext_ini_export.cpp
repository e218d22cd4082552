// The one ini value that the viewer asks for: "KavoExt.ini" beside the
// running program (the host's executable, not this library).

#include <unistd.h>

#include <string>

#include "tabrix/core/ini_file.h"
#include "tabrix/core/str_copy_limit.h"
#include "tabrix/exports_common.h"

namespace {

constexpr std::size_t kIniValueLimit = 80;

// The folder of the running program, with its trailing slash; empty when
// the system cannot tell.
std::string HostProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

TABRIX_EXPORT int ReadExtIni(const char* section, const char* key, char* out) __asm__("_kvwDLL071");

int ReadExtIni(const char* section, const char* key, char* out) {
  const std::string folder = HostProgramFolder();
  const std::string value =
      folder.empty() ? std::string()
                     : kv::tabrix::ReadIniValue(folder + "KavoExt.ini", section ? section : "", key ? key : "");
  if (out) kv::tabrix::StrCopyLimit(out, value, kIniValueLimit);
  return 1;
}
