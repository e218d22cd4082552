#pragma once
// A tab bar that records what the sheet documents tell it, installed as
// g_pTabDlg while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tab_bar_port.h"

namespace kvtest {

class RecordingTabBar final : public kv::TabBarPort {
 public:
  RecordingTabBar();
  ~RecordingTabBar() override;

  void ShowSheetFormat(const kv::SheetHeader& header) override;
  void SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) override;
  void RefreshTabs() override;
  void SelectTab(int32_t tabNumber) override;

  // One line per call: "format <width>x<height>", "origin x,y,decimals,factor",
  // "refresh", "select <n>".
  std::vector<std::string> calls;
};

}  // namespace kvtest
