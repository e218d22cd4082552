/*
 * Opens a compound-file image held in memory and copies out root-level streams by name. Open
 * builds the allocation table, the directory, the small-sector table and the small-stream
 * container in that order, because each later step follows chains through what came before. The
 * name and stream lookups then walk the root's sibling tree and read the chosen entry's sector
 * chain. The image is only viewed, while the tables are copies. The entries are stored last, so a
 * non-empty entry list marks a completed open.
 */
#include "platform/storage/compound_file.h"

#include <algorithm>
#include <cstring>

#include "platform/core/byte_order.h"
#include "platform/storage/ole_part.h"
#include "platform/storage/storage_limits.h"

namespace kv {

namespace {
constexpr size_t kHeaderBytes = 512;
constexpr size_t kHeaderTableSlots = 109;
constexpr size_t kEntryBytes = 128;
constexpr uint32_t kSmallSectorBytes = 64;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
constexpr uint8_t kStreamEntry = 2;
constexpr uint8_t kRootEntry = 5;

uint32_t U32(std::span<const uint8_t> bytes, size_t offset) { return LoadLE<uint32_t>(bytes.data() + offset); }

// Folds only a to z; other letters, accented ones included, must match exactly.
char16_t FoldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return FoldAscii(x) == FoldAscii(y);
         });
}

// The stored name length counts bytes including the two-byte terminator, so the loop stops one
// character early: a length of 10 gives four characters. A length of 0 or 2 gives an empty name,
// and the cap of 64 keeps the loop inside the name field, at most 31 characters.
CompoundEntry ReadEntry(const uint8_t* p, bool version3) {
  CompoundEntry entry;
  const uint16_t nameBytes = std::min<uint16_t>(LoadLE<uint16_t>(p + 64), 64);
  for (size_t i = 0; i + 2 < size_t{nameBytes}; i += 2) {
    entry.name.push_back(static_cast<char16_t>(LoadLE<uint16_t>(p + i)));
  }
  entry.type = p[66];
  entry.left = LoadLE<uint32_t>(p + 68);
  entry.right = LoadLE<uint32_t>(p + 72);
  entry.child = LoadLE<uint32_t>(p + 76);
  entry.start = LoadLE<uint32_t>(p + 116);
  // Version 3 files may leave garbage in the high half of the size.
  entry.size = version3 ? LoadLE<uint32_t>(p + 120) : LoadLE<uint64_t>(p + 120);
  return entry;
}
}  // namespace

bool CompoundFile::CopySector(uint32_t sector, bool small, size_t offset, size_t count, uint8_t* out) const {
  if (small) {
    const uint64_t at = uint64_t{sector} * kSmallSectorBytes + offset;
    // The offset is compared first, so the subtraction cannot wrap below zero.
    if (at > miniStream_.size() || count > miniStream_.size() - at) return false;
    std::memcpy(out, miniStream_.data() + at, count);
    return true;
  }
  // The header takes the place of one sector, so sector 0 begins at byte 512 with a shift of 9,
  // and sector 2 at 1536. Small sectors have no such header: number 3 begins at 192 of the
  // container. Widening to 64 bits before adding 1 keeps the number 0xFFFFFFFF from wrapping to 0.
  const uint64_t at = ((uint64_t{sector} + 1) << sectorShift_) + offset;
  if (at > image_.size() || count > image_.size() - at) return false;
  std::memcpy(out, image_.data() + at, count);
  return true;
}

// Follows the chain only until `size` bytes are copied; later links are ignored. A stream of 1000
// bytes in 512-byte sectors takes 512 bytes, then 488, so the final sector may be cut short after
// the bytes needed. Size 0 succeeds without looking at `start`. After a failure `data` may hold a
// partly filled buffer.
bool CompoundFile::ReadChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t size, bool small,
                             std::vector<uint8_t>* data) const {
  data->clear();
  const uint64_t available = small ? miniStream_.size() : image_.size();
  // Checked before the resize, so a false size cannot ask for more memory than the source itself
  // occupies.
  if (size > kMaxCompoundStreamBytes || size > available) return false;
  const size_t unit = small ? kSmallSectorBytes : (size_t{1} << sectorShift_);
  data->resize(static_cast<size_t>(size));
  std::vector<bool> visited(table.size(), false);
  uint32_t sector = start;
  for (size_t done = 0; done < data->size();) {
    // The range test must come first because it guards the index into `visited`. It also catches a
    // chain that ends too early, as the end mark is far larger than an ordinary table.
    if (sector >= table.size() || visited[sector]) return false;
    visited[sector] = true;
    const size_t count = std::min(unit, data->size() - done);
    if (!CopySector(sector, small, 0, count, data->data() + done)) return false;
    done += count;
    sector = table[sector];
  }
  return true;
}

// Starts from an empty object, so reopening keeps nothing of the former image. A failure further
// down may leave some tables filled, but the entries stay empty and the lookups find nothing.
bool CompoundFile::Open(std::span<const uint8_t> image) {
  *this = CompoundFile();
  if (image.size() < kHeaderBytes || !HasCompoundFileSignature(image)) return false;
  const uint16_t major = LoadLE<uint16_t>(image.data() + 26);
  const uint16_t shift = LoadLE<uint16_t>(image.data() + 30);
  // The 6 is the small-sector shift: 2 to the power 6 is the 64 bytes that kSmallSectorBytes
  // assumes.
  if (LoadLE<uint16_t>(image.data() + 28) != 0xFFFE || LoadLE<uint16_t>(image.data() + 32) != 6) return false;
  if (!((major == 3 && shift == 9) || (major == 4 && shift == 12))) return false;
  // CopySector uses both of these members, so they must be set before the first sector is read.
  image_ = image;
  sectorShift_ = shift;
  const size_t sectorBytes = size_t{1} << shift;
  const size_t slotsPerSector = sectorBytes / 4;
  // Sectors that begin inside the image.
  const uint64_t sectorCount = image.size() > sectorBytes ? (image.size() - 1) / sectorBytes : 0;

  const uint32_t fatSectors = U32(image, 44);
  const uint32_t firstDirectory = U32(image, 48);
  miniCutoff_ = U32(image, 56);
  const uint32_t firstMiniFat = U32(image, 60);
  const uint32_t miniFatSectors = U32(image, 64);
  uint32_t difatSector = U32(image, 68);
  // Both counts are held against the sectors present before they size a buffer or steer a loop.
  if (fatSectors == 0 || fatSectors > sectorCount || miniFatSectors > sectorCount) return false;

  // Where the allocation table lives: the header's slots, then the chain of
  // further sector lists, each ending in the next one's number.
  std::vector<uint32_t> fatLocations;
  for (size_t i = 0; i < kHeaderTableSlots && fatLocations.size() < fatSectors; ++i) {
    fatLocations.push_back(U32(image, 76 + 4 * i));
  }
  std::vector<uint8_t> sector(sectorBytes);
  // Runs only when the header's 109 slots are not enough. The step limit ends a list that links
  // back to itself.
  for (uint64_t steps = 0; fatLocations.size() < fatSectors; ++steps) {
    if (steps >= sectorCount || !CopySector(difatSector, false, 0, sectorBytes, sector.data())) return false;
    // The last slot is the link, so a 512-byte sector gives 127 locations. For 300 table sectors,
    // 109 come from the header, 127 from the first list and 64 from the second.
    for (size_t i = 0; i + 1 < slotsPerSector && fatLocations.size() < fatSectors; ++i) {
      fatLocations.push_back(U32(sector, 4 * i));
    }
    difatSector = U32(sector, sectorBytes - 4);
  }
  fat_.reserve(fatLocations.size() * slotsPerSector);
  // The order of locations matters: entry n of the joined table is the successor of sector n.
  for (uint32_t location : fatLocations) {
    if (!CopySector(location, false, 0, sectorBytes, sector.data())) return false;
    for (size_t i = 0; i < slotsPerSector; ++i) fat_.push_back(U32(sector, 4 * i));
  }

  // The directory: its chain to the end, at most kMaxCompoundDirectoryEntries.
  std::vector<CompoundEntry> entries;
  std::vector<bool> visited(fat_.size(), false);
  // The step to the next sector runs after the body, which has already proved that `at` is inside
  // the table.
  for (uint32_t at = firstDirectory; at != kEndOfChain && entries.size() < kMaxCompoundDirectoryEntries;
       at = fat_[at]) {
    if (at >= fat_.size() || visited[at] || !CopySector(at, false, 0, sectorBytes, sector.data())) return false;
    visited[at] = true;
    for (size_t i = 0; i < sectorBytes / kEntryBytes && entries.size() < kMaxCompoundDirectoryEntries; ++i) {
      entries.push_back(ReadEntry(sector.data() + i * kEntryBytes, major == 3));
    }
  }
  // Later code takes entry 0 as the root without looking again: its child starts the tree and its
  // stream holds the small sectors.
  if (entries.empty() || entries[0].type != kRootEntry) return false;

  // The small sectors: their table, and the root's stream that holds them.
  if (miniFatSectors > 0) {
    std::vector<uint8_t> table;
    if (!ReadChain(fat_, firstMiniFat, uint64_t{miniFatSectors} * sectorBytes, false, &table)) return false;
    miniFat_.resize(table.size() / 4);
    for (size_t i = 0; i < miniFat_.size(); ++i) miniFat_[i] = U32(table, 4 * i);
  }
  // The container is read through the ordinary table whatever its size, since small sectors can
  // only be found once it is loaded.
  if (entries[0].size > 0 && !ReadChain(fat_, entries[0].start, entries[0].size, false, &miniStream_)) return false;
  entries_ = std::move(entries);
  return true;
}

// Collects the tree of siblings under the root by following left and right links. It does not
// follow the child links of those entries, so the contents of nested storages stay out. The
// explicit stack keeps a deep tree off the call stack, and `seen` ends loops and keeps duplicates
// and the root itself out of the list. Sorting turns the tree order into directory order.
std::vector<uint32_t> CompoundFile::RootChildren() const {
  std::vector<uint32_t> children;
  if (entries_.empty()) return children;
  std::vector<bool> seen(entries_.size(), false);
  std::vector<uint32_t> pending{entries_[0].child};
  seen[0] = true;
  while (!pending.empty()) {
    const uint32_t at = pending.back();
    pending.pop_back();
    if (at == kNoEntry || at >= entries_.size() || seen[at]) continue;
    seen[at] = true;
    children.push_back(at);
    pending.push_back(entries_[at].left);
    pending.push_back(entries_[at].right);
  }
  std::sort(children.begin(), children.end());
  return children;
}

std::vector<std::u16string> CompoundFile::RootStreamNames() const {
  std::vector<std::u16string> names;
  for (uint32_t at : RootChildren()) {
    if (entries_[at].type == kStreamEntry) names.push_back(entries_[at].name);
  }
  return names;
}

bool CompoundFile::ReadRootStream(std::u16string_view name, std::vector<uint8_t>* data) const {
  data->clear();
  for (uint32_t at : RootChildren()) {
    const CompoundEntry& entry = entries_[at];
    // The first stream with a matching name decides the result, even if its chain then fails.
    if (entry.type != kStreamEntry || !SameName(entry.name, name)) continue;
    // The cutoff itself counts as large: with 4096, a stream of 4095 bytes uses small sectors and
    // one of 4096 ordinary ones.
    const bool small = entry.size < miniCutoff_;
    return ReadChain(small ? miniFat_ : fat_, entry.start, entry.size, small, data);
  }
  return false;
}

}  // namespace kv
