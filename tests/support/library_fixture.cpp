#include "support/library_fixture.h"

#include <stdexcept>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/library/library_store.h"

namespace kvtest {

namespace {

// Texts appended to the string pool; each returns its offset.
class Pool {
 public:
  int32_t add(const std::string& text) {
    int32_t offset = static_cast<int32_t>(bytes_.size());
    bytes_.text(text).u8(0);
    return offset;
  }
  std::vector<uint8_t> take() { return bytes_.take(); }

 private:
  ByteWriter bytes_;
};

void Expect(const ByteWriter& w, size_t bytes, const char* what) {
  if (w.size() != bytes) throw std::logic_error(std::string("library fixture: ") + what + " of wrong size");
}

void PutPin(ByteWriter& pins, const LibraryPinFields& pin, int32_t nameOffset) {
  ByteWriter w;
  uint8_t font[kv::kLogFontBytes];
  kv::StoreLogFont(font, pin.font);
  w.i32(pin.x).i32(pin.y).i32(nameOffset).bytes(font).i32(pin.nameX).i32(pin.nameY);
  for (int32_t x : pin.box.x) w.i32(x);
  for (int32_t y : pin.box.y) w.i32(y);
  w.u8(0).u8(pin.shown).u8(pin.alignment).u8(0);
  Expect(w, 124, "pin");
  pins.append(w);
}

void PutDefinition(ByteWriter& symbols, const LibrarySymbolFields& s, int32_t firstPin, int32_t texts,
                   int32_t graphicsOffset, int32_t graphicsLength) {
  ByteWriter w;
  for (int32_t v : s.body) w.i32(v);
  w.zeros(16);
  w.u8(static_cast<uint8_t>(s.type)).u8(0).zeros(2);
  w.u16(static_cast<uint16_t>(s.pins.size())).u16(s.defaultVisibleSlots);
  w.i32(firstPin).i32(texts);
  for (int i = 0; i < 11; ++i) w.i32(100 * i);   // default x offsets
  for (int i = 0; i < 11; ++i) w.i32(-50 * i);   // default y offsets
  uint8_t font[kv::kLogFontBytes];
  kv::StoreLogFont(font, Font(10));
  for (int i = 0; i < 11; ++i) w.bytes(std::span<const uint8_t>(font, 28)).u8(0).zeros(3);
  w.i32(graphicsOffset).i32(graphicsLength);
  Expect(w, 496, "definition");
  symbols.append(w);
}

}  // namespace

ByteWriter LibraryFile(const LibraryBlocks& blocks, std::initializer_list<uint8_t> signature) {
  ByteWriter w;
  w.banner(signature);
  for (const auto& block : blocks) w.i32(static_cast<int32_t>(block.size()));
  for (const auto& block : blocks) w.bytes(block);
  return w;
}

std::vector<uint8_t> NameIndexBytes(const std::vector<NameIndexRecord>& entries) {
  ByteWriter w;
  for (const NameIndexRecord& e : entries) w.i32(e.nameOffset).i32(e.definitionOffset).i32(e.marker);
  return w.take();
}

LibraryBlocks LibraryImage::blocks() const {
  Pool pool;
  std::vector<int32_t> nameOffsets;
  for (const auto& s : symbols) nameOffsets.push_back(pool.add(s.name));

  ByteWriter graphics, definitions, pins;
  std::vector<NameIndexRecord> index;
  for (size_t i = 0; i < symbols.size(); ++i) {
    const LibrarySymbolFields& s = symbols[i];
    int32_t graphicsOffset = static_cast<int32_t>(graphics.size());
    for (const Record& r : s.graphics) graphics.bytes(r);
    int32_t graphicsLength = static_cast<int32_t>(graphics.size()) - graphicsOffset;

    int32_t firstPin = static_cast<int32_t>(pins.size());
    for (const LibraryPinFields& pin : s.pins) PutPin(pins, pin, pool.add(pin.name));

    int32_t texts = -1;
    for (const std::string& text : s.defaultTexts) {
      int32_t at = pool.add(text);
      if (texts < 0) texts = at;
      pool.add("Arial");
    }
    PutDefinition(definitions, s, firstPin, texts, graphicsOffset, graphicsLength);
    index.push_back({nameOffsets[i], DefinitionOffsetOf(i)});
  }

  ByteWriter groupRecords;
  for (const LibraryGroupFields& g : groups) {
    int32_t first = -1;
    for (const std::string& name : g.names) {
      int32_t at = pool.add(name);
      if (first < 0) first = at;
    }
    groupRecords.i32(first < 0 ? 0 : first).i16(0).i16(static_cast<int16_t>(g.names.size())).u8(g.flags).zeros(3);
  }

  return {graphics.take(), definitions.take(), NameIndexBytes(index), pins.take(), pool.take(),
          groupRecords.take()};
}

void SetLibraryFolder(const std::string& folder) {
  kv::FolderRecord record{};
  kv::CopyStringLimited(record.directory, (folder + "/").c_str());
  kv::g_config.setFolder(kv::kFolderLibrary, record);
}

LibraryFolder::LibraryFolder() {
  kv::ResetConfigDefaults();
  kv::ResetLibrariesForTesting();
  SetLibraryFolder(dir_.path());
}

LibraryFolder::~LibraryFolder() {
  kv::ResetLibrariesForTesting();
  kv::ResetConfigDefaults();
}

}  // namespace kvtest
