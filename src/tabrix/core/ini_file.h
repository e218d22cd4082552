#pragma once
// Reading one value of an ini file: "[section]" lines and "key=value" lines;
// section and key names match without regard to case, names and values are
// trimmed of blanks, a value wholly in matching quotes loses them, lines
// starting with ';' are comments. There are no escapes.

#include <string>
#include <string_view>

namespace kv::tabrix {

// The value of the first matching key in the first matching section of the
// text, or the empty text.
std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key);

// The same for a file; a file that cannot be read gives the empty text.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key);

}  // namespace kv::tabrix
