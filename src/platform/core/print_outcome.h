#pragma once
// What became of printing: a job printed, or not and why, and what a batch
// run did with the entries of its range. The reasons are the spooler's or
// the system's own words, for a person to read (UTF-8).

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

struct PrintOutcome {
  bool printed = true;
  std::string reason;  // empty when printed

  static PrintOutcome Failed(std::string why) { return {false, std::move(why)}; }
};

// What a batch run did with the entries of its range: the sheets printed,
// those printed with something left out, those not printed and why, and
// those it never reached because it stopped. Paths name the files on this
// machine.
struct BatchOutcome {
  struct Miss {
    std::string path;
    std::string reason;
  };

  // The run did not start (its message says why).
  bool refused = false;
  std::vector<std::string> printed;
  // Printed, with the messages that said what was left out.
  std::vector<Miss> incomplete;
  std::vector<Miss> unprinted;
  std::vector<std::string> unreached;
  // The sheets among `unprinted` whose job the printer did not take.
  size_t refusedJobs = 0;
  // The PDF file that the run wrote its pages into, when the current
  // printer is a PDF file and the run printed a page; empty otherwise.
  std::string pdfFile;
  // Writing that file; printed also when there was no file to write.
  PrintOutcome pdfOutcome;

  // The entries of the range that the run was to print.
  size_t Total() const { return printed.size() + incomplete.size() + unprinted.size() + unreached.size(); }
  // Every job the run sent reached its printer, and its file was written.
  bool JobsDelivered() const { return refusedJobs == 0 && pdfOutcome.printed; }
  // The run printed every entry of its range whole, and there was one.
  bool PrintedEverything() const {
    return !refused && !printed.empty() && incomplete.empty() && unprinted.empty() && unreached.empty() &&
           pdfOutcome.printed;
  }
};

}  // namespace kv
