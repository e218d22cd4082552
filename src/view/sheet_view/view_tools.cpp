/*
 * Defines the shared tool and cursor, which start as and reset to the same pair.
 */
#include "view/sheet_view/view_tools.h"

namespace kv {

int32_t g_currentTool = kToolSelect;
ViewCursor g_currentToolCursor = ViewCursor::Arrow;

void ResetCurrentTool() {
  g_currentTool = kToolSelect;
  g_currentToolCursor = ViewCursor::Arrow;
}

}  // namespace kv
