#include "app/prg_frame.h"

namespace kv {

CPrgFrame::CPrgFrame() { SetCreateMaximized(true); }

CPrgFrame::~CPrgFrame() = default;

}  // namespace kv
