#pragma once
// The frame of a sheet view that carries its rulers: the top ruler for the
// columns and the left ruler for the rows, as handles of the tab-bar
// library (0 while a ruler could not be made). The sheet frame implements
// it; a view whose frame does not, or that has no frame, feeds no rulers.

#include "data/sheet/tab_bar_port.h"

namespace kv {

class RulerHost {
 public:
  virtual ~RulerHost() = default;
  virtual RulerHandle HorizontalRuler() const = 0;
  virtual RulerHandle VerticalRuler() const = 0;
};

}  // namespace kv
