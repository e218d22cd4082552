#pragma once
// What a batch run did with the entries of its range: the sheets printed,
// those printed with something left out, those not printed and why, and
// those it never reached because it stopped. A print run that nobody watches
// says on its way out what it did not print.

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// Why a printable document of the range was not printed.
inline constexpr char kDocumentNotHandedOut[] =
    "a batch run hands no document to another program; open it from the project";
// Why a sheet of a version that is not read printed empty.
inline constexpr char kFormatNotRead[] = "the viewer does not read a sheet of this version; it printed empty";
// Why a sheet that the printer did not take was not printed.
inline constexpr char kPrinterRefused[] = "no printer is set up, or the printer refused the job";

// Paths name the files on this machine; reasons are UTF-8 text.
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

  // The entries of the range that the run was to print.
  size_t Total() const { return printed.size() + incomplete.size() + unprinted.size() + unreached.size(); }
  // True when the run printed every entry of its range whole, and there was one.
  bool PrintedEverything() const;
};

// The messages of one step (cp1252 texts), as one reason: the texts joined
// by "; ", or `fallback` when there were none.
std::string ReasonOf(const std::vector<std::string>& messages, const std::string& fallback);

// Lines that name what the run did not print and sum it up; none when it
// printed everything.
std::vector<std::string> DescribeShortfall(const BatchOutcome& outcome);

}  // namespace kv
