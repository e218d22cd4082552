#include "view/window/sch_view.h"

#include <QPointer>
#include <QWindow>

#include "data/project/batch_state.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/core/trace.h"
#include "platform/qt/banded_image.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/paint_scope.h"
#include "platform/qt/resource_image.h"
#include "view/paint/document_ole_items.h"
#include "view/sheet_view/ruler_host.h"

namespace kv {

// The view's own code sees its window through this.
class CSchView::Window final : public ViewWindow {
 public:
  explicit Window(CSchView& view) : view_(view) {}

  Rect GetClientRect() const override { return view_.GetClientRect(); }
  bool IsIconic() const override { return view_.IsIconic(); }
  void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool redraw) override {
    view_.SetScrollRange(bar, minimum, maximum, redraw);
  }
  int32_t SetScrollPos(int32_t bar, int32_t position, bool redraw) override {
    return view_.SetScrollPos(bar, position, redraw);
  }
  int32_t GetScrollPos(int32_t bar) const override { return view_.GetScrollPos(bar); }
  void InvalidateRect(const Rect* rect, bool erase) override { view_.InvalidateRect(rect, erase); }
  bool GetUpdateRect(Rect* rect) const override { return view_.GetUpdateRect(rect); }
  void UpdateWindow() override { view_.UpdateWindow(); }
  void ScrollWindow(int32_t dx, int32_t dy, const Rect* scrollRect, const Rect* clipRect) override {
    view_.ScrollWindow(dx, dy, scrollRect, clipRect);
  }
  Dc* GetDC() override { return view_.GetDC(); }
  void ReleaseDC(Dc* dc) override { view_.ReleaseDC(dc); }
  Document* ViewDocument() const override { return view_.DocumentView::GetDocument(); }
  const RulerHost* ParentRulers() const override { return dynamic_cast<const RulerHost*>(view_.GetParentFrame()); }
  void SetCapture() override { view_.SetCapture(); }
  void ReleaseCapture() override { view_.ReleaseCapture(); }
  void SetCursor(ViewCursor cursor) override {
    switch (cursor) {
      case ViewCursor::Arrow: view_.SetCursor(LoadStandardCursor(StandardCursor::Arrow)); break;
      case ViewCursor::IBeam: view_.SetCursor(LoadStandardCursor(StandardCursor::IBeam)); break;
      case ViewCursor::Tool: view_.SetCursor(LoadResourceCursor(IDCUR_TOOL)); break;
    }
  }
  void SetFocus() override { view_.SetFocus(); }
  void ActivateFrame() override {
    if (ChildFrameWindow* frame = view_.GetParentFrame()) frame->ActivateFrame(-1);
  }
  bool TrackPopupMenu(uint32_t menuId, Point clientPoint) override {
    return view_.TrackPopupMenu(menuId, view_.ClientToScreen(clientPoint));
  }
  void RunAfterPaint(std::function<void()> action) override {
    PaintScope::AfterPaint([view = QPointer<CSchView>(&view_), action = std::move(action)] {
      if (view) action();
    });
  }
  size_t DrawingThreads() const override { return BandWorkerCount() + 1; }
  size_t DrawInBands(Dc& paintDc, size_t maxBands, const std::function<void(Dc&, size_t, const Rect&)>& draw) override {
    return view_.DrawInBands(paintDc, maxBands, draw);
  }

 private:
  CSchView& view_;
};

CSchView::CSchView() : window_(std::make_unique<Window>(*this)), core_(std::make_unique<SchViewCore>(*window_)) {
  oleItems_ = std::make_unique<DocumentOleItems>(
      [this] { return dynamic_cast<const CSchDoc*>(DocumentView::GetDocument()); });
  core_->SetOleItemHost(oleItems_.get());
  HandleCommand(ID_ZOOM_IN, [this] { OnZoomIn(); });
  HandleCommand(ID_ZOOM_OUT, [this] { OnZoomOut(); });
  HandleCommand(ID_ZOOM_AUTO, [this] { OnZoomAuto(); });
  HandleCommand(ID_REDRAW, [this] { OnRedraw(); });
  HandleCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
  HandleCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
  HandleCommand(ID_SELECT_OBJECT, [this] { core_->OnSelectObject(); });
  HandleCommand(ID_VIEW_GRID, [this] { core_->OnViewGrid(); });
  HandleCommand(ID_ZOOM_WINDOW, [this] { core_->OnZoomWindow(); });
  HandleUpdate(ID_ZOOM_WINDOW, [this](CommandUi& ui) { core_->OnUpdateZoomWindow(ui); });
}

CSchView::~CSchView() {
  // No update reaches the view's code once it goes.
  Detach();
  core_.reset();
}

int CSchView::OnCreate() {
  core_->ResetState();
  // The frame opens minimised.
  if (g_batchMode) ShowWindow(SW_MINIMIZE);
  if (ScrollView::OnCreate() == -1) {
    Trace("Create Sheet Window: Failed");
    return -1;
  }
  if (g_batchMode) ShowWindow(SW_MINIMIZE);
  return 0;
}

void CSchView::OnInitialUpdate() {
  ScrollView::OnInitialUpdate();
  core_->OnInitialUpdate();
  // A window manager sizes a main window (maximises it) only once it is on
  // the screen, after the command line has opened the first sheet.
  const QWindow* screenWindow = window()->windowHandle();
  const ChildFrameWindow* frame = GetParentFrame();
  firstFit_.reset();
  if (frame && !IsIconic() && (!screenWindow || !screenWindow->isExposed())) {
    firstFit_ = FirstFit{frame->size(), core_->Zoom(), core_->OriginX(), core_->OriginY()};
  }
}

void CSchView::FitAgainAfterFirstResize() {
  const ChildFrameWindow* frame = GetParentFrame();
  if (!firstFit_ || !frame || frame->size() == firstFit_->frameSize) return;
  const FirstFit fit = *firstFit_;
  firstFit_.reset();
  if (core_->Zoom() == fit.zoom && core_->OriginX() == fit.originX && core_->OriginY() == fit.originY) {
    core_->OnZoomAuto();
  }
}

void CSchView::OnUpdate(DocumentView*, int32_t hint) { core_->OnUpdate(hint); }

bool CSchView::OnEraseBackground(Dc& dc) { return core_->OnEraseBkgnd(dc); }

void CSchView::OnDraw(Dc& dc) { core_->OnDraw(dc); }

void CSchView::OnSetFocus() {
  core_->OnSetFocus();
  ScrollView::OnSetFocus();
}

void CSchView::OnSize(uint32_t type, int32_t cx, int32_t cy) {
  core_->OnSize();
  ScrollView::OnSize(type, cx, cy);
  FitAgainAfterFirstResize();
}

void CSchView::OnHScroll(uint32_t code, int32_t position) { core_->OnHScroll(code, position); }

void CSchView::OnVScroll(uint32_t code, int32_t position) { core_->OnVScroll(code, position); }

}  // namespace kv
