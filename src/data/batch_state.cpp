#include "data/batch_state.h"

namespace kv {

int g_batchMode = 0;

void ResetBatchMode() { g_batchMode = 0; }

}  // namespace kv
