#include "support/recording_tab_bar.h"

#include "data/sheet_header.h"

namespace kvtest {

RecordingTabBar::RecordingTabBar() { kv::g_pTabDlg = this; }
RecordingTabBar::~RecordingTabBar() { kv::g_pTabDlg = nullptr; }

void RecordingTabBar::ShowSheetFormat(const kv::SheetHeader& header) {
  calls.push_back("format " + std::to_string(header.width()) + "x" + std::to_string(header.height()));
}

void RecordingTabBar::SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) {
  calls.push_back("origin " + std::to_string(originX) + "," + std::to_string(originY) + "," +
                  std::to_string(decimalsIndex) + "," + std::to_string(unitFactor));
}

void RecordingTabBar::RefreshTabs() { calls.push_back("refresh"); }

void RecordingTabBar::SelectTab(int32_t tabNumber) { calls.push_back("select " + std::to_string(tabNumber)); }

}  // namespace kvtest
