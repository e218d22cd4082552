#pragma once
// Read-only access to the streams of a compound file (the structured storage
// of an embedded object) held in memory: version 3 (512-byte sectors) and
// version 4 (4,096-byte sectors), small streams through the small-sector
// table. Only what drawing a cached presentation needs: the root storage's
// streams by name.
//
// The image is untrusted: every sector lies wholly inside it, every chain is
// walked at most once per sector (a loop fails the read), and sizes are
// capped by storage_limits.h. A broken file opens as nothing or yields no
// stream; it never reads outside the image.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct CompoundEntry {
  std::u16string name;
  uint8_t type = 0;  // 1 storage, 2 stream, 5 root
  uint32_t left = 0;
  uint32_t right = 0;
  uint32_t child = 0;
  uint32_t start = 0;
  uint64_t size = 0;
};

class CompoundFile {
 public:
  // False, with nothing open, for an image whose header, sector tables or
  // directory are broken. The image must outlive the object.
  bool Open(std::span<const uint8_t> image);
  bool IsOpen() const { return !entries_.empty(); }

  // The streams directly inside the root storage, in directory order.
  std::vector<std::u16string> RootStreamNames() const;
  // The root storage's stream `name` (ASCII letters compared without case);
  // false when there is none or its sectors are broken.
  bool ReadRootStream(std::u16string_view name, std::vector<uint8_t>* data) const;

 private:
  std::vector<uint32_t> RootChildren() const;
  bool ReadChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t size, bool small,
                 std::vector<uint8_t>* data) const;
  bool CopySector(uint32_t sector, bool small, size_t offset, size_t count, uint8_t* out) const;

  std::span<const uint8_t> image_;
  uint32_t sectorShift_ = 9;
  uint32_t miniCutoff_ = 4096;
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> miniFat_;
  std::vector<uint8_t> miniStream_;
  std::vector<CompoundEntry> entries_;
};

}  // namespace kv
