/*
 * Formats local dates for sheets, with a replaceable clock behind today's date.
 */
#include "data/sheet/sheet_date.h"

namespace kv {

namespace {

SheetClockFn g_clock = nullptr;

void AppendTwoDigits(std::string& out, int value) {
  out.push_back(static_cast<char>('0' + value / 10 % 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

std::string FormatSheetDate(std::time_t when) {
  std::tm local{};
  // A time that cannot be converted gives an empty text.
  if (!localtime_r(&when, &local)) return std::string();
  std::string text;
  AppendTwoDigits(text, local.tm_mday);
  text.push_back('/');
  AppendTwoDigits(text, local.tm_mon + 1);
  text.push_back('/');
  // tm_year counts from 1900, so 126 gives 26; adding 100 keeps earlier years positive, -1 giving
  // 99.
  AppendTwoDigits(text, (local.tm_year % 100 + 100) % 100);
  return text;
}

std::string TodaySheetDate() { return FormatSheetDate(g_clock ? g_clock() : std::time(nullptr)); }

void SetSheetClock(SheetClockFn clock) { g_clock = clock; }

}  // namespace kv
