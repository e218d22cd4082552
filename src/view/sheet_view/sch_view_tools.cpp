// The sheet view's tools: changing the tool, the floating menu of the right
// button, the cursor and the grid toggle.

#include <string>

#include "data/config/config_block.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/resource_ids.h"
#include "platform/core/trace.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_tools.h"
#include "view/sheet_view/window_dc_scope.h"

namespace kv {

// Switches tools and abandons a rectangle in progress, through state shared with the mouse
// handlers: g_currentTool, m_bToolIdle and m_bRubberBand. ChangeTool and the right button first
// erase a visible band from the window and then set the tool idle, so the next click starts a new
// rectangle. The grid toggle only clears the band's flag, because it has the whole window
// repainted.
void SchViewCore::EraseRubberBandOnWindow(CSchDoc& document) {
  WindowDcScope scope(window_);
  Dc* dc = scope.get();
  if (!dc) return;
  PrepareFeedbackDc(*dc);
  EraseRubberBand(document, *dc);
}

void SchViewCore::ChangeTool(int32_t tool) {
  RunGuarded(kChangeToolFailure, [&] {
    Trace("Drawing: Change Tool:", std::to_string(tool) + "-0");
    CSchDoc* document = GetDocument();
    if (!m_bToolIdle) {
      // Must come before g_currentTool is assigned: EraseRubberBand redraws the band only while
      // the zoom-window tool is still current.
      if (m_bRubberBand && document) EraseRubberBandOnWindow(*document);
      m_bToolIdle = true;
    }
    // Both tools show the arrow.
    g_currentToolCursor = ViewCursor::Arrow;
    g_currentTool = tool;
    m_bToolIdle = true;
    if (g_pTabDlg) g_pTabDlg->UpdateView(document ? &document->Header() : nullptr, g_currentTool);
    ShowToolPrompt();
    window_.SetFocus();
  });
}

void SchViewCore::OnUpdateZoomWindow(CommandUi& ui) const {
  ui.Enable(true);
  ui.SetRadio(g_currentTool == kToolZoomWindow);
}

void SchViewCore::OnRButtonDown(uint32_t, Point point) {
  RunGuarded(kRButtonDownFailure, [&] {
    if (m_bToolIdle) {
      Trace("Drawing: Float Menu");
      window_.ActivateFrame();
      if (!window_.TrackPopupMenu(IDR_VIEW_FLOAT_MENU, point)) Trace("Drawing: Float Menu->Failed");
    } else {
      // The rectangle is dropped; the tool stays.
      CSchDoc* document = GetDocument();
      if (m_bRubberBand && document) EraseRubberBandOnWindow(*document);
      m_bToolIdle = true;
    }
    ShowToolPrompt();
  });
}

bool SchViewCore::OnSetCursor() {
  RunGuarded(kSetCursorFailure, [&] {
    if (g_config.cursorMode() == kCursorToolAlways) {
      window_.SetCursor(g_currentToolCursor);
    } else {
      // In the other cursor modes only the I-beam gets through; any other tool cursor is shown as
      // the arrow.
      window_.SetCursor(g_currentToolCursor == ViewCursor::IBeam ? ViewCursor::IBeam : ViewCursor::Arrow);
    }
  });
  return false;
}

void SchViewCore::OnViewGrid() {
  m_bRubberBand = false;
  // Flips the lowest bit and drops the rest, so 0 becomes 1 and 1 becomes 0.
  g_config.setGridShown(static_cast<uint8_t>(~g_config.gridShown() & 1));
  window_.InvalidateRect(nullptr, true);
  window_.SetFocus();
  if (g_pTabDlg) {
    CSchDoc* document = GetDocument();
    g_pTabDlg->UpdateView(document ? &document->Header() : nullptr, g_currentTool);
  }
}

}  // namespace kv
