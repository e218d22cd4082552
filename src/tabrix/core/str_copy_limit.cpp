#include "tabrix/core/str_copy_limit.h"

#include <algorithm>
#include <cstring>

namespace kv::tabrix {

void StrCopyLimit(char* destination, std::string_view source, std::size_t limit) {
  if (limit == 0) return;
  const std::size_t length = std::min(source.size(), limit - 1);
  std::memcpy(destination, source.data(), length);
  destination[length] = '\0';
}

}  // namespace kv::tabrix
