// The version check on any bytes, for every file kind and all three variants.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/records/file_banner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  for (kv::FileKind kind : {kv::kKindSheet, kv::kKindProject, kv::kKindLibrary, kv::kKindSideFile}) {
    kv::MemorySource a(bytes), b(bytes), c(bytes);
    int versions[3] = {kv::CheckFileHeader(a, kind), kv::CheckArchiveHeader(b, kind), kv::CheckStreamHeader(c, kind)};
    for (int v : versions) {
      if (v != 0 && v != 1 && v != 2 && v != 3 && v != 5 && v != 7 && v != 10) __builtin_trap();
    }
    if (size >= 50 && (a.Position() != 50 || b.Position() != 50 || c.Position() != 50)) __builtin_trap();
  }
  return 0;
}
