#pragma once
// Whether a view is inside its paint. A message box runs a nested event loop,
// which must not run while a view draws: messages raised during a paint wait
// until the outermost paint has ended, and so do view updates asked for
// meanwhile.

#include <functional>

namespace kv {

class PaintScope {
 public:
  PaintScope();
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  static bool Active();
  // Runs `action` when the outermost paint ends; at once when none is active.
  // Actions run in the order they were given.
  static void AfterPaint(std::function<void()> action);
};

}  // namespace kv
