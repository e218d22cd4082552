// The sheet view's printing: the print dialog in place of the system's,
// batch runs for a selection of sheets, print preview and the page.

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "data/batch_state.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/qpainter_dc.h"
#include "view/batch_print_hook.h"
#include "view/print_dialog_values.h"
#include "view/window/internal_print_dialog.h"
#include "view/window/sch_view.h"
#include "view/window/sel_process_dialog.h"

namespace kv {

namespace {

// The printer that the platform's own print dialog sets up while the system
// has none, and the device of a preview then.
QPrinter& FallbackPrinter() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer;
}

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

bool CSchView::DoPreparePrinting(PrintInfo& info) {
  info.printer = CurrentPrinter();
  if (info.printer) return true;
  if (info.m_bPreview) {
    info.printer = &FallbackPrinter();
    return true;
  }
  // Unattended runs never wait on a dialog; the run reports what it missed.
  if (g_printDirect != 0) {
    ++g_unprintedSheets;
    return false;
  }
  QPrintDialog dialog(&FallbackPrinter(), this);
  if (dialog.exec() != QDialog::Accepted) return false;
  info.printer = &FallbackPrinter();
  return true;
}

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
      g_unprintedSheets = 0;
      if (BatchRunner run = CurrentBatchRunner()) run(kBatchOperationPrint, 1, choice);
      g_printCopies = 1;
      g_printDirect = 0;
      // Said once for the run, not once per sheet.
      if (g_unprintedSheets > 0) ReportPrintStartFailed();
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

bool CSchView::PrintPageOn(QPrinter& printer, PrintInfo& info) {
  info.printer = &printer;
  info.m_rectDraw = PrintableArea(printer);
  QPainterDc dc(printer, true);
  if (!dc.IsActive()) return false;
  OnBeginPrinting(dc, info);
  for (info.currentPage = info.minPage; info.currentPage <= info.maxPage; ++info.currentPage) {
    OnPrepareDC(dc, &info);
    OnPrint(dc, info);
  }
  OnEndPrinting(dc, info);
  return true;
}

void CSchView::OnFilePrint() {
  PrintInfo info;
  // A refused job may come back from a batch run that closed this view.
  if (!OnPreparePrinting(info)) return;
  if (!info.printer || PrintPageOn(*info.printer, info)) return;
  if (g_printDirect != 0) {
    ++g_unprintedSheets;
  } else {
    ReportPrintStartFailed();
  }
}

void CSchView::OnFilePrintPreview() {
  PrintInfo info;
  info.m_bPreview = true;
  if (!OnPreparePrinting(info) || !info.printer) {
    Prompt(LoadResourceString(IDS_COMMAND_FAILED), PromptButtons::Ok, PromptIcon::Exclamation);
    return;
  }
  QPrintPreviewDialog preview(info.printer, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &info](QPrinter* printer) {
    if (printer) PrintPageOn(*printer, info);
  });
  preview.exec();
}

void CSchView::PrintCopies() {
  for (int copy = 0; copy < g_printCopies; ++copy) OnFilePrint();
}

}  // namespace kv
