#pragma once
// The sheet view's code on an image instead of a window: a client area of
// a given size, scroll bars without widgets, and a paint that erases and
// draws the whole image as the window's paint does. The render tool and the
// benchmark show a sheet through it exactly as the window shows it.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/sheet_document.h"
#include "platform/core/worker_threads.h"
#include "platform/qt/banded_image.h"
#include "view/ole_items.h"
#include "view/sch_view_core.h"
#include "view/view_window.h"

namespace kv {

class QPainterDc;

class OffscreenSheetView final : public ViewWindow {
 public:
  // Binds the metafile player and the document's OLE items, as the window does.
  OffscreenSheetView(CSchDoc& document, int32_t width, int32_t height);
  ~OffscreenSheetView() override;

  SchViewCore& Core() { return *core_; }
  // The first display: the fit and the ruler labels.
  void InitialUpdate() { core_->OnInitialUpdate(); }
  // Paints the image now when anything was invalidated since the last paint.
  void Paint() { UpdateWindow(); }
  // Erases and draws the whole image, invalidated or not.
  void Repaint();
  const QImage& Image() const { return image_; }

  Rect GetClientRect() const override { return {0, 0, image_.width(), image_.height()}; }
  bool IsIconic() const override { return false; }
  void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool redraw) override;
  int32_t SetScrollPos(int32_t bar, int32_t position, bool redraw) override;
  int32_t GetScrollPos(int32_t bar) const override;
  // Every change repaints the whole image.
  void InvalidateRect(const Rect* rect, bool erase) override;
  bool GetUpdateRect(Rect* rect) const override;
  void UpdateWindow() override;
  void ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect, const Rect* clipRect) override;
  // None while the image is being painted.
  Dc* GetDC() override;
  void ReleaseDC(Dc* dc) override;
  Document* ViewDocument() const override { return &document_; }
  const RulerHost* ParentRulers() const override { return nullptr; }
  void RunAfterPaint(std::function<void()> action) override;
  size_t DrawingThreads() const override { return BandWorkerCount() + 1; }
  size_t DrawInBands(Dc& paintDc, size_t maxBands, const std::function<void(Dc& band, size_t index, const Rect& rows)>& draw) override;

 private:
  ScrollBarState& Bar(int32_t bar) { return bar == SB_VERT ? vertical_ : horizontal_; }
  const ScrollBarState& Bar(int32_t bar) const { return bar == SB_VERT ? vertical_ : horizontal_; }

  CSchDoc& document_;
  QImage image_;
  ScrollBarState horizontal_;
  ScrollBarState vertical_;
  bool pending_ = false;
  bool pendingErase_ = false;
  bool painting_ = false;
  std::vector<std::function<void()>> afterPaint_;
  std::unique_ptr<QPainterDc> windowDc_;
  std::unique_ptr<WorkerThreads> bandWorkers_;
  Dc* paintDc_ = nullptr;  // the Dc of the paint going on
  std::unique_ptr<SchViewCore> core_;
  std::unique_ptr<OleItemHost> oleItems_;
};

}  // namespace kv
