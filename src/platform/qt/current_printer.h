#pragma once
// The program's current printer: one for the whole application. It is the
// queue or PDF file that print setup chose for the session; until then the
// user's default CUPS queue (LPDEST and PRINTER pick one, as for lp); and
// without any, a PDF file. Jobs and previews are drawn at the printer's own
// resolution: a queue's default resolution when it reports one, else that
// of a high-resolution printer.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <string>
#include <string_view>

class QPrinter;

namespace kv {

// The resolution of a printer that reports none, and of a PDF file.
inline constexpr int kHighResolutionDpi = 1200;

struct PrinterChoice {
  std::string queue;    // a CUPS queue; empty for a PDF file
  std::string pdfFile;  // the PDF file; empty: named after what is printed
  bool IsPdfFile() const { return queue.empty(); }
};

// What print jobs are drawn like: paper, orientation, margins and
// resolution, on a printer that writes PDF (never sent anywhere itself;
// jobs go through PrintJob). Made when first asked for.
QPrinter& CurrentPrinter();
const PrinterChoice& CurrentPrinterChoice();

// Print setup's choice for the rest of the session, on `paper` in that
// orientation. A queue brings its own margins and resolution.
void ChooseCurrentPrinter(PrinterChoice choice, const QPageSize& paper, QPageLayout::Orientation orientation);
// Forgets the choice; the system's default is looked up again when next
// asked for (tests).
void ResetCurrentPrinter();

// The profile's setting of the PDF file that prints go to.
inline constexpr char kPrintSection[] = "Print";
inline constexpr char kPdfFileKey[] = "PdfFile";

// The absolute path of the PDF file that a print named `documentName` (a
// sheet's or a project's name, cp1252) goes to on a PDF-file printer: the
// file chosen in print setup, else the profile's "Print"/"PdfFile", else the
// name in the current directory with ".pdf" in place of a sheet's or a
// project's extension (and after any other).
QString PdfFileFor(std::string_view documentName);

// The current printer as the print dialog names it, cp1252: "<queue> on
// <where it prints>" (only the queue when CUPS says nothing of that), or
// "PDF file on <the file for documentName>".
std::string CurrentPrinterText(std::string_view documentName);

}  // namespace kv
