#pragma once
// A sheet view's code on a fake window over a default sheet document, for
// the tests of its zoom, scroll, paint and focus.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "data/sheet/sheet_document.h"
#include "fake_view_window.h"
#include "support/recording_prompter.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_tools.h"

namespace kvtest {

// The globals the view reads, at their defaults before the document is
// made and again after it is gone.
struct ViewGlobals {
  ViewGlobals() { Reset(); }
  ~ViewGlobals() { Reset(); }
  static void Reset() {
    kv::ResetLibrariesForTesting();
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
    kv::ResetCurrentTool();
  }
};

class SheetViewTest : public ::testing::Test {
 protected:

  // The drawable area W x H (no margins), recomputing the frame.
  void SetDrawable(int32_t width, int32_t height) {
    document.Header().setMargins(0, 0, 0, 0);
    document.Header().setWidth(width);
    document.Header().setHeight(height);
    document.SetRowsColumns();
  }
  void SetClient(int32_t width, int32_t height) { window.client = {0, 0, width, height}; }
  // The bytes as a load leaves them in the document's list.
  void Install(const std::vector<uint8_t>& bytes) {
    uint8_t* address = document.ReserveDisplayList(static_cast<uint32_t>(bytes.size()));
    ASSERT_NE(address, nullptr);
    std::memcpy(address, bytes.data(), bytes.size());
    document.Elements().setUsed(static_cast<uint32_t>(bytes.size()));
    document.Elements().Unlock();
  }

  // The origin as the next paint reads it back from the scroll bars.
  std::pair<int32_t, int32_t> OriginAtPaint() {
    view.UpdateScrollOffsets();
    return {view.OriginX(), view.OriginY()};
  }

  ViewGlobals globals;
  RecordingPrompter prompter;
  kv::CSchDoc document;
  FakeViewWindow window{&document, 800, 600};
  kv::SchViewCore view{window};
};

}  // namespace kvtest
