/*
 * Converts the six blocks of an old library into the current layout and installs them in a library
 * slot. LoadOldLibrary reads the old blocks, keeps them locked while LibraryConverter works on
 * spans over them, and copies the results into new memory blocks. Record blocks are sized
 * beforehand and filled by index, while texts and graphics are appended, so a stored offset is the
 * size of the pool or graphics block just before the append. All four passes share one string
 * pool; once it is full they stop early, and records not reached stay zero.
 */
#include "data/import/old_library_import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "data/geometry.h"
#include "data/import/old_elements.h"
#include "data/import/old_text_font.h"
#include "data/library/library_store.h"
#include "data/records/library_records.h"
#include "data/records/record_bytes.h"
#include "data/records/symbol_records.h"
#include "data/records/text_box.h"
#include "platform/core/code_pages.h"
#include "platform/core/error_box.h"
#include "platform/core/mem_block.h"
#include "platform/core/resource_ids.h"

namespace kv {

namespace {

constexpr size_t kSymbolDefinitionTexts = 11;
constexpr int32_t kNoOldText = -1;
constexpr int32_t kNameIndexMarker = 1;

uint32_t g_groupNameCounter = 0;

// A read-only view of an old block's record (bounded reads).
RecordBytes View(std::span<uint8_t> block, size_t at, size_t bytes) { return RecordBytes(block.subspan(at, bytes)); }

// A growing block under construction.
class Output {
 public:
  explicit Output(size_t recordBytes = 0, size_t count = 0) : bytes_(recordBytes * count) {}
  std::vector<uint8_t>& bytes() { return bytes_; }
  // The view points into the vector and is good only until this block grows; the passes append to
  // other blocks while they hold one.
  RecordBytes Record(size_t at, size_t size) { return RecordBytes(std::span<uint8_t>(bytes_).subspan(at, size)); }
  int32_t used() const { return static_cast<int32_t>(bytes_.size()); }
  // Appends a zero-terminated text and returns its offset; a text that would
  // take the block beyond what a block can hold is not appended, and the
  // block is full from then on.
  int32_t AppendText(std::string_view text) {
    const int32_t at = used();
    if (full_ || bytes_.size() + text.size() + 1 > kMaxMemBlockBytes) {
      full_ = true;
      return at;
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return at;
  }
  bool full() const { return full_; }

 private:
  std::vector<uint8_t> bytes_;
  bool full_ = false;
};

class LibraryConverter {
 public:
  explicit LibraryConverter(const std::array<std::span<uint8_t>, kLibraryBlockCount>& old) : old_(old) {}

  void Convert();
  std::array<Output, kLibraryBlockCount>& outputs() { return out_; }

 private:
  std::span<uint8_t> Old(LibraryBlock block) const { return old_[static_cast<size_t>(block)]; }
  Output& Out(LibraryBlock block) { return out_[static_cast<size_t>(block)]; }
  // Converts a copy and leaves the old pool in OEM, since several records may point at the same
  // text and a second conversion in place would garble it.
  std::string OldText(int64_t offset) const {
    std::string text(PoolText(Old(kLibStringsBlock), offset));
    Oem850ToCp1252InPlace(text.data(), text.size());
    return text;
  }
  void Pins();
  void NameIndex();
  void Symbols();
  int32_t Graphics(int32_t offset, int32_t length);
  void Groups();

  std::array<std::span<uint8_t>, kLibraryBlockCount> old_;
  std::array<Output, kLibraryBlockCount> out_;
  // Separate from the pool's full flag because Graphics inserts into the vector directly and does
  // not pass through AppendText.
  bool graphicsFull_ = false;
};

// Sizes the four record blocks from the old counts, then runs the passes, whose order is also the
// order of the texts in the new pool. The division drops a partial record at a block's end: 60
// bytes of 28-byte pins give room for 2.
void LibraryConverter::Convert() {
  Out(kLibPinsBlock) = Output(kPinRecordBytes, Old(kLibPinsBlock).size() / kOldPinBytes);
  Out(kLibNameIndexBlock) = Output(kNameIndexEntryBytes, Old(kLibNameIndexBlock).size() / kOldNameEntryBytes);
  Out(kLibSymbolsBlock) = Output(kSymbolDefinitionBytes, Old(kLibSymbolsBlock).size() / kOldSymbolRecordBytes);
  Out(kLibGroupsBlock) = Output(kSymbolGroupBytes, Old(kLibGroupsBlock).size() / kOldGroupBytes);
  Pins();
  NameIndex();
  Symbols();
  Groups();
}

void LibraryConverter::Pins() {
  Output& pool = Out(kLibStringsBlock);
  const size_t count = Old(kLibPinsBlock).size() / kOldPinBytes;
  for (size_t i = 0; i < count && !pool.full(); ++i) {
    const RecordBytes p = View(Old(kLibPinsBlock), kOldPinBytes * i, kOldPinBytes);
    const int32_t nameOffset = pool.AppendText(OldText(p.Get<int32_t>(8)));
    RecordBytes n = Out(kLibPinsBlock).Record(kPinRecordBytes * i, kPinRecordBytes);
    n.Put<int32_t>(0, p.Get<int32_t>(0));
    n.Put<int32_t>(4, p.Get<int32_t>(4));
    n.Put<int32_t>(8, nameOffset);
    const int32_t angle = p.Get<int16_t>(24);
    const int32_t size = p.Get<int32_t>(20);
    int32_t nameX = p.Get<int32_t>(12);
    int32_t nameY = p.Get<int32_t>(16);
    ShiftTextAnchor(nameX, nameY, angle, size);
    n.Put<int32_t>(72, nameX);
    n.Put<int32_t>(76, nameY);
    n.Put<uint8_t>(120, p.Get<uint8_t>(26));
    // The sense is reversed: the old byte is non-zero for a hidden pin, the new one is 1 for a pin
    // that is not hidden.
    n.Put<uint8_t>(121, p.Get<uint8_t>(27) == 0 ? 1 : 0);
    LogFont font{};
    MakeTextFont(font, angle, size);
    n.PutFont(12, font);
    n.Put<int32_t>(80, kStaleTextBoxMark);
  }
}

void LibraryConverter::NameIndex() {
  Output& pool = Out(kLibStringsBlock);
  const size_t count = Old(kLibNameIndexBlock).size() / kOldNameEntryBytes;
  for (size_t i = 0; i < count && !pool.full(); ++i) {
    const RecordBytes p = View(Old(kLibNameIndexBlock), kOldNameEntryBytes * i, kOldNameEntryBytes);
    const int32_t nameOffset = pool.AppendText(OldText(p.Get<int32_t>(0)));
    RecordBytes n = Out(kLibNameIndexBlock).Record(kNameIndexEntryBytes * i, kNameIndexEntryBytes);
    n.Put<int32_t>(0, nameOffset);
    // Byte offsets are rescaled through the record index, as the record size changes: old offset
    // 514 is record 514 / 257 = 2 and becomes twice kSymbolDefinitionBytes. This needs no
    // converted symbol, so it can run before Symbols.
    const int64_t record = p.Get<int32_t>(4) / static_cast<int64_t>(kOldSymbolRecordBytes);
    n.Put<int32_t>(4, static_cast<int32_t>(record * static_cast<int64_t>(kSymbolDefinitionBytes)));
    n.Put<int32_t>(8, kNameIndexMarker);
  }
}

void LibraryConverter::Symbols() {
  Output& pool = Out(kLibStringsBlock);
  const size_t count = Old(kLibSymbolsBlock).size() / kOldSymbolRecordBytes;
  for (size_t i = 0; i < count && !pool.full() && !graphicsFull_; ++i) {
    const RecordBytes p = View(Old(kLibSymbolsBlock), kOldSymbolRecordBytes * i, kOldSymbolRecordBytes);
    RecordBytes n = Out(kLibSymbolsBlock).Record(kSymbolDefinitionBytes * i, kSymbolDefinitionBytes);
    // The body rectangle and the two values after it.
    for (size_t v = 0; v < 6; ++v) n.Put<int32_t>(4 * v, p.Get<int32_t>(4 * v));
    n.Put<int8_t>(32, p.Get<int8_t>(24));
    // The pin count is a count: a byte of 128 or more is not negative.
    n.Put<uint16_t>(36, p.Get<uint8_t>(25));
    n.Put<uint16_t>(38, p.Get<uint16_t>(74));
    // Rescaled in the same way as the name index: 84 / 28 is pin 3, so the new offset is three
    // times kPinRecordBytes. This holds because Pins writes each pin at its old index.
    const int64_t firstPin = p.Get<int32_t>(26) / static_cast<int64_t>(kOldPinBytes);
    n.Put<int32_t>(40, static_cast<int32_t>(firstPin * static_cast<int64_t>(kPinRecordBytes)));
    // Only the start of the symbol's strings is stored. The loop below appends a text and a font
    // face for each slot in turn, 22 strings in all, so a single string can be found only by
    // counting from here.
    n.Put<int32_t>(44, pool.used());
    for (size_t k = 0; k < kSymbolDefinitionTexts; ++k) {
      const int32_t textOffset = p.Get<int32_t>(30 + 4 * k);
      // A slot without a text still adds an empty string; skipping it would shift every later
      // string of the symbol by one place.
      pool.AppendText(textOffset == kNoOldText ? std::string() : OldText(textOffset));
      n.Put<int32_t>(48 + 4 * k, p.Get<int32_t>(87 + 4 * k));
      n.Put<int32_t>(92 + 4 * k, p.Get<int32_t>(131 + 4 * k));
      std::array<uint8_t, kCompactFontSlotBytes> compact{};
      std::string face;
      MakeCompactFont(compact, p.Get<int16_t>(175 + 2 * k), p.Get<int32_t>(197 + 4 * k), p.Get<uint8_t>(76 + k), face);
      std::memcpy(n.Sub(136 + kCompactFontSlotBytes * k, kCompactFontSlotBytes).data(), compact.data(), compact.size());
      pool.AppendText(face);
    }
    // Must be taken before Graphics runs on the next line, since that call grows the block and
    // returns only the number of bytes added.
    n.Put<int32_t>(488, Out(kLibGraphicsBlock).used());
    n.Put<int32_t>(492, Graphics(p.Get<int32_t>(241), p.Get<int32_t>(245)));
  }
}

// Walks the old records of one drawing, appends those that convert and returns the bytes added. An
// empty drawing or one that starts outside the block gives 0.
int32_t LibraryConverter::Graphics(int32_t offset, int32_t length) {
  const std::span<uint8_t> old = Old(kLibGraphicsBlock);
  std::vector<uint8_t>& out = Out(kLibGraphicsBlock).bytes();
  const size_t start = out.size();
  if (offset < 0 || length <= 0 || static_cast<size_t>(offset) >= old.size()) return 0;
  // Added in 64 bits so that a large offset and length cannot overflow, then cut to the block:
  // offset 100 and length 1000 in a 600-byte block end at 600.
  const size_t end = static_cast<size_t>(std::min<int64_t>(int64_t{offset} + length, int64_t(old.size())));
  size_t at = static_cast<size_t>(offset);
  // Four bytes are needed to read the length word at offset 2; the check below then guarantees a
  // step of at least 5, so the loop ends.
  while (at + 4 <= end) {
    const uint16_t recordLength = LoadLE<uint16_t>(old.data() + at + 2);
    // A record shorter than its header or running past the drawing ends it.
    if (recordLength < kOldRecordHeaderBytes || recordLength > end - at) break;
    if (auto record = ConvertOldSymbolGraphic(old.subspan(at, recordLength))) {
      // Drawings that symbols share are converted for each of them; the
      // block stops growing where a block ends.
      if (out.size() + record->size() > kMaxMemBlockBytes) {
        graphicsFull_ = true;
        break;
      }
      out.insert(out.end(), record->begin(), record->end());
    }
    at += recordLength;
  }
  return static_cast<int32_t>(out.size() - start);
}

// The old record stores just the offset of its first name; the others follow it in the old pool,
// and the new names are appended in the same consecutive order.
void LibraryConverter::Groups() {
  Output& pool = Out(kLibStringsBlock);
  const std::span<uint8_t> oldPool = Old(kLibStringsBlock);
  const size_t count = Old(kLibGroupsBlock).size() / kOldGroupBytes;
  // A group names symbols: it has no more names than the library has.
  const int maxNames = static_cast<int>(std::min<size_t>(Old(kLibNameIndexBlock).size() / kOldNameEntryBytes, INT16_MAX * 2));
  for (size_t i = 0; i < count && !pool.full(); ++i) {
    const RecordBytes p = View(Old(kLibGroupsBlock), kOldGroupBytes * i, kOldGroupBytes);
    const int16_t countA = p.Get<int16_t>(4);
    const int16_t countB = p.Get<int16_t>(6);
    Out(kLibGroupsBlock).Record(kSymbolGroupBytes * i, kSymbolGroupBytes).Put<int32_t>(0, pool.used());
    int64_t at = p.Get<int32_t>(0);
    // Added as int, so 32767 + 32767 does not wrap; a negative sum gives no names.
    const int names = std::clamp(int{countA} + int{countB}, 0, maxNames);
    for (int name = 0; name < names && !pool.full(); ++name) {
      if (at >= 0 && static_cast<uint64_t>(at) < oldPool.size()) {
        const std::string_view text = PoolText(oldPool, at);
        pool.AppendText(OldText(at));
        // Steps over the text and its terminator: a 3-character name at 10 puts the next at 14.
        // Once past the pool, or with a negative start, the offset no longer moves and all
        // remaining names are generated.
        at += static_cast<int64_t>(text.size()) + 1;
      } else {
        std::string generated(1, '~');
        generated += std::to_string(g_groupNameCounter++);
        pool.AppendText(generated);
      }
    }
    RecordBytes n = Out(kLibGroupsBlock).Record(kSymbolGroupBytes * i, kSymbolGroupBytes);
    n.Put<int16_t>(4, countA);
    n.Put<int16_t>(6, countB);
    n.Put<uint8_t>(8, p.Get<uint8_t>(8));
  }
}

}  // namespace

int LoadOldLibrary(ByteSource& file, int slot) {
  if (slot < 0 || slot >= kMaxLibraries) return 0;
  std::array<int32_t, kLibraryBlockCount> sizes{};
  for (int32_t& size : sizes) size = file.ReadI32();
  std::array<LibraryBlockRead, kLibraryBlockCount> old;
  std::array<std::span<uint8_t>, kLibraryBlockCount> oldBytes;
  for (size_t b = 0; b < kLibraryBlockCount; ++b) {
    old[b] = ReadLibraryBlock(sizes[b], file);
    if (!old[b].handle) return 0;
    oldBytes[b] = std::span<uint8_t>(old[b].handle->Lock(), static_cast<size_t>(old[b].used));
  }
  LibraryConverter converter(oldBytes);
  converter.Convert();

  // The slot is first touched here, so a failed read above leaves its previous contents in place.
  LibrarySlot& target = g_librarySlots[static_cast<size_t>(slot)];
  for (size_t b = 0; b < kLibraryBlockCount; ++b) {
    std::vector<uint8_t>& bytes = converter.outputs()[b].bytes();
    // At least one byte is allocated, so an empty result still has a block, with a used size of 0.
    MemHandle block = bytes.size() <= kMaxMemBlockBytes ? AllocGlobalMem(std::max<uint32_t>(uint32_t(bytes.size()), 1)) : nullptr;
    if (!block) {
      ErrorBox(IDS_OUT_OF_MEMORY);
      // Drops the blocks already moved into the slot, so that no half-filled library remains.
      target.Clear();
      return 0;
    }
    if (!bytes.empty()) std::memcpy(block->Lock(), bytes.data(), bytes.size());
    block->Unlock();
    target.blocks[b] = std::move(block);
    target.used[b] = static_cast<int32_t>(bytes.size());
  }
  for (LibraryBlockRead& block : old) block.handle->Unlock();
  return 1;
}

void ResetOldGroupNameCounterForTesting() { g_groupNameCounter = 0; }

}  // namespace kv
