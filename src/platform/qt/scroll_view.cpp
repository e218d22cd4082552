// The view's window: construction, mouse, keys, focus, size and frame.

#include "platform/qt/scroll_view.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/core/resource_source.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/command_chain.h"
#include "platform/qt/qpainter_dc.h"
#include "platform/qt/resource_image.h"
#include "platform/qt/resource_menu.h"
#include "platform/qt/view_scroll_bar.h"

namespace kv {

namespace {

uint32_t KeyFlags(Qt::KeyboardModifiers modifiers) {
  uint32_t flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

uint32_t MouseFlags(const QMouseEvent& event) {
  uint32_t flags = KeyFlags(event.modifiers());
  if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  return flags;
}

// The device pixel under the mouse.
Point ClientPoint(const QMouseEvent& event, qreal ratio) {
  const QPointF p = event.position() * ratio;
  return {static_cast<int32_t>(std::floor(p.x())), static_cast<int32_t>(std::floor(p.y()))};
}

}  // namespace

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBar(new ViewScrollBar(Qt::Horizontal, this));
  setVerticalScrollBar(new ViewScrollBar(Qt::Vertical, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  for (const int32_t bar : {SB_HORZ, SB_VERT}) {
    Bar(bar)->Configure();
    Bar(bar)->setRange(0, 0);
  }
  ConnectBar(SB_HORZ);
  ConnectBar(SB_VERT);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  backing_ = QImage(DeviceClientSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  backing_.fill(Qt::white);
}

ScrollView::~ScrollView() {
  ReleaseCapture();
  Detach();
}

void ScrollView::Detach() {
  detached_ = true;
  pending_ = QRegion();
  if (Document* document = GetDocument()) document->RemoveView(this);
}

// ---- Framework defaults ----

void ScrollView::OnInitialUpdate() { OnUpdate(nullptr, 0); }

void ScrollView::OnUpdate(DocumentView*, int32_t) { Invalidate(true); }

void ScrollView::OnDocumentTitleChanged() {
  if (ChildFrameWindow* frame = GetParentFrame()) frame->UpdateFrameTitle();
}

void ScrollView::OnDraw(Dc&) {}

void ScrollView::OnPrepareDC(Dc&, PrintInfo*) {}

void ScrollView::OnSize(uint32_t, int32_t, int32_t) {}
void ScrollView::OnHScroll(uint32_t, int32_t) {}
void ScrollView::OnVScroll(uint32_t, int32_t) {}
void ScrollView::OnLButtonDown(uint32_t, Point) {}
void ScrollView::OnLButtonUp(uint32_t, Point) {}
void ScrollView::OnLButtonDblClk(uint32_t, Point) {}
void ScrollView::OnRButtonDown(uint32_t, Point) {}
void ScrollView::OnRButtonUp(uint32_t, Point) {}
void ScrollView::OnRButtonDblClk(uint32_t, Point) {}
void ScrollView::OnMouseMove(uint32_t, Point) {}
void ScrollView::OnKeyDown(uint32_t, uint32_t, uint32_t) {}
void ScrollView::OnChar(uint32_t, uint32_t, uint32_t) {}

bool ScrollView::OnSetCursor() {
  SetCursor(LoadStandardCursor(StandardCursor::Arrow));
  return true;
}

// ---- Window ----

Rect ScrollView::GetClientRect() const {
  const QSize device = DeviceClientSize();
  return {0, 0, device.width(), device.height()};
}

QSize ScrollView::DeviceClientSize() const {
  const qreal ratio = PixelRatio();
  return QSize(static_cast<int>(std::lround(viewport()->width() * ratio)),
               static_cast<int>(std::lround(viewport()->height() * ratio)));
}

// Screen points are Qt's logical ones: they go to pop-up menus.
Point ScrollView::ClientToScreen(Point point) const {
  const qreal ratio = PixelRatio();
  const QPoint logical(static_cast<int>(std::floor(point.x / ratio)), static_cast<int>(std::floor(point.y / ratio)));
  const QPoint global = viewport()->mapToGlobal(logical);
  return {global.x(), global.y()};
}

ChildFrameWindow* ScrollView::GetParentFrame() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* frame = qobject_cast<ChildFrameWindow*>(w)) return frame;
  }
  return nullptr;
}

bool ScrollView::IsIconic() const {
  const ChildFrameWindow* frame = GetParentFrame();
  return frame ? frame->IsIconic() : isMinimized();
}

void ScrollView::ShowWindow(int32_t command) {
  if (ChildFrameWindow* frame = GetParentFrame()) {
    frame->ShowWindow(command);
  } else {
    setVisible(command != SW_HIDE);
  }
}

void ScrollView::SetFocus() { setFocus(Qt::OtherFocusReason); }

uint32_t ScrollView::SizeType() const {
  const ChildFrameWindow* frame = GetParentFrame();
  if (IsIconic()) return SIZE_MINIMIZED;
  return frame && frame->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// ---- Events ----

void ScrollView::resizeEvent(QResizeEvent*) { ClientSizeChanged(); }

void ScrollView::ClientSizeChanged() {
  ResizeBacking();
  Invalidate(true);
  const QSize device = DeviceClientSize();
  OnSize(SizeType(), device.width(), device.height());
}

bool ScrollView::event(QEvent* event) {
  const bool handled = QAbstractScrollArea::event(event);
  // Moved to a screen of another device-pixel ratio: as many more (or fewer) pixels.
  if (event->type() == QEvent::ScreenChangeInternal && DeviceClientSize() != backing_.size()) ClientSizeChanged();
  return handled;
}

bool ScrollView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Enter) OnSetCursor();
  return QAbstractScrollArea::viewportEvent(event);
}

void ScrollView::DispatchButton(QMouseEvent& event, ButtonHandler left, ButtonHandler right) {
  const uint32_t flags = MouseFlags(event);
  if (event.button() == Qt::LeftButton) {
    (this->*left)(flags, ClientPoint(event, PixelRatio()));
  } else if (event.button() == Qt::RightButton) {
    (this->*right)(flags, ClientPoint(event, PixelRatio()));
  }
  event.accept();
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
  DispatchButton(*event, &ScrollView::OnLButtonDown, &ScrollView::OnRButtonDown);
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event) {
  DispatchButton(*event, &ScrollView::OnLButtonUp, &ScrollView::OnRButtonUp);
  if (event->buttons() == Qt::NoButton) ReleaseCapture();
}

// Not the base: it would deliver the second press as well.
void ScrollView::mouseDoubleClickEvent(QMouseEvent* event) {
  DispatchButton(*event, &ScrollView::OnLButtonDblClk, &ScrollView::OnRButtonDblClk);
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) {
  OnSetCursor();
  OnMouseMove(MouseFlags(*event), ClientPoint(*event, PixelRatio()));
  event->accept();
}

void ScrollView::wheelEvent(QWheelEvent* event) { event->accept(); }

void ScrollView::keyPressEvent(QKeyEvent* event) {
  const uint32_t flags = KeyFlags(event->modifiers());
  const uint32_t repeat = event->isAutoRepeat() ? static_cast<uint32_t>(std::max(1, event->count())) : 1;
  OnKeyDown(static_cast<uint32_t>(event->key()), repeat, flags);
  for (const QChar c : event->text()) {
    if (!c.isNull()) OnChar(c.unicode(), repeat, flags);
  }
  event->accept();
}

void ScrollView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // A closing pop-up menu hands the focus back; that is no new focus.
  if (event->reason() == Qt::PopupFocusReason || inSetFocus_ || detached_) return;
  inSetFocus_ = true;
  OnSetFocus();
  inSetFocus_ = false;
}

void ScrollView::hideEvent(QHideEvent* event) {
  ReleaseCapture();
  QAbstractScrollArea::hideEvent(event);
}

void ScrollView::scrollContentsBy(int, int) {}

// ---- Capture and cursor ----

void ScrollView::SetCapture() { captured_ = true; }

void ScrollView::ReleaseCapture() { captured_ = false; }

void ScrollView::SetCursor(const QCursor& cursor) { viewport()->setCursor(cursor); }

bool ScrollView::TrackPopupMenu(uint32_t menuId, Point screenPoint) {
  const MenuResource* menu = FindMenu(menuId);
  if (!menu) return false;
  const QPointer<ScrollView> self(this);
  MenuCallbacks callbacks;
  callbacks.update = [self](CommandUi& ui) {
    if (self) UpdateCommandFrom(self, ui);
  };
  // Posted, as a menu posts its command: it runs once the handler that
  // opened the menu has returned, so a command that closes the view cannot
  // pull the view out from under that handler.
  callbacks.run = [self](uint32_t id) {
    if (!self) return;
    QMetaObject::invokeMethod(
        self,
        [self, id] {
          if (self) RouteCommandFrom(self, id);
        },
        Qt::QueuedConnection);
  };
  std::unique_ptr<QMenu> popup = BuildPopupMenu(*menu, callbacks);
  if (!popup) return false;
  popup->exec(QPoint(screenPoint.x, screenPoint.y));
  return true;
}

}  // namespace kv
