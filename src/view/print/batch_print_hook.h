#pragma once
// The batch run that a print request hands a selection of project sheets
// to: installed by the application; while none is installed such a request
// prints nothing.

#include "platform/core/print_outcome.h"

namespace kv {

// The batch operation that prints every sheet of the run.
constexpr int kBatchOperationPrint = 11;

// The ranges of a run (ProcessRange); any other value covers no entry.
constexpr int kRangeChecked = 1;       // the checked entries of every group
constexpr int kRangeCurrentGroup = 2;  // every entry of the current group
constexpr int kRangeWholeProject = 3;  // every entry of the project

// operation, an argument that the run ignores, and the range: 1 the checked
// entries of every group, 2 every entry of the current group, 3 every entry
// of the project. What the run could not print comes back.
using BatchRunner = BatchOutcome (*)(int operation, int argument, int range);

void SetBatchRunner(BatchRunner runner);
BatchRunner CurrentBatchRunner();

}  // namespace kv
