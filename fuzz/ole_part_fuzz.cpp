// The OLE-part reader on any bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/ole_part.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::MemorySource source(std::span<const uint8_t>(data, size));
  kv::OlePart part;
  std::string error;
  bool ok = kv::ReadOlePart(source, &part, &error);
  if (part.items.size() > part.storedCount) __builtin_trap();
  if (ok != (part.items.size() == part.storedCount && error.empty())) __builtin_trap();
  if (source.Position() > size) __builtin_trap();
  for (const kv::OleItem& item : part.items) {
    if (item.className != kv::kOleItemClassName) __builtin_trap();
    if (!kv::HasCompoundFileSignature(item.storage)) __builtin_trap();
  }
  return 0;
}
