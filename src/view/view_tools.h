#pragma once
// The sheet views' current tool, one for all views: select (at start) or
// zoom window. Only these two values are ever set.

#include <cstdint>

namespace kv {

constexpr int32_t kToolSelect = 0;
constexpr int32_t kToolZoomWindow = 46;

extern int32_t g_currentTool;

// Back to the select tool (for tests).
void ResetCurrentTool();

}  // namespace kv
