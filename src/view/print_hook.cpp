#include "view/print_hook.h"

namespace kv {

namespace {
PrintRenderer* g_printRenderer = nullptr;
}  // namespace

void SetPrintRenderer(PrintRenderer* renderer) { g_printRenderer = renderer; }

PrintRenderer* CurrentPrintRenderer() { return g_printRenderer; }

}  // namespace kv
