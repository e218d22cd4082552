#pragma once
// The sample project written into a folder and its configuration loaded,
// and the sheet template of a running frame that opens its sheets in sheet
// views: what the sheet window tests start from.

#include <cstdlib>
#include <memory>
#include <string>

#include "data/configuration_reload.h"
#include "data/project.h"
#include "framework/framework_fixture.h"
#include "tools/sample_generator/sample_project.h"
#include "view/window/sch_view.h"

namespace kvtest {

inline void WriteAndLoadSample(const std::string& folder) {
  kvsample::WriteSampleProject(folder);
  const std::string config = folder + "/" + kvsample::kSampleConfigFolder + "/";
  setenv("KAVOCFG2", config.c_str(), 1);
  kv::ClearProjectForTesting();
  kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});
  unsetenv("KAVOCFG2");
}

inline void AddSheetViewTemplate(RunningFrame& frame) {
  frame.AddSheetTemplate(std::make_unique<kv::DocumentTemplate>(
      3, [] { return std::make_unique<kv::CSchDoc>(); },
      [] {
        auto* child = new kv::ChildFrameWindow;
        child->SetCreateMaximized(true);
        return child;
      },
      [] { return new kv::CSchView(); }));
}

}  // namespace kvtest
