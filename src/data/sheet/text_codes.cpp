#include "data/sheet/text_codes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/sheet/reference_frame.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

void AppendNumber(std::string& out, int64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

int CurrentGroupSize() { return HasCurrentGroup() ? g_groupSizes[g_currentGroup] : 0; }

// The entry after the current one in its group, when both exist.
const CKavoDrw* NextEntry() {
  if (!CurrentEntry()) return nullptr;
  const size_t next = static_cast<size_t>(g_currentSheet) + 1;
  const auto& entries = g_groupEntries[g_currentGroup];
  if (next >= entries.size() || next >= g_groupSizes[g_currentGroup]) return nullptr;
  return &entries[next];
}

int64_t TotalEntries() {
  int64_t total = 0;
  for (int g = 0; g < g_groupCount && g < kMaxProjectGroups; ++g) total += g_groupSizes[g];
  return total;
}

// The part of a path after its last folder separator.
std::string_view FileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void AppendLabel(std::string& out, const SheetHeader* header, int isRow, int index, int addFirst) {
  if (!header) return;
  char label[kRowColLabelBytes];
  GetRowColLabel(*header, isRow, index, label, addFirst);
  out += label;
}

// %u followed by `letter`.
void AppendUserText(std::string& out, char letter) {
  switch (letter) {
    case 'd': out += g_config.userText(kUserTextUd); break;
    case 'g': out += g_config.userText(kUserTextUg); break;
    case 'r': out += g_config.userText(kUserTextUr); break;
    case 't': out += g_config.userText(kUserTextUt); break;
    case 'n': out += g_userName; break;
    default: break;
  }
}

// %i followed by the letter at `position` (which may move on for %ia).
void AppendInfoText(std::string& out, std::string_view text, size_t& position) {
  const char letter = position < text.size() ? LowerAscii(text[position]) : '\0';
  switch (letter) {
    case 'd': out += g_projectHeader.infoText(kInfoId); break;
    case 'f': out += g_projectHeader.infoText(kInfoIf); break;
    case 'o': out += g_projectHeader.infoText(kInfoIo); break;
    case 'r': out += g_projectHeader.infoText(kInfoIr); break;
    case '1': out += g_projectHeader.infoText(kInfoI1); break;
    case '2': out += g_projectHeader.infoText(kInfoI2); break;
    case 's':
      if (const CKavoDrw* entry = CurrentEntry()) out += entry->description;
      break;
    case 'a':
      if (std::optional<std::string> value = LookupVariable(text, position)) out += *value;
      break;
    default: break;
  }
}

// The value of the code whose letter stands at `position`; moves `position`
// past any further letters the code consumes.
void AppendCode(std::string& out, const SheetCodeSource& sheet, std::string_view text, size_t& position,
                std::string_view substitute, int column, int row, int addFirst) {
  const char letter = position < text.size() ? LowerAscii(text[position]) : '\0';
  const bool numberTexts = g_projectHeader.numberTextOption() != 0;
  switch (letter) {
    case 'n':
      if (!numberTexts) {
        AppendNumber(out, static_cast<int64_t>(g_currentSheet) + 1);
      } else if (const CKavoDrw* entry = CurrentEntry()) {
        out += entry->numberText;
      }
      break;
    case '+':
      if (numberTexts) {
        if (const CKavoDrw* next = NextEntry()) out += next->numberText;
      } else if (static_cast<int64_t>(g_currentSheet) + 1 < CurrentGroupSize()) {
        AppendNumber(out, static_cast<int64_t>(g_currentSheet) + 2);
      }
      break;
    case 't':
      if (HasCurrentGroup()) AppendNumber(out, CurrentGroupSize());
      break;
    case 'k': AppendNumber(out, TotalEntries()); break;
    case 'j': AppendNumber(out, g_groupCount); break;
    case 'x': AppendNumber(out, static_cast<int64_t>(g_currentGroup) + 1); break;
    case 'g':
      if (HasCurrentGroup()) out += std::string_view(g_groupNames[g_currentGroup]).substr(0, kMaxCodeGroupNameChars);
      break;
    case 'p': out += g_projectName; break;
    case 's':
      if (const CKavoDrw* entry = CurrentEntry()) {
        out += entry->name;
      } else {
        out += FileNameOf(sheet.path);
      }
      break;
    case 'd': out += sheet.date; break;
    case 'b':
      if (sheet.header) out += sheet.header->bText();
      break;
    case 'w':
      if (sheet.header) out += sheet.header->wText();
      break;
    case 'c': AppendLabel(out, sheet.header, 0, column, addFirst); break;
    case 'r': AppendLabel(out, sheet.header, 1, row, addFirst); break;
    case 'o': out += substitute; break;
    case 'u':
      ++position;
      AppendUserText(out, position < text.size() ? LowerAscii(text[position]) : '\0');
      break;
    case 'i':
      ++position;
      AppendInfoText(out, text, position);
      break;
    default: break;  // %f, unknown letters, a second %, the end of the text
  }
}

}  // namespace

void ExpandTextCodes(const SheetCodeSource& sheet, std::string_view text, std::string_view substitute,
                     int column, int row, std::string& out, int addFirst) {
  out.clear();
  text = text.substr(0, text.find('\0'));
  try {
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        out += text[i];
        continue;
      }
      ++i;
      AppendCode(out, sheet, text, i, substitute, column, row, addFirst);
    }
  } catch (...) {
    ShowMessage(kTextCodesFailure);
  }
}

std::optional<std::string> LookupVariable(std::string_view text, size_t& position) {
  const size_t letterA = position;
  try {
    const size_t p = letterA + 1;
    if (p >= text.size()) {
      position = p;  // the end of the text is "consumed"
      return std::nullopt;
    }
    if (text[p] == '<') {
      const size_t close = text.find('>', p + 1);
      if (close == std::string_view::npos) return std::nullopt;
      const std::string_view name = text.substr(p + 1, close - p - 1);
      for (int k = 0; k < kProjectVariableCount; ++k) {
        if (EqualIgnoringCase(name, g_projectHeader.variableName(k))) {
          position = close;
          return g_projectHeader.variableValue(k);
        }
      }
      return std::nullopt;
    }
    if (IsDigit(text[p])) {
      // Numbers beyond the last variable stop counting, so long digit runs cannot overflow.
      constexpr int kBeyondVariables = kProjectVariableCount + 1;
      int n = 0;
      size_t last = p;
      for (size_t q = p; q < text.size() && IsDigit(text[q]); ++q) {
        n = std::min(n * 10 + (text[q] - '0'), kBeyondVariables);
        last = q;
      }
      if (n >= 1 && n <= kProjectVariableCount) {
        position = last;
        return g_projectHeader.variableValue(n - 1);
      }
      position = p;
      return std::nullopt;
    }
    position = p;
    return std::nullopt;
  } catch (...) {
    position = letterA;
    ShowMessage(kVariableLookupFailure);
    return std::nullopt;
  }
}

}  // namespace kv
