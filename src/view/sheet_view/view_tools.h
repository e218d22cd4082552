#pragma once
// The sheet views' current tool, one for all views: select (at start) or
// zoom window. Only these two values are ever set. With it the cursor that
// the application keeps for the current tool, the arrow at start.

#include <cstdint>

#include "view/sheet_view/view_window.h"

namespace kv {

constexpr int32_t kToolSelect = 0;
constexpr int32_t kToolZoomWindow = 46;

extern int32_t g_currentTool;
extern ViewCursor g_currentToolCursor;

// Back to the select tool and the arrow (for tests).
void ResetCurrentTool();

}  // namespace kv
