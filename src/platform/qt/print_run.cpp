/*
 * One global pointer marks the run that collects pages, and print jobs reach its document through
 * ActiveDocument.
 */
#include "platform/qt/print_run.h"

#include "platform/qt/current_printer.h"
#include "platform/qt/pdf_document.h"

namespace kv {

namespace {

PrintRun* g_activeRun = nullptr;

}  // namespace

PrintRun::PrintRun(std::string_view name) {
  // A run that returns here keeps document_ null, so its Finish leaves the outer run collecting.
  if (g_activeRun || !CurrentPrinterChoice().IsPdfFile()) return;
  document_ = std::make_unique<PdfDocument>(PdfFileFor(name));
  g_activeRun = this;
}

PrintRun::~PrintRun() { Finish(); }

PrintRun::Written PrintRun::Finish() {
  if (g_activeRun == this) g_activeRun = nullptr;
  // Moving the document out makes a second Finish, such as the destructor's, find null.
  std::unique_ptr<PdfDocument> document = std::move(document_);
  // Jobs that found no file to write have said so themselves.
  if (!document || document->Pages() == 0) return {};
  if (!document->Commit()) return {{}, PrintOutcome::Failed(document->Error())};
  return {document->Path(), {}};
}

PdfDocument* PrintRun::ActiveDocument() { return g_activeRun ? g_activeRun->document_.get() : nullptr; }

}  // namespace kv
