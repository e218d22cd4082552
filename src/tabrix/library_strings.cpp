#include "tabrix/library_strings.h"

#include <array>
#include <utility>

namespace kv::tabrix {

const char* LibraryString(uint32_t id) {
  static constexpr std::array<std::pair<uint32_t, const char*>, 6> kStrings{{
      {16165, "Ingrandimento"},
      {16166, "Riduzione"},
      {16167, "Zoom Finestra"},
      {16168, "Disegno Intero"},
      {16175, "Prossimo Schema"},
      {16176, "Schema Precedente"},
  }};
  for (const auto& [key, text] : kStrings) {
    if (key == id) return text;
  }
  return "";
}

}  // namespace kv::tabrix
