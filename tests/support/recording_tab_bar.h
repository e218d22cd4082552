#pragma once
// A tab bar that records what the sheet documents tell it, installed as
// g_pTabDlg while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "data/sheet/tab_bar_port.h"

namespace kvtest {

class RecordingTabBar final : public kv::TabBarPort {
 public:
  RecordingTabBar();
  ~RecordingTabBar() override;

  void ShowSheetFormat(const kv::SheetHeader& header) override;
  void SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) override;
  void RefreshTabs() override;
  void SelectTab(int32_t tabNumber) override;
  void UpdateSheetFormat(const kv::CSchDoc& document) override;
  void UpdateView(const kv::SheetHeader* header, int32_t tool) override;
  void ShowPromptId(uint32_t stringId) override;
  void ShowCursorPos(int32_t x, int32_t y) override;
  void ShowCursorDelta(int32_t x, int32_t y, int32_t distance) override;
  void SetRulerDivisions(kv::RulerHandle ruler, int32_t orientation, const kv::SheetHeader& header,
                         std::span<const char* const> labels, std::span<const int32_t> positions) override;
  void SetRulerView(kv::RulerHandle ruler, int32_t originX, int32_t originY, int32_t zoom) override;

  // One line per call: "format <width>x<height>", "origin x,y,decimals,factor",
  // "refresh", "select <n>", "sheet format <width>x<height>", "view <header
  // width or none> <tool>", "prompt <id>", "cursor <x>,<y>", "delta <x>,<y>
// <distance>", "divisions <ruler> <orientation>
  // <label>@<position> ...", "ruler <ruler> <x>,<y> <zoom>".
  std::vector<std::string> calls;
};

}  // namespace kvtest
