#pragma once
// What the sheet document tells the tab bar at the bottom of the main
// window. The tab-bar binding implements it and sets g_pTabDlg once the bar
// exists; while g_pTabDlg is null nothing is told.

#include <cstdint>

namespace kv {

class SheetHeader;

class TabBarPort {
 public:
  virtual ~TabBarPort() = default;
  // The sheet format shown for the header (the bar copies what it keeps).
  virtual void ShowSheetFormat(const SheetHeader& header) = 0;
  // The origin, decimals index and unit factor of the cursor coordinates.
  virtual void SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) = 0;
  // Rebuilds the tabs: the project's, then one per sheet document, numbering
  // the documents' m_nTabNumber from 1.
  virtual void RefreshTabs() = 0;
  virtual void SelectTab(int32_t tabNumber) = 0;
};

extern TabBarPort* g_pTabDlg;

}  // namespace kv
