#include "view/window/offscreen_sheet_view.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/banded_image.h"
#include "platform/qt/qpainter_dc.h"
#include "view/paint/document_ole_items.h"

namespace kv {

OffscreenSheetView::OffscreenSheetView(CSchDoc& document, int32_t width, int32_t height)
    : document_(document), image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
  core_ = std::make_unique<SchViewCore>(*this);
  oleItems_ = std::make_unique<DocumentOleItems>([this] { return &document_; });
  core_->SetOleItemHost(oleItems_.get());
}

OffscreenSheetView::~OffscreenSheetView() {
  windowDc_.reset();
  core_.reset();
}

void OffscreenSheetView::SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool) {
  Bar(bar).SetRange(minimum, maximum);
}

int32_t OffscreenSheetView::SetScrollPos(int32_t bar, int32_t position, bool) {
  return Bar(bar).SetPosition(position);
}

int32_t OffscreenSheetView::GetScrollPos(int32_t bar) const { return Bar(bar).position; }

void OffscreenSheetView::InvalidateRect(const Rect* rect, bool erase) {
  const Rect client = GetClientRect();
  const Rect added = rect ? rect->Normalized().Intersected(client) : client;
  if (added.IsEmpty()) return;
  pending_.Unite(ClipRegion(added));
  pendingErase_ = pendingErase_ || erase;
}

bool OffscreenSheetView::GetUpdateRect(Rect* rect) const {
  if (rect) *rect = pending_.Bounds();
  return !pending_.IsEmpty();
}

void OffscreenSheetView::UpdateWindow() {
  if (pending_.IsEmpty() || painting_) return;
  windowDc_.reset();
  const ClipRegion region = std::move(pending_);
  const bool erase = pendingErase_;
  pending_ = ClipRegion();
  pendingErase_ = false;
  QPainterDc dc(image_);
  dc.SetVisibleRegion(region);
  PaintOn(dc, erase);
}

void OffscreenSheetView::Repaint() {
  if (painting_) return;
  windowDc_.reset();
  pending_ = ClipRegion();
  pendingErase_ = false;
  QPainterDc dc(image_);
  PaintOn(dc, true);
}

void OffscreenSheetView::PaintOn(QPainterDc& dc, bool erase) {
  painting_ = true;
  paintDc_ = &dc;
  if (erase) core_->OnEraseBkgnd(dc);
  core_->OnDraw(dc);
  paintDc_ = nullptr;
  painting_ = false;
  RunHeldActions();
}

void OffscreenSheetView::RunHeldActions() {
  std::vector<std::function<void()>> actions = std::move(afterPaint_);
  afterPaint_.clear();
  for (auto& action : actions) action();
}

void OffscreenSheetView::ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect, const Rect* clipRect) {
  const Rect client = GetClientRect();
  const Rect scrolled = scrollRect ? scrollRect->Normalized().Intersected(client) : client;
  const Rect affected = clipRect ? scrolled.Intersected(clipRect->Normalized().Intersected(client)) : scrolled;
  if (affected.IsEmpty()) return;
  windowDc_.reset();
  // Pixels land where the moved area overlaps the affected one.
  Rect landed = scrolled;
  landed.left += dx;
  landed.right += dx;
  landed.top += dy;
  landed.bottom += dy;
  landed = landed.Intersected(affected);
  if (!landed.IsEmpty()) {
    const QImage before = image_.copy();
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRect(QRect(landed.left, landed.top, static_cast<int>(landed.Width()), static_cast<int>(landed.Height())));
    painter.drawImage(dx, dy, before);
  }
  ClipRegion moved = pending_;
  moved.Intersect(scrolled);
  moved.Offset(dx, dy);
  moved.Intersect(landed);
  pending_.Subtract(affected);
  pending_.Unite(moved);
  ClipRegion uncovered(affected);
  uncovered.Subtract(landed);
  if (!uncovered.IsEmpty()) {
    pending_.Unite(uncovered);
    pendingErase_ = true;
  }
}

Dc* OffscreenSheetView::GetDC() {
  if (painting_ || windowDc_) return nullptr;
  windowDc_ = std::make_unique<QPainterDc>(image_);
  return windowDc_.get();
}

void OffscreenSheetView::ReleaseDC(Dc* dc) {
  if (dc == windowDc_.get()) windowDc_.reset();
}

size_t OffscreenSheetView::DrawInBands(Dc& paintDc, size_t maxBands,
                                       const std::function<void(Dc& band, size_t index, const Rect& rows)>& draw) {
  if (&paintDc != paintDc_) return 0;  // only the paint's own Dc draws on the image
  if (!bandWorkers_) bandWorkers_ = std::make_unique<WorkerThreads>(BandWorkerCount());
  return DrawImageInBands(image_, paintDc, maxBands, *bandWorkers_, draw);
}

void OffscreenSheetView::RunAfterPaint(std::function<void()> action) {
  if (painting_) {
    afterPaint_.push_back(std::move(action));
  } else {
    action();
  }
}

}  // namespace kv
