/*
 * Turns the print settings into dialog texts and back. InitialPrintDialogValues reads the global
 * settings, and StorePrintDialogValues writes the accepted values to the same globals. The number
 * helpers rest on std::from_chars and std::to_chars, which ignore the locale, so the decimal sign
 * is a point in both directions. Unreadable text counts as 0, which the store then keeps as an
 * offset but replaces for the scale and the copies.
 */
#include "view/print/print_dialog_values.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/config/config_tables.h"
#include "data/limits.h"
#include "data/project/batch_state.h"

namespace kv {

namespace {

std::string_view SkipBlanks(std::string_view text) {
  // std::from_chars skips no blanks itself. The range from tab to carriage return, with the space,
  // is what isspace accepts in the C locale.
  while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
    text.remove_prefix(1);
  }
  return text;
}

// Where the number starts after the blanks and a plus sign; nothing for a
// plus followed by a minus, which the C library does not read.
std::optional<std::string_view> NumberStart(std::string_view text) {
  text = SkipBlanks(text);
  // std::from_chars takes a minus but no plus, so the plus is removed here. Without the check
  // below, "+-5" would then be read as -5.
  if (text.empty() || text.front() != '+') return text;
  text.remove_prefix(1);
  if (!text.empty() && text.front() == '-') return std::nullopt;
  return text;
}

}  // namespace

double ReadDecimal(std::string_view input) {
  const std::optional<std::string_view> start = NumberStart(input);
  if (!start) return 0.0;
  const std::string_view text = *start;
  double value = 0.0;
  // Reading stops at the first character that does not fit, and the rest is ignored: "12.5mm"
  // gives 12.5.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range: the nearest infinity or zero, as strtod gives.
  if (error == std::errc::result_out_of_range) return value;
  return error == std::errc() ? value : 0.0;
}

int ReadInteger(std::string_view input) {
  const std::optional<std::string_view> start = NumberStart(input);
  if (!start) return 0;
  const std::string_view text = *start;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The sign is taken from the text, because value holds no result in this case.
    return !text.empty() && text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  if (error != std::errc()) return 0;
  // For numbers that fit 64 bits but not int: "3000000000" gives 2147483647.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string FormatFixed(double value, int decimals) {
  // The largest double has 309 digits before the point, so with a sign and the few decimals used
  // here it still fits.
  std::array<char, 400> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

PrintDialogValues InitialPrintDialogValues() {
  PrintDialogValues values;
  values.currentSheetOnly = true;
  values.autoScale = g_printSettings.fitToPage != 0;
  // Accepting the dialog unchanged stores the rounded text: a scale of 0.33333 is shown as 0.3333
  // and comes back as that.
  values.scale = FormatFixed(g_printSettings.scale, 4);
  values.offsetX = FormatFixed(g_printSettings.offsetX, 2);
  values.offsetY = FormatFixed(g_printSettings.offsetY, 2);
  values.copies = std::to_string(1);  // a literal trips a false warning of g++ 12
  g_printCopies = 1;
  values.colorMode = g_printColorMode;
  return values;
}

void StorePrintDialogValues(const PrintDialogValues& values) {
  g_printSettings.fitToPage = values.autoScale ? 1 : 0;
  const double scale = ReadDecimal(values.scale);
  g_printSettings.scale = scale == 0.0 ? 1.0 : scale;
  g_printSettings.offsetX = ReadDecimal(values.offsetX);
  g_printSettings.offsetY = ReadDecimal(values.offsetY);
  // The -1 of an empty selection fails this test too.
  const bool known = values.colorMode >= kPrintNoChange && values.colorMode <= kPrintGrayScale;
  g_printColorMode = known ? values.colorMode : kPrintNoChange;
  const int copies = ReadInteger(values.copies);
  g_printCopies = copies < 2 ? 1 : (copies > kMaxPrintCopies ? kMaxPrintCopies : copies);
}

}  // namespace kv
