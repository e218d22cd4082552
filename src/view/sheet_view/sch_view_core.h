#pragma once
// Everything the sheet view (CSchView) does, on the window it is given: its
// state (zoom, origin, grid spacing, tool state), the guarded document
// accessor, the paint in its fixed order (background in the erase, grid,
// origin axes, reference frame, border, then every element), zoom in and
// out, the fit, the zoom to a rectangle, redraw, the two scroll bars that
// carry the origin, the rulers that follow, and what the view tells the tab
// bar when it gets the focus. The Qt window (view/window/sch_view.h) and the
// off-screen view of the render tool drive the same code.
//
// Each handler runs inside a catch-all guard with its fixed text
// (handler_guard.h). Messages raised while the view paints are held and
// shown once the paint is over, and so is the question about a broken
// element list.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/sheet/sheet_document.h"
#include "platform/core/command_target.h"
#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"
#include "view/paint/frame_layout.h"
#include "view/print/sheet_printer.h"
#include "view/sheet_view/indexed_paint.h"
#include "view/sheet_view/paint_messages.h"
#include "view/sheet_view/view_tools.h"
#include "view/sheet_view/view_window.h"
#include "view/symbols/symbol.h"

namespace kv {

class OleItemHost;

// ---- Fixed texts of the guards.
inline constexpr const char* kEraseBkgndFailure = "Warning #d-0023";
inline constexpr const char* kDrawFailure = "Warning #d-0001";
inline constexpr const char* kInitialUpdateFailure = "Warning #D-S002";
inline constexpr const char* kUpdateFailure = "Warning #U-0001";
inline constexpr const char* kIsSelectedFailure = "Warning #OLE-0001";
inline constexpr const char* kSetFocusFailure = "Warning #SF-0001";
inline constexpr const char* kSizeFailure = "Warning #SetSize-0001";
inline constexpr const char* kDrawOriginFailure = "Warning #DrawOrigin-0001";
inline constexpr const char* kDrawCRRefFailure = "Warning #DrawCRRef-0001";
inline constexpr const char* kSetScrollBarsFailure = "Warning #SetScrollPos-0001";
inline constexpr const char* kZoomWindowFailure = "Warning #ZoomWin-0001";
inline constexpr const char* kZoomInFailure = "Warning #ZoomIn-0001";
inline constexpr const char* kZoomCalcFailure = "Warning #ZoomCalcF-0001";
inline constexpr const char* kZoomOutFailure = "Warning #ZoomOut-0001";
inline constexpr const char* kRedrawFailure = "Warning #Redraw-0021";
inline constexpr const char* kZoomAutoFailure = "Warning #ZoomAuto-0001";
inline constexpr const char* kScrollFailure = "Warning #GetVScroll-0001";
inline constexpr const char* kEraseRubberBandFailure = "Warning #D-0044";
inline constexpr const char* kDrawCrosshairFailure = "Warning #CR-0001";
inline constexpr const char* kHandleClickFailure = "Warning #SL-0001";
inline constexpr const char* kLButtonDownFailure = "Warning #SL-0002";
inline constexpr const char* kLButtonUpFailure = "Warning #SL-0003";
inline constexpr const char* kMouseMoveFailure = "Warning #MM-0001";
inline constexpr const char* kRButtonDownFailure = "Warning #SL-R004";
inline constexpr const char* kChangeToolFailure = "Warning #CT-0001";
inline constexpr const char* kSetCursorFailure = "Warning #CR-0009";
inline constexpr const char* kInvalidDocumentQuestion = "FATAL ERROR - Invalid Schematic Internal Pointer - Retry?";

// Prompts of the tools (string resources of the language module).
constexpr uint32_t kPromptReady = 9000;
constexpr uint32_t kPromptSelect = 9001;
constexpr uint32_t kPromptZoomWindowIdle = 9004;
constexpr uint32_t kPromptZoomWindowSecondCorner = 9005;

// The crosshair lines run this many pixels, whatever the window's size.
constexpr int32_t kCrosshairLength = 1600;
// Ruler labels: slots of 20 characters, at most 100 of them.
constexpr size_t kRulerLabelChars = 20;

class SchViewCore {
 public:
  // Traces "Create Sheet Window"; the state of a new window.
  explicit SchViewCore(ViewWindow& window);
  // Traces "Destroy Sheet Window".
  ~SchViewCore();
  SchViewCore(const SchViewCore&) = delete;
  SchViewCore& operator=(const SchViewCore&) = delete;

  // ---- Lifecycle.

  // The state of a new window: zoom 10, origin (0, 0), grid pixels 10, the
  // tool idle, no rubber band, no button down, no zoom pending.
  void ResetState();
  // After the framework's own initial update: no selected item, the fit,
  // the ruler labels.
  void OnInitialUpdate();
  // Once the document is ready: hint 0 invalidates the whole client area.
  void OnUpdate(int32_t hint);
  // True only for no item: the view never selects an OLE item.
  bool IsSelected(const void* item) const;
  // Tells the tab bar (sheet format, the document's tab, configuration and
  // tool), makes the sheet the project's current entry, shows the prompt.
  void OnSetFocus();
  void OnSize();

  // The view's document; null when the window shows none or something
  // else. Asks kInvalidDocumentQuestion while that is so: Yes asks again
  // after reading once more, No returns what a last read gives.
  CSchDoc* GetDocument();

  // ---- Paint.

  // Fills the clip box with the Background colour; always true.
  bool OnEraseBkgnd(Dc& dc);
  // The sheet: grid (when shown), origin axes and the scroll origin on the
  // screen only; reference frame, border and elements on every device.
  void OnDraw(Dc& dc);
  void DrawGrid(CSchDoc& document, Dc& dc);
  void DrawOrigin(Dc& dc);
  void DrawCRRef(Dc& dc);

  // ---- Zoom and scroll.

  void OnZoomIn();
  void OnZoomOut();
  // Origin (0, 0), the zoom that fits the drawable area, scroll ranges for it.
  void OnZoomAuto();
  void OnRedraw();
  // The origin at the rectangle's top-left corner rounded to the grid, the
  // zoom that shows its larger side; corners in either order.
  void ZoomWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The fitting zoom (1 while the window is minimised); with resetOrigin the
  // origin becomes (0, 0) first.
  int32_t CalcZoomToFit(int resetOrigin);
  void SetScrollBars();
  // The origin from the scroll positions.
  void UpdateScrollOffsets();
  // code: SB_*; thumb: the position of SB_THUMBPOSITION.
  void OnHScroll(uint32_t code, int32_t thumb);
  void OnVScroll(uint32_t code, int32_t thumb);
  void SendRulerLabels();
  void UpdateRulerOffsets();

  // Sets zoom and origin as given (the origin then follows the scroll bars
  // at the next paint) and repaints: the render tool's chosen view.
  void ShowAt(int32_t zoom, int32_t originX, int32_t originY);

  // ---- Printing.

  // The page of the view's document on a printer or preview Dc whose
  // printable area is `drawRect` (printer units); nothing without a document.
  void OnPrint(Dc& dc, const Rect& drawRect);
  // The page's mapping and colours (m_dPrintScale, m_crPen, ...).
  SheetPrinter& Printer() { return m_printer; }

  // ---- Mouse, keys and tools. Points are client pixels; flags MK_*.

  // Captures the mouse; unless a zoom is pending the click takes a corner
  // (HandleClick); then the prompt.
  void OnLButtonDown(uint32_t flags, Point point);
  void OnLButtonUp(uint32_t flags, Point point);
  // Back to the select tool; the first click of the pair acted as a press.
  void OnLButtonDblClk(uint32_t flags, Point point);
  // The rubber band follows the mouse while the first corner is taken; the
  // tab bar shows the position (or its offset while a band is drawn); in
  // crosshair mode the cross follows.
  void OnMouseMove(uint32_t flags, Point point);
  // Idle: the floating menu; with the first corner taken: cancels it.
  void OnRButtonDown(uint32_t flags, Point point);
  // Keys do nothing in the view.
  void OnKeyDown(uint32_t, uint32_t, uint32_t) {}
  // The cursor for the cursor mode; always false.
  bool OnSetCursor();
  void OnSelectObject() { ChangeTool(kToolSelect); }
  void OnZoomWindow() { ChangeTool(kToolZoomWindow); }
  void OnUpdateZoomWindow(CommandUi& ui) const;
  // Shows or hides the grid of every sheet view (a global setting).
  void OnViewGrid();
  void ChangeTool(int32_t tool);
  // The first corner, or the second one and the zoom to the rectangle.
  void HandleClick(uint32_t flags, Point point);
  // To the nearest grid multiple (halves up) when snapping is on; a grid
  // step of 0 leaves the point as it is.
  void SnapToGrid(int32_t& x, int32_t& y);
  // The document point under a client pixel, snapped.
  Point SnappedDocumentPoint(Point client);

  // ---- Tool feedback.

  void ShowToolPrompt();
  // Removes the rubber band of the zoom-window tool (drawn inverted).
  void EraseRubberBand(CSchDoc& document, Dc& dc);
  // Removes the crosshair where it was drawn; unless eraseOnly draws it
  // anew at (x, y). Inverted lines, then the window is updated.
  void DrawCrosshair(Dc& dc, int32_t x, int32_t y, bool eraseOnly);

  // ---- State.

  int32_t Zoom() const { return m_screen.transform.zoom; }
  int32_t OriginX() const { return m_screen.transform.originX; }
  int32_t OriginY() const { return m_screen.transform.originY; }
  int32_t GridPixels() const { return m_nGridPixels; }
  ScreenState& Screen() { return m_screen; }
  CSymbol& Symbol() { return m_symbol; }
  // How the elements are painted: the paint index, bands.
  IndexedPaint& ElementPaint() { return elementPaint_; }
  // The OLE items of the sheet as the view draws them; none: OLE objects
  // draw nothing.
  void SetOleItemHost(OleItemHost* items) {
    oleItems_ = items;
    m_printer.SetOleItemHost(items);
  }

  // Tool state (the mouse handling sets it).
  bool m_bToolIdle = true;
  bool m_bRubberBand = false;
  int32_t m_bButtonDown = 0;
  int32_t m_bZoomPending = 0;
  Point m_ptCrosshair{};
  bool m_bCrosshairShown = false;
  const void* m_pSelectedItem = nullptr;

 private:
  void Scroll(int32_t bar, uint32_t code, int32_t thumb);
  // The one-pixel frame of the client area that a clipped scroll leaves.
  void InvalidateEdges(const Rect& client);
  // Zoom in and out keep the client centre where it is; the origin is held
  // at 0 or above, and the scroll range bounds it at the next paint.
  void ZoomAboutCentre(int32_t newZoom, const char* trace);
  // The crosshair removed through a window Dc, which reaches every pixel it
  // covers (a paint's Dc is clipped to the update region).
  void RemoveCrosshair();
  void DrawBorder(const CSchDoc& document, Dc& dc);
  void DrawFrameSide(CSchDoc& document, Dc& dc, uint8_t side, int32_t labelHeight, LogFont& font);
  // Once the paint is over: the held messages, then the question about a
  // record of length 0.
  void AfterPaint(std::optional<size_t> zeroLengthOffset);
  void SetSymbolTransform(const CSchDoc& document);
  // The band of the first corner removed through a window Dc, prepared as
  // the mouse handlers prepare theirs.
  void EraseRubberBandOnWindow(CSchDoc& document);
  // Transparent mode, the stock black pen; the Select colour for the shapes.
  void PrepareFeedbackDc(Dc& dc);

  ViewWindow& window_;
  ScreenState m_screen;  // m_nZoom, m_nOriginX, m_nOriginY, m_crPen, m_crFill
  int32_t m_nGridPixels = 10;
  CSymbol m_symbol;
  SheetPrinter m_printer{m_symbol};
  OleItemHost* oleItems_ = nullptr;
  PaintMessages paintMessages_;
  IndexedPaint elementPaint_;
};

}  // namespace kv
