#pragma once
// The window of the project: the project view alone, opened maximised.

#include "platform/qt/child_frame_window.h"

namespace kv {

class CPrgFrame : public ChildFrameWindow {
  Q_OBJECT

 public:
  CPrgFrame();
  ~CPrgFrame() override;
};

}  // namespace kv
