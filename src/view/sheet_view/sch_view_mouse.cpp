// The sheet view's mouse: the corners of the tool rectangle, the rubber
// band of the zoom-window tool, snapping to the grid, the crosshair and the
// position shown in the tab bar.

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/saturate.h"
#include "view/paint/screen_canvas.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_tools.h"
#include "view/sheet_view/window_dc_scope.h"

namespace kv {

namespace {

int32_t SnapToStep(int32_t value, int32_t step) {
  return SaturateInt32(int64_t{CheckedDivide(int64_t{step / 2} + value, step)} * step);
}

}  // namespace

void SchViewCore::SnapToGrid(int32_t& x, int32_t& y) {
  if (g_config.snapToGrid() == 0) return;
  try {
    CSchDoc* document = GetDocument();
    if (!document) return;
    const int32_t g = document->Header().gridStep();
    const int32_t snappedX = SnapToStep(x, g);
    const int32_t snappedY = SnapToStep(y, g);
    x = snappedX;
    y = snappedY;
  } catch (...) {
    // A grid step of 0: the point stays where it is, without a word.
  }
}

Point SchViewCore::SnappedDocumentPoint(Point client) {
  // The raw zoom, not the divisor: a zoom of 0 puts every pixel on the origin.
  const ScreenTransform& t = m_screen.transform;
  int32_t x = SaturateInt32(int64_t{client.x} * t.zoom + t.originX);
  int32_t y = SaturateInt32(int64_t{client.y} * t.zoom + t.originY);
  SnapToGrid(x, y);
  return {x, y};
}

void SchViewCore::PrepareFeedbackDc(Dc& dc) {
  dc.SetBkMode(kBkTransparent);
  dc.SelectStockObject(kStockBlackPen);
  m_screen.crPen = g_colorSlots[kColorSelect];
  m_screen.crFill = g_colorSlots[kColorSelect];
}

void SchViewCore::OnLButtonDown(uint32_t flags, Point point) {
  RunGuarded(kLButtonDownFailure, [&] {
    m_bButtonDown = 1;
    window_.SetCapture();
    if (!m_bZoomPending) HandleClick(flags, point);
    ShowToolPrompt();
  });
}

void SchViewCore::HandleClick(uint32_t, Point point) {
  RunGuarded(kHandleClickFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document) return;
    UpdateScrollOffsets();
    const Point p = SnappedDocumentPoint(point);
    auto& rect = document->m_rcTool;
    if (m_bToolIdle) {
      rect[0] = p.x;
      rect[1] = p.y;
    }
    WindowDcScope scope(window_);
    Dc* dc = scope.get();
    if (!dc) return;
    PrepareFeedbackDc(*dc);
    if (g_currentTool == kToolZoomWindow) {
      if (!m_bToolIdle) {
        if (g_pTabDlg) g_pTabDlg->ShowCursorDelta(p.x, p.y, 0);
        if (m_bRubberBand) EraseRubberBand(*document, *dc);
        m_bZoomPending = 1;
        ZoomWindow(rect[0], rect[1], p.x, p.y);
        rect = {p.x, p.y, p.x, p.y};
        m_bToolIdle = true;
      } else {
        m_bToolIdle = false;
        m_bRubberBand = false;
      }
    }
    rect[2] = p.x;
    rect[3] = p.y;
  });
}

void SchViewCore::OnLButtonUp(uint32_t, Point) {
  RunGuarded(kLButtonUpFailure, [&] {
    if (!m_bZoomPending && m_bButtonDown) {
      WindowDcScope scope(window_);
      if (scope.get()) {
        m_screen.crPen = g_colorSlots[kColorSelect];
        m_screen.crFill = g_colorSlots[kColorSelect];
      }
    }
    // Released even while a zoom is pending, so that the mouse never stays
    // captured by a view whose zoom failed.
    m_bButtonDown = 0;
    window_.ReleaseCapture();
  });
}

void SchViewCore::OnLButtonDblClk(uint32_t, Point) { ChangeTool(kToolSelect); }

void SchViewCore::OnMouseMove(uint32_t, Point point) {
  RunGuarded(kMouseMoveFailure, [&] {
    WindowDcScope scope(window_);
    Dc* dc = scope.get();
    if (!dc) return;
    dc->SetBkMode(kBkTransparent);
    dc->SelectStockObject(kStockBlackPen);
    // Qt folds queued moves into one, so no newer move can be waiting here.
    if (m_bZoomPending) return;
    CSchDoc* document = GetDocument();
    if (!document) return;
    const Point p = SnappedDocumentPoint(point);
    const Point d = m_screen.transform.ToDevice(p.x, p.y);
    const bool crosshair = g_config.cursorMode() == kCursorCrosshair;
    if (crosshair) DrawCrosshair(*dc, 0, 0, true);
    bool banded = false;
    auto& rect = document->m_rcTool;
    if (m_bButtonDown || !m_bToolIdle) {
      m_screen.crPen = g_colorSlots[kColorSelect];
      m_screen.crFill = g_colorSlots[kColorSelect];
      if (g_currentTool == kToolZoomWindow && !m_bToolIdle) {
        const int32_t oldRop = dc->SetROP2(kRop2Not);
        ScreenCanvas canvas(*dc, m_screen);
        if (m_bRubberBand) canvas.DrawRect(rect[0], rect[1], rect[2], rect[3], kRectOutline46, 0);
        canvas.DrawRect(rect[0], rect[1], p.x, p.y, kRectOutline46, 0);
        m_bRubberBand = true;
        banded = true;
        dc->SetROP2(oldRop);
      }
      rect[2] = p.x;
      rect[3] = p.y;
    }
    if (g_pTabDlg) {
      if (banded) {
        g_pTabDlg->ShowCursorDelta(p.x, p.y, 0);
      } else {
        g_pTabDlg->ShowCursorPos(p.x, p.y);
      }
    }
    if (crosshair) DrawCrosshair(*dc, d.x, d.y, false);
  });
}

}  // namespace kv
