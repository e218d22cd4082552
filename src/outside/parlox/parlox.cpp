// Stand-in for the language module: the program's whole resource set, in
// English, plus the resources that only the module carries.

#include <array>

#include "outside/parlox/parlox_extras.h"
#include "resources/program_resources.h"

extern "C" __attribute__((visibility("default"))) const kv::ResourceSet* LanguageResourceSet() {
  static const auto spans = [] {
    std::array<kv::ResourceSpan, kv::kProgramSpanCount + 1> all{};
    auto program = kv::ProgramResourceSpans();
    for (size_t i = 0; i < program.size(); ++i) all[i] = program[i];
    all.back() = kv::kLanguageExtras;
    return all;
  }();
  static const kv::ResourceSet set{kv::kResourceLayoutVersion, static_cast<uint32_t>(spans.size()), spans.data()};
  return &set;
}
