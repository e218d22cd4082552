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
void PutDirectoryEntry(ByteWriter& w, std::u16string_view name, uint8_t type, uint32_t right = kNoEntry,
                       uint32_t child = kNoEntry, uint32_t start = kEndOfChain, uint32_t size = 0) {
  const size_t nameStart = w.size();
  for (char16_t c : name) w.u16(static_cast<uint16_t>(c));
  if (!name.empty()) w.u16(0);
  w.zeros(64 - (w.size() - nameStart));
  w.u16(name.empty() ? 0 : static_cast<uint16_t>(2 * (name.size() + 1)));
  w.u8(type).u8(name.empty() ? 0 : 1);                  // colour: black
  w.u32(kNoEntry).u32(right).u32(child);                 // left, right, child
  w.zeros(16 + 4 + 8 + 8);                               // class id, state, times
  w.u32(name.empty() ? 0 : start).u32(size).u32(0);      // first sector, size
}

uint32_t SectorsFor(size_t bytes, size_t unit) { return static_cast<uint32_t>((bytes + unit - 1) / unit); }

// Sectors first .. first + count - 1 chained in `table`.
void Chain(std::vector<uint32_t>& table, uint32_t first, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 < count ? first + i + 1 : kEndOfChain;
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

std::vector<uint8_t> CompoundFileWithStreams(const std::vector<CompoundStream>& streams, CompoundLayout* layout) {
  constexpr size_t kCutoff = 4096;
  constexpr size_t kSmall = 64;
  CompoundLayout l;
  std::vector<uint8_t> container;
  std::vector<uint32_t> miniTable;
  uint32_t largeSectors = 0;
  for (const CompoundStream& stream : streams) {
    const bool small = stream.data.size() < kCutoff;
    l.streamIsSmall.push_back(small);
    if (small) {
      const uint32_t first = static_cast<uint32_t>(container.size() / kSmall);
      const uint32_t count = SectorsFor(stream.data.size(), kSmall);
      l.streamStarts.push_back(count ? first : kEndOfChain);
      miniTable.resize(first + count);
      Chain(miniTable, first, count);
      container.insert(container.end(), stream.data.begin(), stream.data.end());
      container.resize(size_t{first + count} * kSmall);
    } else {
      l.streamStarts.push_back(largeSectors);  // relative until the layout is known
      largeSectors += SectorsFor(stream.data.size(), kSectorBytes);
    }
  }
  const uint32_t directorySectors = SectorsFor(streams.size() + 1, 4);
  const uint32_t miniFatSectors = SectorsFor(miniTable.size() * 4, kSectorBytes);
  const uint32_t containerSectors = SectorsFor(container.size(), kSectorBytes);
  const uint32_t others = directorySectors + miniFatSectors + containerSectors + largeSectors;
  l.fatSectors = 1;
  while (l.fatSectors * (kSectorBytes / 4) < l.fatSectors + others) ++l.fatSectors;
  l.directorySector = l.fatSectors;
  l.miniFatSector = l.directorySector + directorySectors;
  l.containerSector = l.miniFatSector + miniFatSectors;
  const uint32_t largeStart = l.containerSector + containerSectors;
  for (size_t i = 0; i < streams.size(); ++i) {
    if (!l.streamIsSmall[i]) l.streamStarts[i] += largeStart;
  }

  std::vector<uint32_t> fat(size_t{l.fatSectors} * (kSectorBytes / 4), kFreeSector);
  for (uint32_t i = 0; i < l.fatSectors; ++i) fat[i] = kAllocationSector;
  Chain(fat, l.directorySector, directorySectors);
  Chain(fat, l.miniFatSector, miniFatSectors);
  Chain(fat, l.containerSector, containerSectors);
  for (size_t i = 0; i < streams.size(); ++i) {
    if (!l.streamIsSmall[i]) Chain(fat, l.streamStarts[i], SectorsFor(streams[i].data.size(), kSectorBytes));
  }

  ByteWriter w;
  w.bytes(kCompoundFileSignature).zeros(16);
  w.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6);
  w.u32(0).u32(l.fatSectors).u32(l.directorySector).u32(0).u32(kCutoff);
  w.u32(miniFatSectors ? l.miniFatSector : kEndOfChain).u32(miniFatSectors);
  w.u32(kEndOfChain).u32(0);  // further sector lists: none (at most 109 table sectors)
  for (size_t i = 0; i < kHeaderSectorSlots; ++i) w.u32(i < l.fatSectors ? static_cast<uint32_t>(i) : kFreeSector);
  for (uint32_t entry : fat) w.u32(entry);

  PutDirectoryEntry(w, u"Root Entry", 5, kNoEntry, streams.empty() ? kNoEntry : 1,
                    containerSectors ? l.containerSector : kEndOfChain, static_cast<uint32_t>(container.size()));
  for (size_t i = 0; i < streams.size(); ++i) {
    const uint32_t next = i + 1 < streams.size() ? static_cast<uint32_t>(i + 2) : kNoEntry;
    PutDirectoryEntry(w, streams[i].name, 2, next, kNoEntry, streams[i].data.empty() ? kEndOfChain : l.streamStarts[i],
                      static_cast<uint32_t>(streams[i].data.size()));
  }
  for (size_t i = streams.size() + 1; i < size_t{directorySectors} * 4; ++i) PutDirectoryEntry(w, u"", 0);

  miniTable.resize(size_t{miniFatSectors} * (kSectorBytes / 4), kFreeSector);
  if (miniFatSectors) for (uint32_t entry : miniTable) w.u32(entry);
  container.resize(size_t{containerSectors} * kSectorBytes);
  w.bytes(container);
  for (size_t i = 0; i < streams.size(); ++i) {
    if (l.streamIsSmall[i]) continue;
    w.bytes(streams[i].data);
    w.zeros(SectorsFor(streams[i].data.size(), kSectorBytes) * kSectorBytes - streams[i].data.size());
  }
  if (layout) *layout = std::move(l);
  return w.take();
}

}  // namespace kvtest
