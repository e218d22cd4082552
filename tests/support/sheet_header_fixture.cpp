#include "support/sheet_header_fixture.h"

#include "support/byte_writer.h"

namespace kvtest {

SheetHeaderFields::SheetHeaderFields() {
  layerColors.fill(0x808080);
  layerFlags.fill(3);
  for (size_t s = 0; s < layerNames.size(); ++s) layerNames[s] = "Layer #" + std::to_string(s + 1);
}

namespace {

void WriteFrameFields(ByteWriter& w, const SheetHeaderFields& f) {
  w.u8(f.sizeCode).u8(f.labelStyle).u8(f.frameSides).u8(0);
  for (int32_t v : {f.originX, f.originY, f.width, f.height, f.columnInsetLeft, f.rowInsetTop, f.columnInsetRight,
                    f.rowInsetBottom, f.drawableWidth, f.drawableHeight, f.topMargin, f.bottomMargin, f.leftMargin,
                    f.rightMargin, f.gridStep})
    w.i32(v);
}

void WriteTextsAndCounters(ByteWriter& w, const SheetHeaderFields& f) {
  w.fixed(f.bText, 20).fixed(f.wText, 30).zeros(2);
  for (int32_t v : f.fCounters) w.i32(v);
  for (uint32_t c : f.layerColors) w.u32(c);
}

}  // namespace

std::vector<uint8_t> SheetHeaderImage(const SheetHeaderFields& f) {
  ByteWriter w;
  WriteFrameFields(w, f);
  w.i32(0);  // 64, not used
  for (int32_t v : {f.unitFactor, f.decimalsIndex, f.columns, f.rows, f.spare84, f.spare88, f.firstRow,
                    f.firstColumn, f.spare100, f.fCounterTotal})
    w.i32(v);
  WriteTextsAndCounters(w, f);
  for (uint8_t flags : f.layerFlags) w.u8(flags);
  for (const auto& name : f.layerNames) w.fixed(name, 32);
  w.fixed(f.converterText, 2048).fixed(f.converterNote, 80).bytes(f.labelFont);
  return w.take();
}

std::vector<uint8_t> SheetHeaderV10Image(const SheetHeaderFields& f) {
  ByteWriter w;
  WriteFrameFields(w, f);
  for (int32_t v : {f.unitFactor, f.decimalsIndex, f.columns, f.rows, f.spare84, f.spare88}) w.i32(v);
  w.i32(0x7F7F7F7F);  // 88, not read
  for (int32_t v : {f.firstRow, f.firstColumn, f.spare100, f.fCounterTotal}) w.i32(v);
  WriteTextsAndCounters(w, f);
  w.fill(0xEE, 256);  // 1584, not read
  for (uint8_t flags : f.layerFlags) w.u8(flags);
  for (const auto& name : f.layerNames) w.fixed(name, 9);
  w.fixed(f.converterText, 2048).fixed(f.converterNote, 80).bytes(f.labelFont);
  return w.take();
}

}  // namespace kvtest
