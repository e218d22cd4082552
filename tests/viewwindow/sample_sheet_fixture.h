#pragma once
// The sample project written into a folder and its configuration loaded,
// and the sheet template of a running frame that opens its sheets in sheet
// views: what the sheet window tests start from.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/config/config_files.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "framework/framework_fixture.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/sheet_view/view_tools.h"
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

// The sample project loaded and a running frame with the sheet template:
// tests open the sample's sheets in sheet views.
class SheetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteAndLoadSample(folder.path());
    ASSERT_TRUE(frame.exposed);
    AddSheetViewTemplate(frame);
  }
  void TearDown() override {
    kv::ResetCurrentTool();
    kv::ReleaseLibraries();
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
  }

  kv::CSchView* Open(const std::string& name) {
    kv::Document* document = frame.app.OpenDocumentFile(folder.file(name));
    if (!document || document->Views().empty()) return nullptr;
    return dynamic_cast<kv::CSchView*>(document->Views().front());
  }

  // Lets the window settle (layout, scroll bars) and paint what is pending.
  static void Settle(kv::CSchView& view) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    view.UpdateWindow();
  }

  TempDir folder;
  RecordingPrompter prompter;
  RunningFrame frame;
};

}  // namespace kvtest
