#include "app/project_navigator.h"

namespace kv {

namespace {
ProjectNavigator* g_projectNavigator = nullptr;
}

void SetProjectNavigator(ProjectNavigator* navigator) { g_projectNavigator = navigator; }

ProjectNavigator* CurrentProjectNavigator() { return g_projectNavigator; }

}  // namespace kv
