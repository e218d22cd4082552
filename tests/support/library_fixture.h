#pragma once
// Symbol library files (kind 2) built in code: the six blocks from a list of
// symbols with their graphics records, pins, default texts and groups, or
// from raw blocks for files that are broken on purpose.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/temp_dir.h"

namespace kvtest {

constexpr std::initializer_list<uint8_t> kLibraryCurrentSignature = {0x03, 0x04, 0xAD, 0x04, 0x00};
constexpr std::initializer_list<uint8_t> kLibraryOldSignature = {0x03, 0x04, 0xAA, 0x03, 0x00};
constexpr std::initializer_list<uint8_t> kLibraryOlderSignature = {0x02, 0x04, 0xAA, 0x02, 0x00};
constexpr std::initializer_list<uint8_t> kLibraryOldestSignature = {0x02, 0x04, 0xAA, 0x01, 0x80};

// Byte offset of the first block in a library file.
constexpr size_t kLibraryBlocksOffset = 74;

// The six blocks in file order: graphics, symbols, name index, pins, string
// pool, groups.
using LibraryBlocks = std::array<std::vector<uint8_t>, 6>;

// Banner, signature, the six sizes (each block's length) and the blocks.
ByteWriter LibraryFile(const LibraryBlocks& blocks,
                       std::initializer_list<uint8_t> signature = kLibraryCurrentSignature);

struct NameIndexRecord {
  int32_t nameOffset = 0;
  int32_t definitionOffset = 0;
  int32_t marker = 1;
};
std::vector<uint8_t> NameIndexBytes(const std::vector<NameIndexRecord>& entries);

struct LibraryPinFields {
  int32_t x = 0, y = 0;
  std::string name{};
  kv::LogFont font = Font(8);
  int32_t nameX = 0, nameY = 0;
  kv::TextBox box = StaleBox();
  uint8_t shown = 1;
  uint8_t alignment = 0;
};

struct LibrarySymbolFields {
  std::string name{};
  int8_t type = 0;  // 10: module
  std::array<int32_t, 4> body{};
  uint16_t defaultVisibleSlots = 0x0001;
  std::array<std::string, 11> defaultTexts{};
  std::vector<Record> graphics{};
  std::vector<LibraryPinFields> pins{};
};

struct LibraryGroupFields {
  std::vector<std::string> names{};
  uint8_t flags = 0;
};

// A library of the current format. The name index lists the symbols in the
// order given (unsorted, as the editor may store it); the string pool holds
// the names first, then pin names, default texts and group names.
struct LibraryImage {
  std::vector<LibrarySymbolFields> symbols;
  std::vector<LibraryGroupFields> groups;

  LibraryBlocks blocks() const;
  ByteWriter build() const { return LibraryFile(blocks()); }
};

// Makes a folder of this machine the library folder of g_config.
void SetLibraryFolder(const std::string& folder);

// A fresh folder that is the library folder, for one test: the configuration
// and the library table are reset when it is made and when it goes.
class LibraryFolder {
 public:
  LibraryFolder();
  ~LibraryFolder();
  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  std::string makeDir(const std::string& name) const { return dir_.makeDir(name); }
  void write(const std::string& name, const ByteWriter& image) const { image.writeTo(file(name)); }

 private:
  TempDir dir_;
};

// Where LibraryImage puts symbol i's definition in the symbols block.
constexpr int32_t DefinitionOffsetOf(size_t i) { return static_cast<int32_t>(496 * i); }

}  // namespace kvtest
