// The one ini value that the viewer asks for: "KavoExt.ini" beside the
// running program (the host's executable, not this library).

#include <string>

#include "platform/core/dynamic_library.h"
#include "tabrix/core/ini_file.h"
#include "tabrix/core/str_copy_limit.h"
#include "tabrix/exports_common.h"

namespace {

constexpr std::size_t kIniValueLimit = 80;

}  // namespace

TABRIX_EXPORT int ReadExtIni(const char* section, const char* key, char* out) __asm__("_kvwDLL071");

int ReadExtIni(const char* section, const char* key, char* out) {
  const std::string value =
      kv::tabrix::ReadIniValue(kv::ProgramDirectory() + "KavoExt.ini", section ? section : "", key ? key : "");
  if (out) kv::tabrix::StrCopyLimit(out, value, kIniValueLimit);
  return 1;
}
