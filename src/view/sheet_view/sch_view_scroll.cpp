// The sheet view's scrolling by line, page and thumb, and the rulers that
// follow the origin and the zoom.

#include <array>

#include "data/config/config_block.h"
#include "data/limits.h"
#include "data/sheet/reference_frame.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/trace.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/saturate.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/ruler_host.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/zoom_scroll_math.h"

namespace kv {

namespace {

// The clip of a horizontal scroll keeps the outermost pixels; the update
// around what it uncovers is taken this much wider.
constexpr int32_t kScrollClipInset = 1;
constexpr int32_t kScrollUpdateMargin = 2;

Rect Inflated(const Rect& r, int32_t by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

void SchViewCore::InvalidateEdges(const Rect& client) {
  const int32_t in = kScrollClipInset;
  const Rect edges[] = {{client.left, client.top, client.right, client.top + in},
                        {client.left, client.bottom - in, client.right, client.bottom},
                        {client.left, client.top, client.left + in, client.bottom},
                        {client.right - in, client.top, client.right, client.bottom}};
  for (const Rect& edge : edges) window_.InvalidateRect(&edge, true);
}

void SchViewCore::OnHScroll(uint32_t code, int32_t thumb) {
  RunGuarded(kScrollFailure, [&] { Scroll(SB_HORZ, code, thumb); });
}

void SchViewCore::OnVScroll(uint32_t code, int32_t thumb) {
  RunGuarded(kScrollFailure, [&] { Scroll(SB_VERT, code, thumb); });
}

void SchViewCore::Scroll(int32_t bar, uint32_t code, int32_t thumb) {
  const bool horizontal = bar == SB_HORZ;
  Trace(horizontal ? "Draw: Horizontal Scroll" : "Draw: Vertical Scroll");
  ScreenTransform& t = m_screen.transform;
  const int32_t thumbOrigin = SaturateInt32(int64_t{thumb} * t.zoom * kScrollUnitDocumentUnits);
  CSchDoc* document = GetDocument();
  if (!document) return;
  const int32_t current = window_.GetScrollPos(bar);
  const Rect client = window_.GetClientRect();
  if (t.zoom == 0) t.zoom = 1;
  const int32_t z = t.zoom;
  const int32_t clientSide = SaturateInt32(horizontal ? client.Width() : client.Height());
  const int32_t drawable = horizontal ? document->Frame().width : document->Frame().height;
  const int32_t line = LineStep(z);
  const int32_t page = PageStep(clientSide, z);
  const int32_t limit = ForwardLimit(drawable, clientSide, z);
  int32_t pos = OriginOfScrollPosition(current, z);
  switch (code) {
    case SB_LINEUP: pos = StepBack(pos, line); break;
    case SB_LINEDOWN: pos = StepForward(pos, line, limit); break;
    case SB_PAGEUP: pos = StepBack(pos, page); break;
    case SB_PAGEDOWN: pos = StepForward(pos, page, limit); break;
    // The bar's clamp and the origin read back from it bound the thumb.
    case SB_THUMBPOSITION: pos = thumbOrigin; break;
    default: return;  // tracking, the ends and the end of scrolling move nothing
  }
  if (m_bRubberBand) {
    // The view prepares no window Dc of its own for the screen.
    if (Dc* dc = window_.GetDC()) {
      dc->SetBkMode(kBkTransparent);
      EraseRubberBand(*document, *dc);
      window_.ReleaseDC(dc);
    }
    m_bRubberBand = false;
  }
  int32_t& origin = horizontal ? t.originX : t.originY;
  const int32_t old = origin;
  origin = pos;
  SetScrollBars();
  UpdateScrollOffsets();
  const int32_t moved = SaturateInt32((int64_t{old} - origin) / z);
  SetSymbolTransform(*document);
  if (horizontal) {
    const Rect clip = Inflated(client, -kScrollClipInset);
    window_.ScrollWindow(moved, 0, nullptr, &clip);
    Rect update;
    if (window_.GetUpdateRect(&update)) {
      const Rect wider = Inflated(update, kScrollUpdateMargin);
      window_.InvalidateRect(&wider, true);
    }
    // The clip left the outermost pixels where they were: painted anew, so
    // that no row of the old picture stays at the top and bottom edges.
    if (moved != 0) InvalidateEdges(client);
    window_.UpdateWindow();
  } else {
    window_.ScrollWindow(0, moved, nullptr, nullptr);
  }
  if (g_config.cursorMode() == kCursorCrosshair) window_.InvalidateRect(nullptr, true);
}

void SchViewCore::SendRulerLabels() {
  const RulerHost* rulers = window_.ParentRulers();
  if (!rulers) return;
  CSchDoc* document = GetDocument();
  if (!document) return;
  const SheetHeader& header = document->Header();
  const ReferenceFrame& frame = document->Frame();
  std::array<std::array<char, kRulerLabelChars>, kMaxRulerDivisions> slots{};
  std::array<const char*, kMaxRulerDivisions> labels{};
  // Columns to the top ruler, then rows to the left one, through the same slots.
  auto send = [&](int isRow, int32_t stored, RulerHandle ruler, int32_t orientation,
                  const std::array<int32_t, kFrameTableEntries>& positions) {
    const size_t count = std::min<size_t>(static_cast<size_t>(FrameCount(stored)), kMaxRulerDivisions);
    for (size_t i = 0; i < count; ++i) {
      GetRowColLabel(header, isRow, static_cast<int>(i), slots[i], 1);
      labels[i] = slots[i].data();
    }
    if (!g_pTabDlg) return;
    g_pTabDlg->SetRulerDivisions(ruler, orientation, header, std::span(labels.data(), count),
                                 std::span(positions.data(), count));
    const ScreenTransform& t = m_screen.transform;
    g_pTabDlg->SetRulerView(ruler, t.originX, t.originY, t.zoom);
  };
  send(0, header.columns(), rulers->HorizontalRuler(), kRulerHorizontal, frame.columns);
  send(1, header.rows(), rulers->VerticalRuler(), kRulerVertical, frame.rows);
}

void SchViewCore::UpdateRulerOffsets() {
  const RulerHost* rulers = window_.ParentRulers();
  if (!rulers || !g_pTabDlg) return;
  const ScreenTransform& t = m_screen.transform;
  g_pTabDlg->SetRulerView(rulers->HorizontalRuler(), t.originX, t.originY, t.zoom);
  g_pTabDlg->SetRulerView(rulers->VerticalRuler(), t.originX, t.originY, t.zoom);
}

}  // namespace kv
