#pragma once
// Sheets for the painters built in code: a default sheet header with its
// reference frame around an element list, libraries loaded into a slot
// straight from a library image, and a generated sheet of many elements of
// the drawn kinds for the fuzz seeds and the benchmark.

#include <cstdint>
#include <vector>

#include "data/sheet/reference_frame.h"
#include "data/sheet/sheet_header.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"

namespace kvtest {

// The header of a new sheet (29,500 x 21,000, 10 columns and rows, every
// layer shown in 0x808080) with its frame, and an element list.
struct PaintedSheet {
  kv::SheetHeader header;
  kv::ReferenceFrame frame;
  std::vector<uint8_t> list;

  PaintedSheet() : PaintedSheet(std::vector<uint8_t>{}) {}
  explicit PaintedSheet(std::vector<uint8_t> elements);
};

// Reads the image into a library slot as the loader would from a file; true
// when it was loaded.
bool LoadLibraryImage(const LibraryImage& image, int slot);

// A library of one symbol "PART" whose graphics hold a record of each kind a
// symbol draws (line, text, Sheet ID text, rectangle, circle, arc, polygon)
// and two pins, one of them with a shown name.
LibraryImage PartLibrary();

// `count` records spread over the default sheet, in the mix of an
// ordinary schematic: wires, junctions, texts, rectangles, circles, arcs,
// polygons, wire numbers and symbols of PartLibrary (slot 0). The same seed
// gives the same records.
std::vector<Record> GeneratedSheetRecords(size_t count, uint32_t seed);

}  // namespace kvtest
