// Both configuration readers on any bytes: the user's file and the
// line-type and colour file, from the defaults each time.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/config/config_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  kv::ResetConfigDefaults();
  kv::MemorySource user(bytes);
  bool complete = kv::ReadConfigFrom(user);
  if (user.Position() > size || (complete && user.AtEnd())) __builtin_trap();
  kv::ExpandDefaultFolders();

  kv::MemorySource lines(bytes);
  kv::ReadLinesAndColorsFrom(lines);
  if (lines.Position() > size) __builtin_trap();
  return 0;
}
