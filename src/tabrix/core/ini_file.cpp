/*
 * Finds one value by scanning ini text line by line, without building a table. The file variant
 * loads the whole file and hands it to the text variant. The scan works on views into that text
 * and copies only the value it returns.
 */
#include "tabrix/core/ini_file.h"

#include <fstream>
#include <iterator>

namespace kv::tabrix {
namespace {

// Counting the carriage return as blank lets files with CR LF line ends be split at the line feed
// alone.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  // Two characters are required so that a lone quote is not taken as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::string_view wantedSection = Trim(section);
  const std::string_view wantedKey = Trim(key);
  bool inSection = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // The last line may lack a line feed; adding 1 to npos would give 0, and the loop would never
    // end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // A bracket line that is never closed is ignored and the current section goes on.
      if (close == std::string_view::npos) continue;
      if (inSection) return {};  // the section ended without the key
      inSection = SameName(Trim(line.substr(1, close - 1)), wantedSection);
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (SameName(Trim(line.substr(0, equals)), wantedKey)) {
      // Only the first equals sign splits: "a=b=c" gives "b=c". Trimming comes before unquoting,
      // so blanks inside quotes survive.
      return std::string(Unquote(Trim(line.substr(equals + 1))));
    }
  }
  return {};
}

// An unreadable file, an absent key and an empty value all give the same result.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return FindIniValue(text, section, key);
}

}  // namespace kv::tabrix
