#include "support/old_library_fixture.h"

namespace kvtest {

OldRecord OldSymbolTextRecord(uint8_t kind, int32_t x, int32_t y, int16_t angle, uint8_t alignment, int32_t size,
                              const std::string& text) {
  ByteWriter p;
  p.i32(x).i32(y).i16(angle).u8(0).u8(alignment).i32(size).i32(0).text(text).u8(0);
  return MakeOldRecord(kind, 0, p);
}

ByteWriter OldLibraryImage::build() const {
  ByteWriter graphicsBlock;
  for (const OldRecord& record : graphics) graphicsBlock.bytes(record);
  ByteWriter symbolsBlock;
  for (const OldLibrarySymbol& s : symbols) {
    ByteWriter r;
    r.zeros(257);
    for (size_t v = 0; v < 6; ++v) r.patchI32(4 * v, s.values[v]);
    r.patchU8(24, s.type).patchU8(25, s.pinCount).patchI32(26, s.firstPin).patchU16(74, s.mask);
    for (size_t k = 0; k < 11; ++k) {
      r.patchI32(30 + 4 * k, s.texts[k]).patchU8(76 + k, s.alignments[k]);
      r.patchI32(87 + 4 * k, s.textX[k]).patchI32(131 + 4 * k, s.textY[k]);
      r.patchU16(175 + 2 * k, static_cast<uint16_t>(s.angles[k])).patchI32(197 + 4 * k, s.sizes[k]);
    }
    r.patchI32(241, s.graphicsOffset).patchI32(245, s.graphicsLength);
    symbolsBlock.append(r);
  }
  ByteWriter namesBlock;
  for (const auto& [name, record] : names) namesBlock.i32(name).i32(record);
  ByteWriter pinsBlock;
  for (const OldLibraryPin& pin : pins) {
    pinsBlock.i32(pin.x).i32(pin.y).i32(pin.nameOffset).i32(pin.nameX).i32(pin.nameY).i32(pin.nameSize);
    pinsBlock.i16(pin.nameAngle).u8(pin.carried).u8(pin.hidden);
  }
  ByteWriter groupsBlock;
  for (const OldLibraryGroup& g : groups) groupsBlock.i32(g.firstName).i16(g.countA).i16(g.countB).u8(g.flags);

  ByteWriter w;
  w.banner(kLibraryOldSignature);
  for (const ByteWriter* block : {&graphicsBlock, &symbolsBlock, &namesBlock, &pinsBlock})
    w.i32(static_cast<int32_t>(block->size()));
  w.i32(static_cast<int32_t>(pool.size())).i32(static_cast<int32_t>(groupsBlock.size()));
  w.append(graphicsBlock).append(symbolsBlock).append(namesBlock).append(pinsBlock).bytes(pool).append(groupsBlock);
  return w;
}

}  // namespace kvtest
