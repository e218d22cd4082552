#pragma once
// A print run: jobs that belong together (a batch run over a project).
// While one lasts, every job on a PDF-file printer adds its page, in the
// order printed, to the run's one file, named after the run; the file is
// written when the run ends and appears whole: with the pages printed so
// far also when the run stopped early, not at all when none was printed.
// On a CUPS queue each job stays a job of its own and the run does nothing.

#include <QString>
#include <memory>
#include <string>

#include "platform/core/print_outcome.h"

namespace kv {

class PdfDocument;

class PrintRun {
 public:
  // `name` (cp1252) names the file, as PdfFileFor does. A run started
  // while another lasts adds its pages to that one.
  explicit PrintRun(std::string_view name);
  ~PrintRun();
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;

  struct Written {
    QString file;          // the file written; empty when none was
    PrintOutcome outcome;  // writing it
  };
  // Ends the run and writes its file. Once; later calls write nothing.
  Written Finish();

  // The document that jobs on a PDF-file printer add their pages to while
  // a run lasts; null otherwise.
  static PdfDocument* ActiveDocument();

 private:
  std::unique_ptr<PdfDocument> document_;  // null unless this run collects pages
};

}  // namespace kv
