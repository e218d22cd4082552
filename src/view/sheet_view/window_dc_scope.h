#pragma once
// A Dc on the view's window outside any paint, released when the scope
// ends, whatever ends it.

#include "view/sheet_view/view_window.h"

namespace kv {

class WindowDcScope {
 public:
  explicit WindowDcScope(ViewWindow& window) : window_(window), dc_(window.GetDC()) {}
  ~WindowDcScope() {
    if (dc_) window_.ReleaseDC(dc_);
  }
  WindowDcScope(const WindowDcScope&) = delete;
  WindowDcScope& operator=(const WindowDcScope&) = delete;

  // Null when the window gave none.
  Dc* get() const { return dc_; }

 private:
  ViewWindow& window_;
  Dc* dc_;
};

}  // namespace kv
