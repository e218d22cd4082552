#pragma once
// The trace callback. It is bound from the trace library at start-up and is
// null whenever no library is bound; every call goes through Trace(), which
// tests it immediately before the call.

#include <string>

namespace kv {

using WriteErrorFn = void (*)(const char* text, const char* detail);

extern WriteErrorFn g_writeError;

inline void Trace(const char* text, const char* detail = nullptr) {
  if (g_writeError) g_writeError(text, detail);
}

inline void Trace(const char* text, const std::string& detail) {
  if (g_writeError) g_writeError(text, detail.c_str());
}

// Traces `text` with a decimal number as detail ("%d").
void TraceNumber(const char* text, long long value);

}  // namespace kv
