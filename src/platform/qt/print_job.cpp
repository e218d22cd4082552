/*
 * Begin picks the document, the active run's or a new one in own_, and opens a page on it; Finish
 * commits a document of its own and, for a queue, submits the bytes.
 */
#include "platform/qt/print_job.h"

#include <QPrinter>

#include "platform/qt/cp1252_text.h"
#include "platform/qt/cups_job.h"
#include "platform/qt/pdf_document.h"
#include "platform/qt/print_run.h"

namespace kv {

PrintJob::PrintJob(std::string title) : title_(std::move(title)) {}

PrintJob::~PrintJob() = default;

QPainter* PrintJob::Begin() {
  if (document_) return nullptr;
  const QPrinter& printer = CurrentPrinter();
  choice_ = CurrentPrinterChoice();
  // Null here also when no run collects pages; the job then makes its own document.
  document_ = choice_.IsPdfFile() ? PrintRun::ActiveDocument() : nullptr;
  if (!document_) {
    own_ = choice_.IsPdfFile() ? std::make_unique<PdfDocument>(PdfFileFor(title_)) : std::make_unique<PdfDocument>();
    document_ = own_.get();
  }
  painter_ = document_->BeginPage(printer.pageLayout(), printer.resolution(), Cp1252ToQString(title_));
  return painter_;
}

PrintOutcome PrintJob::Finish() {
  if (!document_) return PrintOutcome::Failed("The print job was never started.");
  // A null painter after Begin means that BeginPage failed, so the document holds the reason.
  if (!painter_) return PrintOutcome::Failed(document_->Error());
  // A run's page is written with the run.
  if (!own_) return {};
  if (!own_->Commit()) return PrintOutcome::Failed(own_->Error());
  if (choice_.IsPdfFile()) return {};
  const QByteArray pdf = own_->Bytes();
  return SubmitPdfJob(choice_.queue, Cp1252ToQString(title_).toStdString(),
                      {pdf.constData(), static_cast<size_t>(pdf.size())});
}

}  // namespace kv
