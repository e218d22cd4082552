#pragma once
// An application stand-in for the project window: it records the sheets it
// is asked for and, like the application, hands the registered project view
// to the project loader as its observer.

#include <string>
#include <vector>

#include "app/project_navigator.h"
#include "app/project_view.h"
#include "data/project/project.h"

namespace kvtest {

class RecordingNavigator final : public kv::ProjectNavigator {
 public:
  RecordingNavigator() { kv::SetProjectNavigator(this); }
  ~RecordingNavigator() override { kv::SetProjectNavigator(nullptr); }

  // "skip,quiet at group/sheet" with the current group and entry of the call.
  void GetSheet(int skip, int quiet) override {
    calls.push_back(std::to_string(skip) + "," + std::to_string(quiet) + " at " + std::to_string(kv::g_currentGroup) +
                    "/" + std::to_string(kv::g_currentSheet));
  }
  void RegisterProjectView(kv::CProView* registered) override {
    view = registered;
    kv::SetProjectObserver(registered);
  }
  void UnregisterProjectView(kv::CProView* leaving) override {
    if (view != leaving) return;
    view = nullptr;
    kv::SetProjectObserver(nullptr);
  }

  std::vector<std::string> calls;
  kv::CProView* view = nullptr;
};

}  // namespace kvtest
