// The sheet view's paint: background, grid, origin axes, reference frame,
// border and the elements, in that order.

#include <cstdlib>
#include <string>

#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/sheet/reference_frame.h"
#include "platform/core/trace.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/saturate.h"
#include "view/draw/scoped_selection.h"
#include "view/paint/frame_layout.h"
#include "view/paint/screen_canvas.h"
#include "view/paint/screen_painter.h"
#include "view/paint/screen_text.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_tools.h"
#include "view/sheet_view/window_dc_scope.h"
#include "view/sheet_view/zoom_scroll_math.h"

namespace kv {

// Paints in two passes, an erase that fills the clip box and a draw that lays the sheet over it,
// and keeps the mouse feedback in step with both. The crosshair and the rubber band are drawn by
// inverting pixels, so they are removed by drawing them again at their stored position;
// m_bCrosshairShown and m_bRubberBand tell whether there is something to remove. Messages raised
// while painting gather in paintMessages_. AfterPaint hands them, with any zero-length offset the
// elements reported, to work that runs once the paint is over.
bool SchViewCore::OnEraseBkgnd(Dc& dc) {
  DeferMessagesScope held(paintMessages_);
  RunGuarded(kEraseBkgndFailure, [&] {
    // This comes before the fill: inverting afterwards would draw a cross on the fresh background
    // instead of removing one.
    if (g_config.cursorMode() == kCursorCrosshair) RemoveCrosshair();
    Trace("Clear Window");
    ScopedSelection brush(dc, dc.CreateSolidBrush(g_colorSlots[kColorBackground]));
    Rect box;
    const int32_t kind = dc.GetClipBox(box);
    if (kind != kNullRegion && kind != kRegionError && !box.IsEmpty()) {
      dc.PatBlt(box.left, box.top, SaturateInt32(box.Width()), SaturateInt32(box.Height()), kPatCopy);
    }
  });
  Trace("End Clear Window");
  AfterPaint(std::nullopt);
  return true;
}

void SchViewCore::OnDraw(Dc& dc) {
  std::optional<size_t> zeroLengthOffset;
  {
    DeferMessagesScope held(paintMessages_);
    RunGuarded(kDrawFailure, [&] {
      CSchDoc* document = GetDocument();
      if (!document) return;
      ScreenTransform& t = m_screen.transform;
      // The 1 is stored, not just used here, because UpdateScrollOffsets and other handlers read
      // t.zoom itself rather than Divisor().
      if (t.zoom == 0) t.zoom = 1;
      Trace("Draw->Begin");
      dc.SetBkMode(kBkTransparent);
      // Has no effect if the erase already removed the cross and cleared m_bCrosshairShown; it
      // counts when a draw comes without an erase.
      if (g_config.cursorMode() == kCursorCrosshair) RemoveCrosshair();
      const int32_t oldRop = dc.SetROP2(kRop2CopyPen);
      if (!dc.IsPrinting()) {
        Trace("Draw->Offset");
        // The origin is read back from the scroll bars before any drawing, since the grid, the
        // frame and the elements are all placed by it.
        UpdateScrollOffsets();
        // Whole pixels only: a step of 100 at zoom 3 gives 33.
        m_nGridPixels = document->Header().gridStep() / t.Divisor();
        if (g_config.gridShown() != 0) {
          Trace("Draw->Grid");
          DrawGrid(*document, dc);
        }
        Trace("Draw->Origin");
        DrawOrigin(dc);
      }
      Trace("Draw->PrintRef");
      DrawCRRef(dc);
      DrawBorder(*document, dc);
      Trace("Draw->Objects");
      // The offset leaves the guarded block through the outer variable; it stays empty if the
      // block ends early, and AfterPaint then has only messages to handle.
      zeroLengthOffset = elementPaint_.Paint(*document, dc, m_screen, m_symbol, oleItems_, window_).zeroLengthOffset;
      dc.SetROP2(oldRop);
      Trace("Draw->End");
    });
  }
  AfterPaint(zeroLengthOffset);
}

// Puts off whatever needs the user, because a dialog opened in the middle of a paint can set off
// another paint.
void SchViewCore::AfterPaint(std::optional<size_t> zeroLengthOffset) {
  if (paintMessages_.pending().empty() && !zeroLengthOffset) return;
  // The collected messages leave the view before the work is queued, so a paint that runs first
  // starts with an empty set and no message is shown twice.
  PaintMessages held = std::move(paintMessages_);
  paintMessages_ = PaintMessages();
  window_.RunAfterPaint([this, held = std::move(held), zeroLengthOffset]() mutable {
    held.ShowPending();
    if (!zeroLengthOffset) return;
    const std::optional<size_t> cut = AskToCutDisplayList({.zeroLengthOffset = zeroLengthOffset, .brokenOffset = std::nullopt});
    // The document may have changed since the paint, so it is fetched again and the cut may only
    // shorten the list: a cut at 120 with 200 used leaves 120, but with 100 used it changes
    // nothing.
    CSchDoc* document = cut ? GetDocument() : nullptr;
    if (document && *cut < document->Elements().used()) {
      document->Elements().setUsed(static_cast<uint32_t>(*cut));
    }
  });
}

void SchViewCore::DrawGrid(CSchDoc& document, Dc& dc) {
  const int64_t g = document.Header().gridStep();
  const Rect client = window_.GetClientRect();
  const int64_t z = m_screen.transform.Divisor();
  // Both loops below step and divide by g, so past this test it has to be positive.
  if (!GridDotsApart(static_cast<int32_t>(g), static_cast<int32_t>(z))) return;
  const int64_t ox = m_screen.transform.originX;
  const int64_t oy = m_screen.transform.originY;
  const int64_t endX = int64_t{client.right} * z + ox;
  const int64_t endY = int64_t{client.bottom} * z + oy;
  const ColorRef color = g_colorSlots[kColorGrid];
  // Each dot on the grid multiple nearest to the loop value.
  for (int64_t x = ox; x < endX; x += g) {
    // With g 10, z 2 and ox 8, the loop values 8, 18 and 28 go to the multiples 10, 20 and 30,
    // which land on pixels 1, 6 and 11. Without the rounding the dots would move with the origin
    // instead of staying on the sheet's grid.
    const int32_t dx = SaturateInt32(((g / 2 + x) / g * g - ox) / z);
    for (int64_t y = oy; y < endY; y += g) {
      dc.SetPixelV(dx, SaturateInt32(((g / 2 + y) / g * g - oy) / z), color);
    }
  }
}

void SchViewCore::DrawOrigin(Dc& dc) {
  RunGuarded(kDrawOriginFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document) return;
    const int32_t ox = document->Header().originX();
    const int32_t oy = document->Header().originY();
    // Both have to be 0 to skip the axes; if only one is, both lines are drawn, one of them along
    // the sheet's edge.
    if (ox == 0 && oy == 0) return;
    // In the pen colour set last: the previous paint's frame or element.
    ScreenCanvas canvas(dc, m_screen);
    canvas.DrawLine(ox, 0, ox, document->Frame().height, 0);
    canvas.DrawLine(0, oy, document->Frame().width, oy, 0);
  });
}

void SchViewCore::DrawCRRef(Dc& dc) {
  RunGuarded(kDrawCRRefFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document) return;
    SheetHeader& header = document->Header();
    const uint8_t sides = header.frameSides() & kFrameAllSides;
    // With no side chosen the inner rectangle is left out too, and crPen keeps its earlier colour.
    if (sides == 0) return;
    LogFont font = header.labelFont();
    // Works out at 33 times the font height without its sign, as lfHeight may be negative: -12
    // gives -396 and so 396. The product is taken in 64 bits before the division.
    const int32_t labelHeight = SaturateInt32(std::llabs(int64_t{font.lfHeight} * 99 / 3));
    font.lfEscapement = 0;
    font.lfOrientation = 0;
    // Painting writes to the document here: the header's own label font loses its rotation, not
    // just the local copy.
    header.setLabelFont(font);
    m_screen.crPen = g_colorSlots[kColorBorder];
    const ReferenceFrame& frame = document->Frame();
    ScreenCanvas(dc, m_screen)
        .DrawRect(kFrameBand, kFrameBand, SaturateInt32(int64_t{frame.width} - kFrameBand),
                  SaturateInt32(int64_t{frame.height} - kFrameBand), kRectOutline, 0);
    for (const uint8_t side : {kFrameTop, kFrameBottom, kFrameLeft, kFrameRight}) {
      if (sides & side) DrawFrameSide(*document, dc, side, labelHeight, font);
    }
    // What the drawing left in the font stays with the header.
    header.setLabelFont(font);
  });
}

void SchViewCore::DrawFrameSide(CSchDoc& document, Dc& dc, uint8_t side, int32_t a, LogFont& font) {
  ScreenCanvas canvas(dc, m_screen);
  char label[kRowColLabelBytes];
  WalkFrameSide(
      document.Header(), document.Frame(), side, a, label,
      [&](int32_t x, int32_t y, std::string_view text) {
        DrawText(dc, m_screen, x, y, text, font, kFrameLabelAlignment);
      },
      [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { canvas.DrawLine(x1, y1, x2, y2, 0); });
}

void SchViewCore::DrawBorder(const CSchDoc& document, Dc& dc) {
  // The plain GDI rectangle, not a clipped primitive.
  ScopedSelection pen(dc, dc.CreatePen(kPenSolid, 1, g_colorSlots[kColorBorder]));
  // GDI's Rectangle fills its inside with the selected brush, which would cover the grid and axes
  // already drawn.
  dc.SelectStockObject(kStockNullBrush);
  const ScreenTransform& t = m_screen.transform;
  dc.Rectangle(t.ToDeviceX(0), t.ToDeviceY(0), t.ToDeviceX(document.Frame().width),
               t.ToDeviceY(document.Frame().height));
}

void SchViewCore::RemoveCrosshair() {
  if (!m_bCrosshairShown) return;
  // Uses a Dc of the window, not the one being painted. The position passed on is ignored when
  // only erasing; DrawCrosshair goes by m_ptCrosshair.
  WindowDcScope scope(window_);
  if (scope.get()) DrawCrosshair(*scope.get(), m_ptCrosshair.x, m_ptCrosshair.y, true);
}

void SchViewCore::DrawCrosshair(Dc& dc, int32_t x, int32_t y, bool eraseOnly) {
  RunGuarded(kDrawCrosshairFailure, [&] {
    ScopedSelection pen(dc, dc.CreatePen(kPenSolid, 1, g_colorSlots[kColorSelect]));
    // Inverting makes a second pass over the same pixels restore them, whatever lies beneath. The
    // pen's colour plays no part in this mode.
    const int32_t oldRop = dc.SetROP2(kRop2Not);
    auto cross = [&dc](Point p) {
      dc.MoveTo(0, p.y);
      dc.LineTo(kCrosshairLength, p.y);
      dc.MoveTo(p.x, 0);
      dc.LineTo(p.x, kCrosshairLength);
    };
    // The old cross goes before m_ptCrosshair is overwritten, as that is the only record of where
    // it was drawn.
    if (m_bCrosshairShown) {
      cross(m_ptCrosshair);
      m_bCrosshairShown = false;
    }
    if (!eraseOnly) {
      m_ptCrosshair = {x, y};
      cross(m_ptCrosshair);
      m_bCrosshairShown = true;
    }
    dc.SetROP2(oldRop);
    window_.UpdateWindow();
  });
}

// Inverts the rectangle held in m_rcTool once more, so it has to run before that rectangle, the
// origin or the zoom changes. Callers check m_bRubberBand first, because with no band on screen
// this would draw one.
void SchViewCore::EraseRubberBand(CSchDoc& document, Dc& dc) {
  RunGuarded(kEraseRubberBandFailure, [&] {
    if (g_config.cursorMode() == kCursorCrosshair) DrawCrosshair(dc, 0, 0, true);
    if (g_currentTool == kToolZoomWindow) {
      const int32_t oldRop = dc.SetROP2(kRop2Not);
      const auto& r = document.m_rcTool;
      ScreenCanvas(dc, m_screen).DrawRect(r[0], r[1], r[2], r[3], kRectOutline46, 0);
      dc.SetROP2(oldRop);
    }
  });
  // Outside the guarded block, so the flag is cleared even if the erasing failed.
  m_bRubberBand = false;
}

}  // namespace kv
