#pragma once
// The window of one sheet document: a scroll view whose paint, zoom, scroll
// and focus are the sheet view's own (view/sheet_view/sch_view_core.h). The sheet
// template makes one per sheet frame with `new CSchView()`; the framework
// then calls OnCreate, and OnInitialUpdate once the document has loaded,
// which fits the sheet into the window.
//
// What it needs around it: a CSchDoc as its document (anything else makes
// GetDocument ask whether to retry); a frame that implements RulerHost
// (view/sheet_view/ruler_host.h) to feed the rulers, otherwise none are fed; g_pTabDlg
// for the tab bar, otherwise nothing is told. Commands it handles: zoom in
// (ID_ZOOM_IN), zoom out (ID_ZOOM_OUT), fit (ID_ZOOM_AUTO), redraw
// (ID_REDRAW), print (ID_FILE_PRINT), print preview
// (ID_FILE_PRINT_PREVIEW), the select tool (ID_SELECT_OBJECT), the
// zoom-window tool (ID_ZOOM_WINDOW, shown as a radio item while it is the
// tool) and the grid toggle (ID_VIEW_GRID). Making one binds the metafile player for the sheets' pictures.

#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/sheet/sheet_document.h"
#include "platform/core/print_outcome.h"
#include "platform/qt/print_info.h"
#include "platform/qt/scroll_view.h"
#include "view/paint/ole_items.h"
#include "view/sheet_view/sch_view_core.h"

class QPainter;

namespace kv {

class CSchView : public ScrollView {
  Q_OBJECT

 public:
  CSchView();
  ~CSchView() override;

  // The state of a new window; minimised in batch mode.
  int OnCreate() override;
  // The framework's update, then the fit and the ruler labels. A fit made
  // before the main window is on the screen is made once more when the
  // window system gives the frame its size (see OnSize).
  void OnInitialUpdate() override;
  void OnUpdate(DocumentView* sender, int32_t hint) override;
  bool OnEraseBackground(Dc& dc) override;
  void OnDraw(Dc& dc) override;
  void OnSetFocus() override;
  // With a first fit pending: the fit again at the frame's first change of
  // size, unless the user has zoomed or scrolled since.
  void OnSize(uint32_t type, int32_t cx, int32_t cy) override;
  void OnHScroll(uint32_t code, int32_t position) override;
  void OnVScroll(uint32_t code, int32_t position) override;
  void OnLButtonDown(uint32_t flags, Point point) override { core_->OnLButtonDown(flags, point); }
  void OnLButtonUp(uint32_t flags, Point point) override { core_->OnLButtonUp(flags, point); }
  void OnLButtonDblClk(uint32_t flags, Point point) override { core_->OnLButtonDblClk(flags, point); }
  void OnMouseMove(uint32_t flags, Point point) override { core_->OnMouseMove(flags, point); }
  void OnRButtonDown(uint32_t flags, Point point) override { core_->OnRButtonDown(flags, point); }
  // Keys do nothing; typed characters get the window's default handling.
  void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override { core_->OnKeyDown(key, repeat, flags); }
  bool OnSetCursor() override { return core_->OnSetCursor(); }

  void OnZoomIn() { core_->OnZoomIn(); }
  void OnZoomOut() { core_->OnZoomOut(); }
  void OnZoomAuto() { core_->OnZoomAuto(); }
  void OnRedraw() { core_->OnRedraw(); }
  // The zoom-window tool's second corner: two document points.
  void ZoomWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { core_->ZoomWindow(x1, y1, x2, y2); }

  // ---- Printing: one page, the sheet, on the current printer.

  // The print command: prepares the job (the print dialog unless it prints
  // directly), then prints the page on the current printer. Not printed
  // only when a job was made and the printer did not take it (said in a
  // message unless nobody watches: g_printDirect).
  PrintOutcome OnFilePrint();
  // Print preview of the page at the stored settings.
  void OnFilePrintPreview();
  // False abandons the job. Shows the print dialog unless the job is a
  // preview or g_printDirect is set; may start a preview or a batch run.
  bool OnPreparePrinting(PrintInfo& info);
  // The print mapping mode on a print or preview Dc (info not null).
  void OnPrepareDC(Dc& dc, PrintInfo* info = nullptr) override;
  void OnBeginPrinting(Dc& dc, PrintInfo& info);
  void OnPrint(Dc& dc, PrintInfo& info);
  void OnEndPrinting(Dc&, PrintInfo&) {}
  // The print command g_printCopies times, each a job of its own (batch
  // printing); not printed when a copy was not, with its reason.
  PrintOutcome PrintCopies();
  // The page, begun, printed and ended on a painter at the top of a page.
  void PrintPageOn(QPainter& page, PrintInfo& info);

  // The guarded document accessor.
  CSchDoc* GetDocument() { return core_->GetDocument(); }
  bool IsSelected(const void* item) const { return core_->IsSelected(item); }

  SchViewCore& Core() { return *core_; }
  SheetPrinter& Printer() { return core_->Printer(); }
  const SchViewCore& Core() const { return *core_; }

 private:
  // The job on the current printer without a dialog.
  bool DoPreparePrinting(PrintInfo& info);
  // One job of the page on the current printer.
  PrintOutcome PrintJobOnCurrentPrinter(PrintInfo& info);
  // The document's title: the job's name, and its PDF file's.
  std::string JobTitle();

  // The first fit as it was made, before the main window had its size.
  struct FirstFit {
    QSize frameSize;
    int32_t zoom;
    int32_t originX;
    int32_t originY;
  };
  void FitAgainAfterFirstResize();

  class Window;
  std::unique_ptr<Window> window_;
  std::optional<FirstFit> firstFit_;
  std::unique_ptr<SchViewCore> core_;
  std::unique_ptr<OleItemHost> oleItems_;  // the document's embedded objects
};

}  // namespace kv
