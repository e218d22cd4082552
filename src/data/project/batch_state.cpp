#include "data/project/batch_state.h"

namespace kv {

int g_batchMode = 0;
int g_printDirect = 0;
int g_printCopies = 1;

void ResetBatchMode() {
  g_batchMode = 0;
  g_printDirect = 0;
  g_printCopies = 1;
}

}  // namespace kv
