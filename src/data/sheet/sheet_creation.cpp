/*
 * Holds the one creation request that the sheet code shares.
 */
#include "data/sheet/sheet_creation.h"

namespace kv {

SheetCreation g_sheetCreation;

void ResetSheetCreation() { g_sheetCreation = SheetCreation{}; }

}  // namespace kv
