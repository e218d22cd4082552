#pragma once
// The program's own resource set, compiled into the program. Each table of
// resources is a span; the language module builds its set from the same
// spans and adds its own.

#include <array>

#include "platform/core/resource_source.h"

namespace kv {

extern const ResourceSpan kProgramStrings;
extern const ResourceSpan kProgramMenus;
extern const ResourceSpan kProgramAccelerators;
extern const ResourceSpan kProgramDialogs;
extern const ResourceSpan kProgramImages;

inline constexpr size_t kProgramSpanCount = 5;
// The spans above, in the order in which the program's set searches them.
std::array<ResourceSpan, kProgramSpanCount> ProgramResourceSpans();

const ResourceSet& ProgramResourceSet();

// Makes the program's own set the source of every resource.
void UseProgramResources();

}  // namespace kv
