#pragma once
// Whether a batch run is going on: 1 while a batch runs and after a "/PRINT"
// run. Loading a sheet then keeps the stored text boxes; the batch run owns
// the value and sets it.

namespace kv {

extern int g_batchMode;

// 1 when sheets print without a dialog on the current printer (a "/PRINT"
// run); the print command reads it.
extern int g_printDirect;

// Both back to 0 (for tests).
void ResetBatchMode();

}  // namespace kv
