#pragma once
// One print job sent to a CUPS queue through libcups: a PDF document,
// checked at every step. A job is printed once the queue has taken the
// whole document; what the printer does with it afterwards is CUPS's.

#include <span>
#include <string>

#include "platform/core/print_outcome.h"

namespace kv {

// A stopped queue takes no job (it would only wait there); a queue that
// refuses jobs, an unknown queue and a server that cannot be reached give
// the server's or libcups's reason. A job that fails halfway is cancelled.
PrintOutcome SubmitPdfJob(const std::string& queue, const std::string& title, std::span<const char> pdf);

}  // namespace kv
