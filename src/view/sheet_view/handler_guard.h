#pragma once
// The catch-all guards of the sheet view's handlers. A failure inside a
// guarded handler abandons the rest of it, keeps what it changed before and
// shows the handler's fixed text; the program carries on. What a trap would
// have stopped (a division by zero, a quotient that does not fit) is turned
// into a HandlerFault before it happens.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/core/user_prompt.h"

namespace kv {

class HandlerFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// a / b truncating toward zero; a HandlerFault for b == 0 and for a quotient
// outside int32.
inline int32_t CheckedDivide(int64_t a, int64_t b) {
  if (b == 0) throw HandlerFault("division by zero");
  const int64_t q = a / b;
  if (q < INT32_MIN || q > INT32_MAX) throw HandlerFault("quotient outside int32");
  return static_cast<int32_t>(q);
}

// Runs `body`; any exception ends it and shows `failureText`. True when the
// body ran to its end.
template <class Body>
bool RunGuarded(std::string_view failureText, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ShowMessage(failureText);
    return false;
  }
}

}  // namespace kv
