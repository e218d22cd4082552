#pragma once
// Whether a batch run is going on: 1 while a batch runs and after a "/PRINT"
// run. Loading a sheet then keeps the stored text boxes; the batch run owns
// the value and sets it.

namespace kv {

extern int g_batchMode;

// 1 when sheets print without a dialog on the current printer (a "/PRINT"
// run); the print command reads it.
extern int g_printDirect;

// How many times batch printing prints each sheet: 1 outside a print
// request, set from the print dialog until its batch run ends.
extern int g_printCopies;

// All three back to their start (0, 0 and 1 copy; for tests).
void ResetBatchMode();

}  // namespace kv
