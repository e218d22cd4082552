// The codes of module symbols' texts: cross references to other sheets.

#include <charconv>

#include "data/project/project.h"
#include "view/symbols/symbol.h"

namespace kv {

namespace {

// Of an entry's number text at most 19 characters are used.
constexpr size_t kNumberTextChars = 19;

char FoldLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view UpToTerminator(std::string_view text) { return text.substr(0, text.find('\0')); }

void AppendDecimal(std::string& out, int64_t value) {
  // The longest int64, -9223372036854775808, takes 20 characters, so the buffer holds it and
  // to_chars cannot fail; it writes no terminator, so its end pointer closes the range.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Bounds the index by the array limit as well as by the project's count, whichever is lower.
bool GroupExists(int64_t group) { return group >= 0 && group < g_groupCount && group < kMaxProjectGroups; }

void AppendNumberText(std::string& out, int64_t group, int64_t sheet) {
  if (!GroupExists(group)) return;
  const size_t g = static_cast<size_t>(group);
  // A sheet has to lie within both the stated group size and the entries really present; otherwise
  // nothing is added.
  if (sheet < 0 || sheet >= g_groupSizes[g] || static_cast<uint64_t>(sheet) >= g_groupEntries[g].size()) return;
  out += UpToTerminator(g_groupEntries[g][static_cast<size_t>(sheet)].numberText).substr(0, kNumberTextChars);
}

// A sheet: its number text when the project asks for number texts, else its
// index + 1.
void AppendSheet(std::string& out, int64_t group, int64_t sheet) {
  if (g_projectHeader.numberTextOption() != 0) {
    AppendNumberText(out, group, sheet);
  } else {
    AppendDecimal(out, sheet + 1);
  }
}

void AppendGroupName(std::string& out, int64_t group) {
  if (GroupExists(group)) out += UpToTerminator(g_groupNames[static_cast<size_t>(group)]);
}

}  // namespace

// Reads a '%' and one or two letters of either case, and copies other characters. With a D sheet
// index of 4, "to %xd" becomes "to 5"; "A%zB" becomes "AB".
std::string CSymbol::ExpandPlaceholders(std::string_view text) const {
  const SymbolInstance& instance = CurrentInstance();
  auto sheet = [&](SymbolReference r) -> int64_t { return instance.ReferenceSheet(r); };
  auto group = [&](SymbolReference r) -> int64_t { return instance.ReferenceGroup(r); };

  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    // A '%' that ends the text is dropped.
    if (i == text.size()) break;
    char code = FoldLetter(text[i++]);
    switch (code) {
      case 'a': AppendSheet(out, g_currentGroup, g_currentSheet); continue;
      case 's': AppendSheet(out, group(kReferenceS), sheet(kReferenceS)); continue;
      case 'd': AppendSheet(out, group(kReferenceD), sheet(kReferenceD)); continue;
      case 'x':
      case 'g':
      case 'c':
      case 'r': break;
      default: continue;  // an unknown code yields nothing
    }
    if (i == text.size()) break;
    char which = FoldLetter(text[i++]);
    // Gives the index + 1 even when the project asks for number texts, unlike the code 'a' alone.
    if (which == 'a' && code == 'x') {
      AppendDecimal(out, int64_t{g_currentSheet} + 1);
      continue;
    }
    // Both letters are used up by now, whatever the second one was: "%g%s" yields just "s".
    if (which != 's' && which != 'd') continue;
    const SymbolReference r = which == 's' ? kReferenceS : kReferenceD;
    switch (code) {
      case 'x': AppendDecimal(out, sheet(r) + 1); break;
      case 'g': AppendGroupName(out, group(r)); break;
      case 'c': out += instance.ReferenceColumn(r); break;
      case 'r': out += instance.ReferenceRow(r); break;
    }
  }
  return out;
}

}  // namespace kv
