#include "data/batch_state.h"

namespace kv {

int g_batchMode = 0;
int g_printDirect = 0;

void ResetBatchMode() {
  g_batchMode = 0;
  g_printDirect = 0;
}

}  // namespace kv
