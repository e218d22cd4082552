#include "view/view_tools.h"

namespace kv {

int32_t g_currentTool = kToolSelect;

void ResetCurrentTool() { g_currentTool = kToolSelect; }

}  // namespace kv
