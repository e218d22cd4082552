#pragma once
// The % codes of sheet texts: the shown text of a stored one, with sheet
// numbers, group and project names, the date, the column and row of the
// text, information and user texts and the project's variables filled in.
// The stored text never changes. Values come from the project globals, the
// project settings block, g_config, g_userName and the sheet document below.

#include <optional>
#include <string>
#include <string_view>

#include "data/sheet/sheet_header.h"

namespace kv {

// What the codes read of the sheet document the text belongs to.
struct SheetCodeSource {
  std::string_view path;  // the document's full path (%s without a current entry)
  std::string_view date;  // the sheet's date text (%d)
  const SheetHeader* header = nullptr;  // %b, %w, %c, %r; none: they give nothing
};

constexpr const char* kTextCodesFailure = "Kavo Plus Windows : Error DISP-SHID-010";
constexpr const char* kVariableLookupFailure = "Kavo Plus Windows : Error S-VARP-080";

// The longest group name that %g gives.
constexpr size_t kMaxCodeGroupNameChars = 78;

// Empties `out` and fills it with `text` (up to its first zero byte), each
// code replaced by its value: `substitute` for %o, the labels of `column`
// and `row` (zero-based, counted from the sheet's first numbers when
// addFirst is not 0) for %c and %r. Unknown codes give nothing, so "%%"
// gives nothing and "100%" gives "100". A failure inside shows
// kTextCodesFailure; `out` keeps what was built until then.
void ExpandTextCodes(const SheetCodeSource& sheet, std::string_view text, std::string_view substitute,
                     int column, int row, std::string& out, int addFirst);

// The project variable of the code %ia whose letter a stands at `position`
// in `text`: "<name>" (any case) or the number 1 to 64 after it. Moves
// `position` to the last character consumed: the '>' or the last digit when
// a variable is found; the first digit of a number outside 1 to 64; any
// other single character after the a; back to the a when "<" has no ">" or
// names no variable (the name is then copied as ordinary text).
std::optional<std::string> LookupVariable(std::string_view text, size_t& position);

}  // namespace kv
