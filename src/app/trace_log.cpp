#include "app/trace_log.h"

#include <memory>

#include "platform/core/dynamic_library.h"
#include "platform/core/trace.h"

namespace kv {

namespace {
std::unique_ptr<DynamicLibrary>& TraceLibrary() {
  static std::unique_ptr<DynamicLibrary> library;
  return library;
}
}  // namespace

void BindTraceLog() {
  g_writeError = nullptr;
  TraceLibrary() = DynamicLibrary::OpenFromProgramFolder("KavoDeb");
  if (TraceLibrary())
    g_writeError = reinterpret_cast<WriteErrorFn>(TraceLibrary()->Symbol("WriteError"));
  Trace("Start Session");
}

void ReleaseTraceLog() {
  Trace("End Session");
  g_writeError = nullptr;
  TraceLibrary().reset();
}

bool TraceLogLoaded() { return TraceLibrary() != nullptr; }

}  // namespace kv
