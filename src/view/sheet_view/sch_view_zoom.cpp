// The sheet view's zoom: in and out about the centre, the fit, the zoom to a
// rectangle and redraw, and the scroll bars that carry the origin.

#include <algorithm>

#include "platform/core/trace.h"
#include "view/draw/saturate.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/zoom_scroll_math.h"

namespace kv {

// Changes the zoom and the origin held in m_screen.transform, then carries them to the scroll
// bars, the rulers and the symbol painter before asking for a repaint. The zoom counts document
// units per pixel, so a smaller number shows the sheet larger: at zoom 4 with origin 50, pixel 100
// is document position 450. The scroll bars also feed back, since UpdateScrollOffsets takes the
// origin from their positions when the view next paints, scrolls or handles a click.
void SchViewCore::SetSymbolTransform(const CSchDoc& document) {
  const ScreenTransform& t = m_screen.transform;
  m_symbol.SetViewTransform(t.originX, t.originY, t.zoom, document.Header().unitFactor());
}

void SchViewCore::SetScrollBars() {
  RunGuarded(kSetScrollBarsFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document) return;
    const ScreenTransform& t = m_screen.transform;
    // The ranges go first because a bar clamps its position to the range it has at that moment;
    // the old range could cut off a valid new position.
    window_.SetScrollRange(SB_HORZ, 0, ScrollRangeEnd(document->Frame().width, t.zoom), true);
    window_.SetScrollRange(SB_VERT, 0, ScrollRangeEnd(document->Frame().height, t.zoom), true);
    window_.SetScrollPos(SB_HORZ, ScrollPosition(t.originX, t.zoom), true);
    window_.SetScrollPos(SB_VERT, ScrollPosition(t.originY, t.zoom), true);
    Trace("Draw: Set Scrool Bar");
    UpdateRulerOffsets();
  });
}

// Replaces the origin with what the bars can express, so an origin set directly may shift slightly
// or be clamped here. The rulers are told only when it really moved.
void SchViewCore::UpdateScrollOffsets() {
  ScreenTransform& t = m_screen.transform;
  const int32_t oldX = t.originX;
  const int32_t oldY = t.originY;
  t.originX = OriginOfScrollPosition(window_.GetScrollPos(SB_HORZ), t.zoom);
  t.originY = OriginOfScrollPosition(window_.GetScrollPos(SB_VERT), t.zoom);
  if (t.originX != oldX || t.originY != oldY) UpdateRulerOffsets();
}

void SchViewCore::OnZoomIn() {
  RunGuarded(kZoomInFailure, [&] {
    const ScreenTransform& t = m_screen.transform;
    if (t.zoom <= kMinStepZoom) return;
    ZoomAboutCentre(t.zoom - 1, "Draw: Zoom IN");
  });
}

void SchViewCore::OnZoomOut() {
  RunGuarded(kZoomOutFailure, [&] {
    const ScreenTransform& t = m_screen.transform;
    if (t.zoom >= kMaxStepZoom) return;
    ZoomAboutCentre(t.zoom + 1, "Draw: Zoom OUT");
  });
}

void SchViewCore::ZoomAboutCentre(int32_t newZoom, const char* trace) {
  CSchDoc* document = GetDocument();
  if (!document) return;
  ScreenTransform& t = m_screen.transform;
  const Rect client = window_.GetClientRect();
  // Kept because finding the new origin takes both zooms: the old one to locate the centre, the
  // new one to place it again.
  const int32_t oldZoom = t.zoom;
  t.zoom = newZoom;
  TraceNumber(trace, t.zoom);
  m_nGridPixels = document->Header().gridStep() / t.Divisor();
  // The repaint removes the band.
  m_bRubberBand = false;
  t.originX = OriginAboutCentre(t.originX, SaturateInt32(client.Width()), oldZoom, t.zoom);
  t.originY = OriginAboutCentre(t.originY, SaturateInt32(client.Height()), oldZoom, t.zoom);
  SetScrollBars();
  SetSymbolTransform(*document);
  window_.InvalidateRect(nullptr, true);
}

void SchViewCore::ZoomWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  RunGuarded(kZoomWindowFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document) return;
    const int32_t g = document->Header().gridStep();
    ScreenTransform& t = m_screen.transform;
    // The corners may come in any order, so the smaller one is taken and brought down to the grid:
    // 257 with a step of 50 gives 250. A step of 0 fails here, before the origin or the zoom has
    // changed.
    t.originX = SaturateInt32(int64_t{CheckedDivide(std::min(x1, x2), g)} * g);
    t.originY = SaturateInt32(int64_t{CheckedDivide(std::min(y1, y2), g)} * g);
    const Rect client = window_.GetClientRect();
    // The spans are widened before subtracting so that distant corners cannot overflow, and they
    // are negative when the second corner lies left of or above the first.
    t.zoom = ZoomForSpan(int64_t{x2} - x1, int64_t{y2} - y1, SaturateInt32(client.Width()),
                         SaturateInt32(client.Height()));
    TraceNumber("Draw: Zoom Window", t.zoom);
    m_nGridPixels = g / t.zoom;
    m_bRubberBand = false;
    SetSymbolTransform(*document);
    SetScrollBars();
    window_.InvalidateRect(nullptr, true);
  });
  // Cleared after a failure too, so that the view takes clicks again.
  m_bZoomPending = 0;
}

// Returns the fitting zoom without storing it in the transform, though m_nGridPixels is already
// set for it. The result stays 1 for a minimised window, a missing document or a failure before
// the fit.
int32_t SchViewCore::CalcZoomToFit(int resetOrigin) {
  int32_t zoom = 1;
  RunGuarded(kZoomCalcFailure, [&] {
    if (window_.IsIconic()) return;
    CSchDoc* document = GetDocument();
    if (!document) return;
    if (resetOrigin) {
      m_screen.transform.originX = 0;
      m_screen.transform.originY = 0;
      // Still uses the ranges of the old zoom; OnZoomAuto sets the bars again once the new one is
      // stored.
      SetScrollBars();
    }
    const Rect client = window_.GetClientRect();
    zoom = FitZoom(document->Frame().width, document->Frame().height, SaturateInt32(client.Width()),
                   SaturateInt32(client.Height()));
    m_nGridPixels = document->Header().gridStep() / zoom;
  });
  return zoom;
}

void SchViewCore::OnZoomAuto() {
  RunGuarded(kZoomAutoFailure, [&] {
    m_screen.transform.zoom = CalcZoomToFit(1);
    TraceNumber("Draw: Zoom AUTO", m_screen.transform.zoom);
    // The band needs no erasing, as the full repaint below covers it.
    m_bRubberBand = false;
    CSchDoc* document = GetDocument();
    if (!document) return;
    SetSymbolTransform(*document);
    // The ranges of the zoom just chosen; the rulers follow.
    SetScrollBars();
    window_.InvalidateRect(nullptr, true);
  });
}

void SchViewCore::OnRedraw() {
  RunGuarded(kRedrawFailure, [&] {
    m_bRubberBand = false;
    CSchDoc* document = GetDocument();
    if (!document) return;
    SetSymbolTransform(*document);
    window_.InvalidateRect(nullptr, true);
  });
}

void SchViewCore::ShowAt(int32_t zoom, int32_t originX, int32_t originY) {
  CSchDoc* document = GetDocument();
  if (!document) return;
  ScreenTransform& t = m_screen.transform;
  // Raised to at least 1 because the grid step is divided by it below.
  t.zoom = std::max(zoom, 1);
  t.originX = originX;
  t.originY = originY;
  m_nGridPixels = document->Header().gridStep() / t.zoom;
  SetScrollBars();
  SetSymbolTransform(*document);
  window_.InvalidateRect(nullptr, true);
}

}  // namespace kv
