#pragma once
// The reasons a batch run gives for what it did not print, and the lines in
// which a print run that nobody watches says so on its way out.

#include <string>
#include <vector>

#include "platform/core/print_outcome.h"

namespace kv {

// Why a printable document of the range was not printed.
inline constexpr char kDocumentNotHandedOut[] =
    "a batch run hands no document to another program; open it from the project";
// Why a sheet of a version that is not read printed empty.
inline constexpr char kFormatNotRead[] = "the viewer does not read a sheet of this version; it printed empty";

// The messages of one step (cp1252 texts), as one reason: the texts joined
// by "; ", or `fallback` when there were none.
std::string ReasonOf(const std::vector<std::string>& messages, const std::string& fallback);

// Lines that name what the run did not print and sum it up; none when it
// printed everything.
std::vector<std::string> DescribeShortfall(const BatchOutcome& outcome);

}  // namespace kv
