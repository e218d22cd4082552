#pragma once
// What became of printing: a job printed, or not and why, and what a batch
// run left unprinted. The reasons are the spooler's or the system's own
// words, for a person to read.

#include <string>
#include <vector>

namespace kv {

struct PrintOutcome {
  bool printed = true;
  std::string reason;  // empty when printed

  static PrintOutcome Failed(std::string why) { return {false, std::move(why)}; }
};

// A sheet of a batch run that was not printed.
struct UnprintedSheet {
  std::string path;
  std::string reason;
};

// What a batch run that prints reports to whoever started it.
struct BatchPrintReport {
  // In the order of the run.
  std::vector<UnprintedSheet> unprinted;
  // The PDF file that the run wrote its pages into, when the current
  // printer is a PDF file and the run printed a page; empty otherwise.
  std::string pdfFile;
  // Writing that file; printed also when there was no file to write.
  PrintOutcome pdfOutcome;

  bool Complete() const { return unprinted.empty() && pdfOutcome.printed; }
};

}  // namespace kv
