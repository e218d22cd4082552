#pragma once
// A show command (SW_*) applied to a window.

#include <QWidget>
#include <cstdint>

namespace kv {

void ApplyShowCommand(QWidget& window, int32_t command);

}  // namespace kv
