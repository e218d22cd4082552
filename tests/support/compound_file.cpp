#include "support/compound_file.h"

#include <string_view>

#include "support/byte_writer.h"

namespace kvtest {

namespace {
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kAllocationSector = 0xFFFFFFFD;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr size_t kSectorBytes = 512;
constexpr size_t kHeaderSectorSlots = 109;

// A directory entry of 128 bytes; an empty name makes an unused entry.
void PutDirectoryEntry(ByteWriter& w, std::u16string_view name, uint8_t type) {
  size_t start = w.size();
  for (char16_t c : name) w.u16(static_cast<uint16_t>(c));
  if (!name.empty()) w.u16(0);
  w.zeros(64 - (w.size() - start));
  w.u16(name.empty() ? 0 : static_cast<uint16_t>(2 * (name.size() + 1)));
  w.u8(type).u8(name.empty() ? 0 : 1);                  // colour: black
  w.u32(kNoEntry).u32(kNoEntry).u32(kNoEntry);          // left, right, child
  w.zeros(16 + 4 + 8 + 8);                              // class id, state, times
  w.u32(name.empty() ? 0 : kEndOfChain).u32(0).u32(0);  // first sector, size
}
}  // namespace

std::vector<uint8_t> MinimalCompoundFile() {
  ByteWriter w;
  w.bytes(kCompoundFileSignature).zeros(16);
  w.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6);
  w.u32(0);                   // directory sectors (always 0 in version 3)
  w.u32(1);                   // allocation-table sectors
  w.u32(1);                   // first directory sector
  w.u32(0);                   // transaction signature
  w.u32(4096);                // small-stream cutoff
  w.u32(kEndOfChain).u32(0);  // small allocation table: none
  w.u32(kEndOfChain).u32(0);  // further sector lists: none
  w.u32(0);                   // the allocation table lives in sector 0
  for (size_t i = 1; i < kHeaderSectorSlots; ++i) w.u32(kFreeSector);

  // Sector 0: the allocation table.
  w.u32(kAllocationSector).u32(kEndOfChain);
  for (size_t i = 2; i < kSectorBytes / 4; ++i) w.u32(kFreeSector);

  // Sector 1: the directory.
  PutDirectoryEntry(w, u"Root Entry", 5);
  for (int i = 0; i < 3; ++i) PutDirectoryEntry(w, u"", 0);
  return w.take();
}

}  // namespace kvtest
