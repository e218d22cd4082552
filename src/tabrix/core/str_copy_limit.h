#pragma once
// The bounded string copy of the library: never more than `limit` bytes,
// the terminating zero included.

#include <cstddef>
#include <string_view>

namespace kv::tabrix {

// A source shorter than `limit` is copied whole with its zero; otherwise its
// first limit - 1 bytes and a zero. A limit of 0 writes nothing.
void StrCopyLimit(char* destination, std::string_view source, std::size_t limit);

}  // namespace kv::tabrix
