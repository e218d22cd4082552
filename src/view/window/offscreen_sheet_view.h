#pragma once
// The sheet view's code on an image instead of a window: a client area of
// a given size, scroll bars without widgets, and the window's update model:
// what is invalidated joins an update region, which UpdateWindow erases and
// draws clipped to it, and scrolling moves the pixels and invalidates only
// what it uncovers, as the window's paint does. The render tool and the
// benchmark show a sheet through it exactly as the window shows it.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/sheet/sheet_document.h"
#include "platform/core/worker_threads.h"
#include "platform/gdi/clip_region.h"
#include "platform/qt/banded_image.h"
#include "view/paint/ole_items.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_window.h"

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
  // Paints the update region now, when there is one.
  void Paint() { UpdateWindow(); }
  // Erases and draws the whole image, invalidated or not.
  void Repaint();
  const QImage& Image() const { return image_; }

  Rect GetClientRect() const override { return {0, 0, image_.width(), image_.height()}; }
  bool IsIconic() const override { return false; }
  void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool redraw) override;
  int32_t SetScrollPos(int32_t bar, int32_t position, bool redraw) override;
  int32_t GetScrollPos(int32_t bar) const override;
  void InvalidateRect(const Rect* rect, bool erase) override;
  bool GetUpdateRect(Rect* rect) const override;
  void UpdateWindow() override;
  // Moves the pixels of the client area (or of scrollRect) by dx, dy; only
  // pixels inside clipRect change; the update region moves along, and what
  // is uncovered joins it with erasing.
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
  // Erases (when asked) and draws what the Dc's clip shows.
  void PaintOn(QPainterDc& dc, bool erase);
  // What was held back for the end of the paint.
  void RunHeldActions();

  ClipRegion pending_;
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
