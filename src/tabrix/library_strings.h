#pragma once
// The library's own string table: the hints of the tab bar's buttons.

#include <cstdint>

namespace kv::tabrix {

// The text of a string id, or the empty text for an id the table lacks.
const char* LibraryString(uint32_t id);

}  // namespace kv::tabrix
