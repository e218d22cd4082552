#pragma once
// One print job on the current printer: Begin gives a painter on a new
// page, laid out and at the resolution of the current printer; Finish
// sends the page to the printer's CUPS queue, or writes it into the PDF
// file named after the job. During a print run a job on a PDF-file printer
// adds its page to the run's file instead (print_run.h).

#include <memory>
#include <string>

#include "platform/core/print_outcome.h"
#include "platform/qt/current_printer.h"

class QPainter;

namespace kv {

class PdfDocument;

class PrintJob {
 public:
  // `title` (cp1252) names the job, and its PDF file when nothing else does.
  explicit PrintJob(std::string title);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Null when the printer cannot take the job (Finish says why). Once.
  QPainter* Begin();
  // The page drawn (or not): printed when the queue took the whole job or
  // the page went into its file.
  PrintOutcome Finish();

 private:
  std::string title_;
  PrinterChoice choice_;
  std::unique_ptr<PdfDocument> own_;  // the job's own document, outside a run
  PdfDocument* document_ = nullptr;
  QPainter* painter_ = nullptr;
};

}  // namespace kv
