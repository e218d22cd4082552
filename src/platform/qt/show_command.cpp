#include "platform/qt/show_command.h"

#include "platform/core/window_codes.h"

namespace kv {

void ApplyShowCommand(QWidget& window, int32_t command) {
  switch (command) {
    case SW_HIDE: window.hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: window.showMinimized(); break;
    case SW_SHOWMAXIMIZED: window.showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: window.showNormal(); break;
    default: window.show(); break;
  }
}

}  // namespace kv
