#include "support/old_sheet_fixture.h"

#include "support/sheet_fixture.h"

namespace kvtest {

std::vector<uint8_t> OldSheetHeaderImage(const OldHeaderFields& f) {
  ByteWriter w;
  w.zeros(3456);
  w.patchU8(0, f.sizeCode).patchU8(1, f.labelStyle).patchU8(2, f.frameSides);
  w.patchI32(3, f.width).patchI32(7, f.height);
  for (size_t i = 0; i < 4; ++i) w.patchI32(11 + 4 * i, f.insets[i]);
  w.patchI32(27, f.gridStep).patchI32(31, f.unitFactor).patchI32(35, f.decimalsIndex);
  w.patchI32(39, f.columns).patchI32(43, f.rows);
  w.patchI32(47, 4701).patchI32(51, 5101).patchI32(67, 6701);
  w.patchI32(59, f.firstRow).patchI32(63, f.firstColumn).patchI32(71, f.fCounterTotal);
  w.patchFixed(75, f.bText, 36);
  w.patchI32(111, f.originX).patchI32(115, f.originY);
  for (const auto& [slot, flags] : f.layerFlags) w.patchU8(896 + static_cast<size_t>(slot), flags);
  for (const auto& [slot, name] : f.layerNames) w.patchFixed(1152 + 9 * static_cast<size_t>(slot), name, 9);
  return w.take();
}

int32_t OldPool::Add(std::string_view text) {
  const auto offset = static_cast<int32_t>(bytes_.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back(0);
  return offset;
}

OldRecord MakeOldRecord(uint8_t kind, uint8_t layer, const ByteWriter& payload, std::optional<uint16_t> length) {
  ByteWriter w;
  w.u16(kind).u16(length.value_or(static_cast<uint16_t>(5 + payload.size()))).u8(layer).append(payload);
  return w.take();
}

OldRecord OldLineRecord(const OldLineFields& f) {
  ByteWriter p;
  p.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).u8(f.lineType).zeros(3);
  return MakeOldRecord(f.kind, f.layer, p);
}

OldRecord OldJunctionRecord(const OldJunctionFields& f) {
  ByteWriter p;
  p.i32(f.x).i32(f.y).i32(f.radius);
  return MakeOldRecord(3, 0, p);
}

OldRecord OldCableRecord(const OldCableFields& f) {
  ByteWriter p;
  p.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).u8(f.lineType).i32(f.codeOffset).zeros(3);
  return MakeOldRecord(5, 0, p);
}

OldRecord OldTextRecord(const OldTextFields& f) {
  ByteWriter p;
  p.i32(f.x).i32(f.y).i16(f.angle).u8(0).u8(f.alignment).i32(f.size).i32(f.poolOffset);
  return MakeOldRecord(f.kind, 0, p);
}

OldRecord OldRectangleRecord(const OldRectangleFields& f) {
  ByteWriter p;
  p.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).u8(f.lineType).zeros(3);
  return MakeOldRecord(15, 0, p);
}

OldRecord OldCircleRecord(const OldCircleFields& f) {
  ByteWriter p;
  p.i32(f.x).i32(f.y).i32(f.radius).zeros(2).u8(f.filled).u8(0);
  return MakeOldRecord(16, 0, p);
}

OldRecord OldArcRecord(const OldArcFields& f) {
  ByteWriter p;
  p.i32(f.x).i32(f.y).i32(f.radius).i16(f.start).i16(f.end);
  return MakeOldRecord(17, 0, p);
}

OldRecord OldPolygonRecord(const OldPolygonFields& f) {
  ByteWriter p;
  p.i16(f.storedPoints.value_or(static_cast<int16_t>(f.points.size())));
  p.i16(f.second).i32(f.third).u16(static_cast<uint16_t>(f.segments.size()));
  p.u8(f.lineType).u8(f.secondLineType);
  for (const auto& [x, y] : f.points) p.i32(x).i32(y);
  for (const auto& s : f.segments) p.i32(s[0]).i32(s[1]).i32(s[2]).i32(s[3]);
  return MakeOldRecord(18, 0, p);
}

OldRecord OldDimensionRecord(const OldDimensionFields& f) {
  ByteWriter p;
  p.zeros(120);
  for (size_t i = 0; i < 4; ++i) {
    p.patchI32(4 * i, f.line[i]);
    p.patchI32(16 + 4 * i, f.extX[i]);
    p.patchI32(32 + 4 * i, f.extY[i]);
  }
  for (size_t i = 0; i < 6; ++i) {
    p.patchI32(48 + 4 * i, f.termX[i]);
    p.patchI32(72 + 4 * i, f.termY[i]);
  }
  p.patchI32(96, f.textX).patchI32(100, f.textY).patchI32(104, f.poolOffset);
  p.patchU8(109, f.alignment).patchI32(110, f.size).patchU16(114, static_cast<uint16_t>(f.angle));
  p.patchU8(116, f.flags);
  return MakeOldRecord(19, 0, p);
}

OldRecord OldSymbolRecord(const OldSymbolFields& f) {
  ByteWriter p;
  p.zeros(190);
  p.patchI32(0, f.x).patchI32(4, f.y).patchU16(8, static_cast<uint16_t>(f.angle));
  p.patchU16(10, static_cast<uint16_t>(f.scale)).patchU8(12, f.mirror).patchI32(40, f.poolOffset);
  for (size_t k = 0; k < 11; ++k) {
    p.patchU16(18 + 2 * k, static_cast<uint16_t>(f.angles[k]));
    p.patchI32(44 + 4 * k, f.textX[k]).patchI32(88 + 4 * k, f.textY[k]).patchI32(132 + 4 * k, f.sizes[k]);
    p.patchU8(178 + k, f.alignments[k]);
  }
  p.patchU16(176, f.visible);
  return MakeOldRecord(0, 0, p);
}

ByteWriter OldSheetImage::build() const {
  ByteWriter w;
  w.banner(kSheetOldSignature);
  w.bytes(OldSheetHeaderImage(header));
  for (int32_t i = 0; i < header.columns; ++i) w.i32(1000 * i);
  for (int32_t i = 0; i < header.rows; ++i) w.i32(2000 * i);
  w.byteString("first skipped text").byteString("second").fill(0x5A, 108);
  ByteWriter block;
  for (const OldRecord& record : records) block.bytes(record);
  w.u32(storedBlockBytes.value_or(static_cast<uint32_t>(block.size()))).append(block);
  w.u32(storedPoolBytes.value_or(static_cast<uint32_t>(pool.size()))).bytes(pool);
  return w;
}

}  // namespace kvtest
