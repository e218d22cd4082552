#include "platform/qt/paint_scope.h"

#include <utility>
#include <vector>

namespace kv {

namespace {

int g_depth = 0;

std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

}  // namespace

PaintScope::PaintScope() { ++g_depth; }

PaintScope::~PaintScope() {
  if (--g_depth > 0) return;
  // Actions may paint again and queue more; each batch is taken first.
  while (!Pending().empty() && g_depth == 0) {
    std::vector<std::function<void()>> batch;
    batch.swap(Pending());
    for (auto& action : batch) action();
  }
}

bool PaintScope::Active() { return g_depth > 0; }

void PaintScope::AfterPaint(std::function<void()> action) {
  if (g_depth == 0) {
    action();
    return;
  }
  Pending().push_back(std::move(action));
}

}  // namespace kv
