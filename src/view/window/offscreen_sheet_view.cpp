#include "view/window/offscreen_sheet_view.h"

#include <algorithm>

#include "platform/qt/qpainter_dc.h"
#include "view/document_ole_items.h"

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

void OffscreenSheetView::InvalidateRect(const Rect*, bool erase) {
  pending_ = true;
  pendingErase_ = pendingErase_ || erase;
}

bool OffscreenSheetView::GetUpdateRect(Rect* rect) const {
  if (rect) *rect = pending_ ? GetClientRect() : Rect{};
  return pending_;
}

void OffscreenSheetView::UpdateWindow() {
  if (!pending_ || painting_) return;
  Repaint();
}

void OffscreenSheetView::Repaint() {
  if (painting_) return;
  windowDc_.reset();
  pending_ = false;
  pendingErase_ = false;
  painting_ = true;
  {
    QPainterDc dc(image_);
    core_->OnEraseBkgnd(dc);
    core_->OnDraw(dc);
  }
  painting_ = false;
  std::vector<std::function<void()>> actions = std::move(afterPaint_);
  afterPaint_.clear();
  for (auto& action : actions) action();
}

void OffscreenSheetView::ScrollWindow(int32_t, int32_t, const Rect*, const Rect*) { InvalidateRect(nullptr, true); }

Dc* OffscreenSheetView::GetDC() {
  if (painting_ || windowDc_) return nullptr;
  windowDc_ = std::make_unique<QPainterDc>(image_);
  return windowDc_.get();
}

void OffscreenSheetView::ReleaseDC(Dc* dc) {
  if (dc == windowDc_.get()) windowDc_.reset();
}

void OffscreenSheetView::RunAfterPaint(std::function<void()> action) {
  if (painting_) {
    afterPaint_.push_back(std::move(action));
  } else {
    action();
  }
}

}  // namespace kv
