#pragma once
// A pen, brush or font selected for one drawing: selected when made; when it
// goes, the object that was selected before is selected back and the one
// made for the drawing is deleted (a stock object is never deleted). An
// object that could not be made selects nothing and is simply forgotten.

#include "platform/gdi/dc.h"

namespace kv {

class ScopedSelection {
 public:
  ScopedSelection(Dc& dc, GdiObject object) : dc_(dc), object_(object), previous_(dc.SelectObject(object)) {}
  ~ScopedSelection() {
    if (previous_) dc_.SelectObject(previous_);
    if (object_) dc_.DeleteObject(object_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  Dc& dc_;
  GdiObject object_;
  GdiObject previous_;
};

}  // namespace kv
