/*
 * Gathers the program's five resource tables into one set and installs that set as the resource
 * source.
 */
#include "resources/program_resources.h"

namespace kv {

std::array<ResourceSpan, kProgramSpanCount> ProgramResourceSpans() {
  return {kProgramStrings, kProgramMenus, kProgramAccelerators, kProgramDialogs, kProgramImages};
}

const ResourceSet& ProgramResourceSet() {
  // Static, and built before the set, because the set keeps a pointer into this array.
  static const std::array<ResourceSpan, kProgramSpanCount> spans = ProgramResourceSpans();
  static const ResourceSet set{kResourceLayoutVersion, static_cast<uint32_t>(spans.size()), spans.data()};
  return set;
}

void UseProgramResources() { SetResourceSource(&ProgramResourceSet()); }

}  // namespace kv
