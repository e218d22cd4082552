/*
 * Keeps one program-wide batch callback, null until SetBatchRunner stores one.
 */
#include "view/print/batch_print_hook.h"

namespace kv {

namespace {
BatchRunner g_batchRunner = nullptr;
}  // namespace

void SetBatchRunner(BatchRunner runner) { g_batchRunner = runner; }

BatchRunner CurrentBatchRunner() { return g_batchRunner; }

}  // namespace kv
