// The compound-file reader and the cached-presentation parser on any bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/storage/compound_file.h"
#include "platform/storage/ole_presentation.h"
#include "platform/storage/storage_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> image(data, size);
  kv::CompoundFile file;
  if (file.Open(image)) {
    std::vector<uint8_t> stream;
    const std::vector<std::u16string> names = file.RootStreamNames();
    if (names.size() > kv::kMaxCompoundDirectoryEntries) __builtin_trap();
    for (const std::u16string& name : names) {
      if (file.ReadRootStream(name, &stream) && stream.size() > size) __builtin_trap();
    }
  }
  const std::vector<kv::OlePresentation> presentations = kv::ReadOlePresentations(image);
  if (presentations.size() > kv::kMaxOlePresentationStreams) __builtin_trap();
  for (const kv::OlePresentation& p : presentations) {
    if (p.data.size() > size) __builtin_trap();
  }
  // The same bytes as one presentation stream.
  kv::OlePresentation one;
  if (kv::ParseOlePresentation(image, &one) && one.data.size() > size) __builtin_trap();
  return 0;
}
