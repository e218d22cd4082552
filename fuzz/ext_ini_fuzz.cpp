// The ini reader of the tab-bar library on any text: the viewer's section
// and key on the whole input, then a section and key taken from its start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tabrix/core/ini_file.h"
#include "tabrix/core/str_copy_limit.h"

namespace {

void Check(std::string_view text, std::string_view section, std::string_view key) {
  const std::string value = kv::tabrix::FindIniValue(text, section, key);
  if (value.size() > text.size()) __builtin_trap();
  std::array<char, 81> out;
  out.back() = '#';
  kv::tabrix::StrCopyLimit(out.data(), value, 80);
  if (out.back() != '#' || std::string_view(out.data()).size() > 79) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(input, "Convert", "Font");
  if (size >= 2) {
    const size_t sectionLength = data[0] % 16;
    const size_t keyLength = data[1] % 16;
    std::string_view rest = input.substr(2);
    const std::string_view section = rest.substr(0, sectionLength);
    rest.remove_prefix(section.size());
    const std::string_view key = rest.substr(0, keyLength);
    rest.remove_prefix(key.size());
    Check(rest, section, key);
  }
  return 0;
}
