#pragma once
// The base of every view window: a scroll area whose client area shows a
// retained image (32-bit RGB). Everything is drawn into the image; a Qt
// paint only copies it to the screen. Drawing follows the window model of
// the view code:
//   - InvalidateRect adds to a pending update region (optionally asking for
//     the background to be erased); the update runs later from the event
//     loop, or at once through UpdateWindow, which takes the region, erases
//     (OnEraseBackground) when asked, prepares (OnPrepareDC) and draws
//     (OnDraw) on a Dc clipped to that region;
//   - GetDC gives an unclipped Dc on the same image for feedback drawn
//     outside a paint (R2_NOT drawn twice restores the pixels);
//   - ScrollWindow moves the pixels and the pending region and invalidates
//     what it uncovers.
// The scroll bars carry positions that only the view changes: what the user
// does on a bar arrives as OnHScroll / OnVScroll codes (SB_*), and the bar
// stays where it was until the view sets a position. The wheel and the
// arrow keys scroll nothing. Mouse and key events arrive as the handlers
// below, positions in client pixels.
// A pixel of the view is a device pixel: on a screen with a device-pixel
// ratio above 1 the client area, the image, the update region, mouse points
// and scrolling all count device pixels, so the view draws at the screen's
// full resolution; only the widget's own geometry is in Qt's logical pixels.

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/command_target.h"
#include "platform/core/document.h"
#include "platform/core/window_codes.h"
#include "platform/core/worker_threads.h"
#include "platform/gdi/dc.h"

namespace kv {

class ChildFrameWindow;
class QPainterDc;
class ViewScrollBar;
// What a print job passes to OnPrepareDC; null for the screen. Defined with printing.
struct PrintInfo;

class ScrollView : public QAbstractScrollArea, public DocumentView, public CommandTarget {
  Q_OBJECT

 public:
  explicit ScrollView(QWidget* parent = nullptr);
  ~ScrollView() override;

  // ---- What the framework calls; the system's views override these.

  // When the window is made, before the initial update: 0, or -1 to fail.
  virtual int OnCreate() { return 0; }
  // After the document has been loaded or made: OnUpdate(null, 0).
  virtual void OnInitialUpdate();
  // The whole client area is invalidated with erasing.
  void OnUpdate(DocumentView* sender, int32_t hint) override;
  void OnDocumentTitleChanged() override;
  // Draws the view on the Dc (the screen's clipped to the update region).
  virtual void OnDraw(Dc& dc);
  // Before OnDraw (info null on the screen).
  virtual void OnPrepareDC(Dc& dc, PrintInfo* info = nullptr);
  // Erases the update region; true when it is erased. Fills the clip box white.
  virtual bool OnEraseBackground(Dc& dc);

  virtual void OnSetFocus() {}
  virtual void OnSize(uint32_t type, int32_t cx, int32_t cy);
  virtual void OnHScroll(uint32_t code, int32_t position);
  virtual void OnVScroll(uint32_t code, int32_t position);
  // flags: MK_* of the buttons held and the modifier keys.
  virtual void OnLButtonDown(uint32_t flags, Point point);
  virtual void OnLButtonUp(uint32_t flags, Point point);
  // The second press of a double click; it does not also arrive as a press.
  virtual void OnLButtonDblClk(uint32_t flags, Point point);
  virtual void OnRButtonDown(uint32_t flags, Point point);
  virtual void OnRButtonUp(uint32_t flags, Point point);
  virtual void OnRButtonDblClk(uint32_t flags, Point point);
  virtual void OnMouseMove(uint32_t flags, Point point);
  // Before every mouse move: sets the cursor; true when it did.
  virtual bool OnSetCursor();
  // key: Qt's key code; ch: the character typed (Unicode). repeat: 1, or the
  // count of an auto-repeat; flags: MK_SHIFT and MK_CONTROL.
  virtual void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags);
  virtual void OnChar(uint32_t ch, uint32_t repeat, uint32_t flags);

  // ---- Window.

  // In device pixels.
  Rect GetClientRect() const;
  Point ClientToScreen(Point point) const;
  ChildFrameWindow* GetParentFrame() const;
  // The view's frame is minimised (or is to open minimised).
  bool IsIconic() const;
  // SW_MINIMIZE, SW_SHOWMINIMIZED, SW_SHOW, SW_HIDE... act on the view's frame.
  void ShowWindow(int32_t command);
  void SetFocus();

  // ---- Update region and drawing.

  // The rectangle (client pixels, right and bottom outside), or the whole
  // client area when null, joins the update region.
  void InvalidateRect(const Rect* rect, bool erase = true);
  void Invalidate(bool erase = true) { InvalidateRect(nullptr, erase); }
  // Paints the update region now, if there is one (not while another paint
  // runs: then right after it).
  void UpdateWindow();
  // The box around the update region; false when there is none.
  bool GetUpdateRect(Rect* rect) const;
  // Moves the pixels of the client area (or of scrollRect) by dx, dy; only
  // pixels inside clipRect change. The pending region moves along; what is
  // uncovered joins it with erasing.
  void ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect = nullptr, const Rect* clipRect = nullptr);
  // A Dc on the retained image, not clipped to any update region; it belongs
  // to the view until ReleaseDC. Release in the reverse order of getting.
  Dc* GetDC();
  // 1 when the Dc was this view's, else 0. The screen shows the result.
  int ReleaseDC(Dc* dc);
  const QImage& BackingImage() const { return backing_; }
  // During a paint, with the paint's Dc: draws on the retained image in up
  // to `maxBands` horizontal bands at once (banded_image.h); the number
  // drawn, 0 when it cannot (another Dc, or none of the paint).
  size_t DrawInBands(Dc& paintDc, size_t maxBands, const std::function<void(Dc& band, size_t index, const Rect& rows)>& draw);

  // ---- Scroll bars (SB_HORZ, SB_VERT). A range whose ends are equal hides
  // the bar. A position outside the range is clamped to it.

  void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool redraw = true);
  void GetScrollRange(int32_t bar, int32_t* minimum, int32_t* maximum) const;
  // Returns the previous position.
  int32_t SetScrollPos(int32_t bar, int32_t position, bool redraw = true);
  int32_t GetScrollPos(int32_t bar) const;

  // ---- Mouse capture and cursor. The capture ends with ReleaseCapture, and
  // in any case when the last mouse button is released or the view hides.

  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const { return captured_; }
  void SetCursor(const QCursor& cursor);

  // Opens the first pop-up of the menu resource at a screen point; the
  // command chosen goes through this view's command chain after the caller
  // has returned to the event loop. False when the source lacks the menu.
  bool TrackPopupMenu(uint32_t menuId, Point screenPoint);

  // The view is leaving its frame: no more updates, no document.
  void Detach();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  using ButtonHandler = void (ScrollView::*)(uint32_t flags, Point point);
  void DispatchButton(QMouseEvent& event, ButtonHandler left, ButtonHandler right);

  ViewScrollBar* Bar(int32_t bar) const;
  void ConnectBar(int32_t bar);
  void OnBarAction(int32_t bar, int action);
  void Notify(int32_t bar, uint32_t code, int32_t position);
  void ShowBarForRange(int32_t bar);

  void ScheduleUpdate();
  QRegion ClientRegion() const;
  // The device pixels of the client area, and their ratio to Qt's logical ones.
  QSize DeviceClientSize() const;
  qreal PixelRatio() const { return viewport()->devicePixelRatioF(); }
  // The logical pixels that show a device region.
  QRegion LogicalRegion(const QRegion& device) const;
  // The client area has a new size in device pixels (resized, or on a screen of another ratio).
  void ClientSizeChanged();
  // The one painter on the image that every Dc of the view shares.
  QPainter& BeginBackingPainter();
  void EndBackingPainter();
  void ResizeBacking();
  uint32_t SizeType() const;

  QImage backing_;
  QPainter backingPainter_;
  std::unique_ptr<WorkerThreads> bandWorkers_;
  Dc* paintDc_ = nullptr;  // the Dc of the paint going on
  int painterUsers_ = 0;
  bool resizePending_ = false;
  std::vector<std::unique_ptr<QPainterDc>> windowDcs_;

  QRegion pending_;
  bool pendingErase_ = false;
  bool updateScheduled_ = false;
  bool detached_ = false;

  bool captured_ = false;
  bool inSetFocus_ = false;
};

}  // namespace kv
