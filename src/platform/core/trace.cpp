/*
 * Formats a number on the stack and hands it to the trace callback when one is bound.
 */
#include "platform/core/trace.h"

#include <charconv>

namespace kv {

WriteErrorFn g_writeError = nullptr;

void TraceNumber(const char* text, long long value) {
  if (!g_writeError) return;
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits - 1, value);
  *end = '\0';
  g_writeError(text, digits);
}

}  // namespace kv
