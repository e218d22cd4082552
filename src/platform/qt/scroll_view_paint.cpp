// The view's retained image: update region, painting, window Dcs, scrolling.

#include <QMetaObject>
#include <QPaintEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/qt/banded_image.h"
#include "platform/qt/paint_scope.h"
#include "platform/qt/qpainter_dc.h"
#include "platform/qt/scroll_view.h"

namespace kv {

namespace {

QRect ToQRect(const Rect& r) {
  const Rect n = r.Normalized();
  return QRect(n.left, n.top, static_cast<int>(n.Width()), static_cast<int>(n.Height()));
}

ClipRegion ToClipRegion(const QRegion& region) {
  std::vector<Rect> rects;
  for (const QRect& r : region) rects.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
  return ClipRegion::FromRects(rects);
}

}  // namespace

QRegion ScrollView::ClientRegion() const { return QRegion(QRect(QPoint(0, 0), DeviceClientSize())); }

QRegion ScrollView::LogicalRegion(const QRegion& device) const {
  const qreal ratio = PixelRatio();
  if (ratio == 1.0) return device;
  QRegion logical;
  for (const QRect& r : device) {
    const QPoint from(static_cast<int>(std::floor(r.left() / ratio)), static_cast<int>(std::floor(r.top() / ratio)));
    const QPoint to(static_cast<int>(std::ceil((r.right() + 1) / ratio)),
                    static_cast<int>(std::ceil((r.bottom() + 1) / ratio)));
    logical += QRect(from, to - QPoint(1, 1));
  }
  return logical;
}

void ScrollView::InvalidateRect(const Rect* rect, bool erase) {
  if (detached_) return;
  const QRegion added = rect ? QRegion(ToQRect(*rect)) & ClientRegion() : ClientRegion();
  if (added.isEmpty()) return;
  if (erase) pendingErase_ = true;
  pending_ += added;
  ScheduleUpdate();
}

void ScrollView::ScheduleUpdate() {
  if (updateScheduled_ || detached_) return;
  updateScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        updateScheduled_ = false;
        UpdateWindow();
      },
      Qt::QueuedConnection);
}

bool ScrollView::GetUpdateRect(Rect* rect) const {
  const QRect box = (pending_ & ClientRegion()).boundingRect();
  if (rect) *rect = {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  return !box.isEmpty();
}

void ScrollView::UpdateWindow() {
  if (detached_ || pending_.isEmpty()) return;
  if (PaintScope::Active()) {
    // After the paint that runs now (this view's own or another's).
    PaintScope::AfterPaint([self = QPointer<ScrollView>(this)] {
      if (self) self->ScheduleUpdate();
    });
    return;
  }
  const QRegion region = pending_ & ClientRegion();
  const bool erase = pendingErase_;
  pending_ = QRegion();
  pendingErase_ = false;
  if (region.isEmpty()) return;
  // Messages raised while drawing show when the scope ends, after the painter.
  PaintScope scope;
  {
    QPainterDc dc(BeginBackingPainter());
    dc.SetVisibleRegion(ToClipRegion(region));
    paintDc_ = &dc;
    if (erase) OnEraseBackground(dc);
    OnPrepareDC(dc, nullptr);
    OnDraw(dc);
    paintDc_ = nullptr;
  }
  EndBackingPainter();
  viewport()->update(LogicalRegion(region));
}

bool ScrollView::OnEraseBackground(Dc& dc) {
  Rect box;
  if (dc.GetClipBox(box) == kNullRegion) return true;
  const GdiObject brush = dc.CreateSolidBrush(0x00FFFFFF);
  const GdiObject old = dc.SelectObject(brush);
  dc.PatBlt(box.left, box.top, static_cast<int32_t>(box.Width()), static_cast<int32_t>(box.Height()), kPatCopy);
  dc.SelectObject(old);
  dc.DeleteObject(brush);
  return true;
}

// The image's device pixels land one to one on the screen's.
void ScrollView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal ratio = PixelRatio();
  for (const QRect& r : event->region()) {
    const QRectF device(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    painter.drawImage(QRectF(r), backing_, device);
  }
}

size_t ScrollView::DrawInBands(Dc& paintDc, size_t maxBands, const std::function<void(Dc& band, size_t index, const Rect& rows)>& draw) {
  if (&paintDc != paintDc_) return 0;  // only the paint's own Dc draws on the image
  if (!bandWorkers_) bandWorkers_ = std::make_unique<WorkerThreads>(BandWorkerCount());
  return DrawImageInBands(backing_, paintDc, maxBands, *bandWorkers_, draw);
}

// ---- The shared painter and the window Dcs ----

QPainter& ScrollView::BeginBackingPainter() {
  if (painterUsers_++ == 0) backingPainter_.begin(&backing_);
  return backingPainter_;
}

void ScrollView::EndBackingPainter() {
  if (painterUsers_ == 0 || --painterUsers_ > 0) return;
  backingPainter_.end();
  if (resizePending_) ResizeBacking();
}

Dc* ScrollView::GetDC() {
  windowDcs_.push_back(std::make_unique<QPainterDc>(BeginBackingPainter()));
  return windowDcs_.back().get();
}

int ScrollView::ReleaseDC(Dc* dc) {
  const auto it = std::find_if(windowDcs_.begin(), windowDcs_.end(), [dc](const auto& own) { return own.get() == dc; });
  if (it == windowDcs_.end()) return 0;
  windowDcs_.erase(it);
  EndBackingPainter();
  viewport()->update();
  return 1;
}

void ScrollView::ResizeBacking() {
  const QSize size = DeviceClientSize().expandedTo(QSize(1, 1));
  if (size == backing_.size()) {
    resizePending_ = false;
    return;
  }
  if (painterUsers_ > 0) {
    // A Dc draws on the image now; it changes once the last is released.
    resizePending_ = true;
    return;
  }
  resizePending_ = false;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(Qt::white);
  {
    QPainter copy(&resized);
    copy.setCompositionMode(QPainter::CompositionMode_Source);
    copy.drawImage(0, 0, backing_);
  }
  backing_ = resized;
}

// ---- Scrolling the pixels ----

void ScrollView::ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect, const Rect* clipRect) {
  if (detached_) return;
  const QRegion client = ClientRegion();
  const QRegion scrolled = scrollRect ? QRegion(ToQRect(*scrollRect)) & client : client;
  const QRegion clip = clipRect ? QRegion(ToQRect(*clipRect)) & client : client;
  const QRegion affected = scrolled & clip;
  // Pixels land where the moved area overlaps the affected one.
  const QRegion landed = scrolled.translated(dx, dy) & affected;
  const QRegion uncovered = affected - landed;

  const QImage before = backing_.copy();
  QPainter& painter = BeginBackingPainter();
  painter.save();
  painter.resetTransform();
  painter.setClipRegion(landed);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(dx, dy, before);
  painter.restore();
  EndBackingPainter();

  const QRegion movedPending = (pending_ & scrolled).translated(dx, dy) & landed;
  pending_ = (pending_ - affected) + movedPending;
  if (!uncovered.isEmpty()) {
    pending_ += uncovered;
    pendingErase_ = true;
  }
  if (!pending_.isEmpty()) ScheduleUpdate();
  viewport()->update(LogicalRegion(affected));
}

}  // namespace kv
