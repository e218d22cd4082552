#pragma once
// The smallest well-formed compound file (version 3, 512-byte sectors): the
// header, one allocation-table sector and one directory sector holding only
// the root storage. It stands in for an embedded object's storage where its
// content does not matter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

constexpr uint8_t kCompoundFileSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

std::vector<uint8_t> MinimalCompoundFile();

// A version-3 compound file whose root storage holds the streams, in order.
// Streams under 4,096 bytes go into the small-sector container; the others
// take whole sectors. Sectors in order: the allocation table, the directory
// (four entries a sector: the root, then the streams), the small-sector
// table, the small-sector container, the large streams.
struct CompoundStream {
  std::u16string name;
  std::vector<uint8_t> data;
};

struct CompoundLayout {
  uint32_t fatSectors = 0;
  uint32_t directorySector = 0;
  uint32_t miniFatSector = 0;
  uint32_t containerSector = 0;
  std::vector<uint32_t> streamStarts;  // per stream: its first sector or small sector
  std::vector<bool> streamIsSmall;

  // File offsets to patch a fixture with.
  static size_t SectorOffset(uint32_t sector) { return (size_t{sector} + 1) * 512; }
  static size_t FatEntryOffset(uint32_t sector) { return SectorOffset(0) + 4 * size_t{sector}; }
  size_t MiniFatEntryOffset(uint32_t smallSector) const { return SectorOffset(miniFatSector) + 4 * size_t{smallSector}; }
  // Directory entry i (0 the root, i the stream i - 1).
  size_t EntryOffset(uint32_t i) const { return SectorOffset(directorySector + i / 4) + 128 * size_t{i % 4}; }
};

std::vector<uint8_t> CompoundFileWithStreams(const std::vector<CompoundStream>& streams,
                                             CompoundLayout* layout = nullptr);

}  // namespace kvtest
