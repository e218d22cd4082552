// The sheet view's printing: the print dialog in place of the system's,
// batch runs for a selection of sheets, print preview and the page, each
// job on the current printer.

#include <QAction>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_job.h"
#include "platform/qt/qpainter_dc.h"
#include "view/print/batch_print_hook.h"
#include "view/print/print_dialog_values.h"
#include "view/window/internal_print_dialog.h"
#include "view/window/sch_view.h"
#include "view/window/sel_process_dialog.h"

namespace kv {

namespace {

void ReportPrintStartFailed() {
  Prompt(LoadResourceString(IDS_PRINT_START_FAILED), PromptButtons::Ok, PromptIcon::Exclamation);
}

void ShowDialogValues(CInternalPrint& dialog, const PrintDialogValues& values) {
  dialog.m_bCurrentSheetOnly = values.currentSheetOnly;
  dialog.m_bAutoScale = values.autoScale;
  dialog.m_strScale = values.scale;
  dialog.m_strOffsetX = values.offsetX;
  dialog.m_strOffsetY = values.offsetY;
  dialog.m_strCopies = values.copies;
  dialog.m_nColorMode = values.colorMode;
}

PrintDialogValues DialogValues(const CInternalPrint& dialog) {
  PrintDialogValues values;
  values.autoScale = dialog.m_bAutoScale;
  values.scale = dialog.m_strScale;
  values.offsetX = dialog.m_strOffsetX;
  values.offsetY = dialog.m_strOffsetY;
  values.copies = dialog.m_strCopies;
  values.colorMode = dialog.m_nColorMode;
  values.currentSheetOnly = dialog.m_bCurrentSheetOnly;
  values.previewRequested = dialog.m_bPreviewRequested;
  return values;
}

}  // namespace

// There is always a current printer: a CUPS queue, else a PDF file.
bool CSchView::DoPreparePrinting(PrintInfo&) { return true; }

bool CSchView::OnPreparePrinting(PrintInfo& info) {
  info.SetMinPage(1);
  info.SetMaxPage(1);
  if (info.m_bPreview) return DoPreparePrinting(info);
  if (g_printDirect != 0) return DoPreparePrinting(info);

  // The dialogs go before a batch run starts: the run may close this view,
  // and with it every window it parents.
  PrintDialogValues values;
  {
    CInternalPrint dialog(this);
    ShowDialogValues(dialog, InitialPrintDialogValues());
    dialog.m_strSheetName = JobTitle();
    dialog.m_strProjectName = g_projectName;
    if (dialog.DoModal() != IDC_OK) return false;
    values = DialogValues(dialog);
  }
  StorePrintDialogValues(values);

  if (!values.currentSheetOnly) {
    int choice = 0;
    {
      CSelProcess selection(this);
      selection.m_nChoice = 1;
      selection.m_bAllowCurrentSheet = 1;
      if (selection.DoModal() != IDC_OK) return false;
      choice = selection.m_nChoice;
    }
    if (choice >= 1 && choice <= 3) {
      g_printDirect = 1;
      BatchOutcome outcome;
      if (BatchRunner run = CurrentBatchRunner()) outcome = run(kBatchOperationPrint, 1, choice);
      g_printCopies = 1;
      g_printDirect = 0;
      // Said once for the run, not once per sheet.
      if (!outcome.JobsDelivered()) ReportPrintStartFailed();
      // The run may have closed this view: nothing of it is used from here.
      return false;
    }
  }
  if (values.previewRequested) {
    OnFilePrintPreview();
    return false;
  }
  return DoPreparePrinting(info);
}

void CSchView::OnPrepareDC(Dc& dc, PrintInfo* info) {
  ScrollView::OnPrepareDC(dc, info);
  if (!info) return;
  dc.SetMapMode(kMmLoMetric);
  dc.SetGraphicsMode(kGmCompatible);
}

void CSchView::OnBeginPrinting(Dc& dc, PrintInfo&) {
  dc.SetMapMode(kMmLoMetric);
  dc.SetGraphicsMode(kGmCompatible);
}

void CSchView::OnPrint(Dc& dc, PrintInfo& info) { core_->OnPrint(dc, info.m_rectDraw); }

void CSchView::PrintPageOn(QPainter& page, PrintInfo& info) {
  if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(page.device())) info.m_rectDraw = PrintableArea(*paged);
  QPainterDc dc(page, true);
  OnBeginPrinting(dc, info);
  for (info.currentPage = info.minPage; info.currentPage <= info.maxPage; ++info.currentPage) {
    OnPrepareDC(dc, &info);
    OnPrint(dc, info);
  }
  OnEndPrinting(dc, info);
}

std::string CSchView::JobTitle() {
  const CSchDoc* document = GetDocument();
  return document ? document->GetTitle() : std::string();
}

PrintOutcome CSchView::PrintJobOnCurrentPrinter(PrintInfo& info) {
  PrintJob job(JobTitle());
  if (QPainter* page = job.Begin()) PrintPageOn(*page, info);
  return job.Finish();
}

PrintOutcome CSchView::OnFilePrint() {
  PrintInfo info;
  // A refused job may come back from a batch run that closed this view.
  if (!OnPreparePrinting(info)) return {};
  PrintOutcome outcome = PrintJobOnCurrentPrinter(info);
  if (!outcome.printed && g_printDirect == 0) ReportPrintStartFailed();
  return outcome;
}

void CSchView::OnFilePrintPreview() {
  PrintInfo info;
  info.m_bPreview = true;
  if (!OnPreparePrinting(info)) {
    Prompt(LoadResourceString(IDS_COMMAND_FAILED), PromptButtons::Ok, PromptIcon::Exclamation);
    return;
  }
  QPrintPreviewDialog preview(&CurrentPrinter(), this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &info](QPrinter* printer) {
    QPainter page(printer);
    if (page.isActive()) PrintPageOn(page, info);
  });
  // The preview's Print goes to the print command, as the editor's does,
  // not into a file of Qt's choosing.
  bool printAsked = false;
  const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : preview.findChildren<QAction*>()) {
    if (action->text() != printText) continue;
    QObject::disconnect(action, nullptr, &preview, nullptr);
    connect(action, &QAction::triggered, &preview, [&preview, &printAsked] {
      printAsked = true;
      preview.accept();
    });
  }
  preview.exec();
  if (printAsked) OnFilePrint();
}

PrintOutcome CSchView::PrintCopies() {
  PrintOutcome sheet;
  for (int copy = 0; copy < g_printCopies; ++copy) {
    PrintOutcome outcome = OnFilePrint();
    if (!outcome.printed && sheet.printed) sheet = std::move(outcome);
  }
  return sheet;
}

}  // namespace kv
