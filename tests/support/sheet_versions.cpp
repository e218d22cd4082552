/*
 * Turns a version number into the bytes of a small test file: 1, 10 and 2 go through the full
 * sheet builders, the others are just leading bytes and filler.
 */
#include "support/sheet_versions.h"

#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/old_sheet_fixture.h"
#include "support/sheet_fixture.h"

namespace kvtest {

std::vector<uint8_t> SheetOfVersion(int version) {
  switch (version) {
    case 1:
    case 10: {
      SheetImage sheet;
      sheet.version = version;
      sheet.olePart = false;
      sheet.elements = {LineRecord({})};
      return sheet.build().take();
    }
    case 2: {
      OldSheetImage sheet;
      sheet.records = {OldLineRecord({.kind = 1, .x1 = 5, .x2 = 50})};
      return sheet.build().take();
    }
    case 3: return ByteWriter().banner({0x01, 0x04, 0x04, 0x02, 0x00}).zeros(100).take();
    case 5: return ByteWriter().text("x1234567OrCAD 32").zeros(100).take();
    case 7: return ByteWriter().banner({0x01, 0x04, 0x04, 0x01, 0x80}).zeros(100).take();
    // Fifty 'x' bytes followed by a 4-byte and a 2-byte value, so nothing at the start reads as a
    // banner.
    default: return ByteWriter().fill('x', 50).u32(3).u16(0x1234).take();
  }
}

}  // namespace kvtest
