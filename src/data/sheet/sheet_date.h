#pragma once
// The date text of a sheet (the text code %d): day, month and two-digit year
// as "dd/mm/yy" in local time, for example 17/12/26. New sheets take today's
// date, loaded sheets their file's modification time, both in this one form
// whatever the user's locale, so that the same file shows the same text.

#include <ctime>
#include <string>

namespace kv {

std::string FormatSheetDate(std::time_t when);
std::string TodaySheetDate();

// The clock behind TodaySheetDate; null restores the system clock (for tests).
using SheetClockFn = std::time_t (*)();
void SetSheetClock(SheetClockFn clock);

}  // namespace kv
