#pragma once
// What the sheet document and the sheet view tell the tab bar at the bottom
// of the main window and the rulers of a sheet window. The tab-bar binding
// implements it and sets g_pTabDlg once the bar exists; while g_pTabDlg is
// null nothing is told.

#include <cstdint>
#include <span>

namespace kv {

class CSchDoc;
class SheetHeader;

// A ruler window of a sheet frame, as the tab-bar library hands it out;
// null for none. The frame owns it (the sheet frame declares the same).
using RulerHandle = void*;

// Ruler orientations.
constexpr int32_t kRulerHorizontal = 1;  // the top ruler: columns
constexpr int32_t kRulerVertical = 2;    // the left ruler: rows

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
  // The bar answers at once with the tab-change command, which may activate
  // another frame before this returns.
  virtual void SelectTab(int32_t tabNumber) = 0;

  // ---- What a sheet view tells the bar when it gets the focus, and its tools.

  // The sheet format of the document's header.
  virtual void UpdateSheetFormat(const CSchDoc& document) = 0;
  // The configuration, the header (or none) and the current tool (or -1).
  virtual void UpdateView(const SheetHeader* header, int32_t tool) = 0;
  // The prompt text of a string resource.
  virtual void ShowPromptId(uint32_t stringId) = 0;
  // The mouse position in document units; it becomes the anchor of the
  // relative display.
  virtual void ShowCursorPos(int32_t /*x*/, int32_t /*y*/) {}
  // The mouse position, its offset from the anchor and the angle to it;
  // distance is always 0.
  virtual void ShowCursorDelta(int32_t /*x*/, int32_t /*y*/, int32_t /*distance*/) {}

  // ---- The rulers of a sheet frame.

  // Labels (zero-terminated, the bar copies them) and positions in document
  // units of the columns (horizontal) or rows (vertical); one entry each per
  // column or row.
  virtual void SetRulerDivisions(RulerHandle ruler, int32_t orientation, const SheetHeader& header,
                                 std::span<const char* const> labels, std::span<const int32_t> positions) = 0;
  // The view's origin in document units and its zoom.
  virtual void SetRulerView(RulerHandle ruler, int32_t originX, int32_t originY, int32_t zoom) = 0;
};

extern TabBarPort* g_pTabDlg;

}  // namespace kv
