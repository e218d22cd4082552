#include "support/element_fixture.h"

#include <stdexcept>

#include "platform/core/byte_order.h"
#include "support/byte_writer.h"

namespace kvtest {

namespace {

void PutBox(ByteWriter& w, const kv::TextBox& box) {
  for (int32_t x : box.x) w.i32(x);
  for (int32_t y : box.y) w.i32(y);
}

void PutFont(ByteWriter& w, const kv::LogFont& font) {
  uint8_t raw[kv::kLogFontBytes];
  kv::StoreLogFont(raw, font);
  w.bytes(raw);
}

void PutText(ByteWriter& w, const std::string& s) { w.text(s).u8(0); }

Record Finish(uint8_t kind, const ByteWriter& payload, const ElementStyle& style) {
  return ElementRecord(kind, payload.data(), style);
}

// Checks that a builder laid out exactly the fixed part before its texts.
void ExpectFixed(const ByteWriter& w, size_t bytes) {
  if (w.size() != bytes) throw std::logic_error("element fixture: fixed payload of wrong size");
}

}  // namespace

Record ElementRecord(uint8_t kind, std::span<const uint8_t> payload, const ElementStyle& style) {
  ByteWriter w;
  w.u16(static_cast<uint16_t>(kind | style.flags)).u16(0);
  w.i32(static_cast<int32_t>(20 + payload.size()));
  w.u32(style.pen).u32(style.fill).u8(style.layer).zeros(3);
  w.bytes(payload);
  return w.take();
}

std::vector<uint8_t> ElementList(const std::vector<Record>& records) {
  std::vector<uint8_t> list;
  for (const Record& r : records) list.insert(list.end(), r.begin(), r.end());
  return list;
}

Record WithLength(Record record, int32_t length) {
  kv::StoreLE<int32_t>(record.data() + 4, length);
  return record;
}

std::vector<uint8_t> ElementList(std::initializer_list<Record> records) {
  return ElementList(std::vector<Record>(records));
}

kv::TextBox StaleBox() {
  kv::TextBox box{};
  box.x[0] = kv::kStaleTextBoxMark;
  return box;
}

kv::LogFont Font(int32_t height, const char* face) {
  kv::LogFont font;
  kv::InitLogFont(font, face, height);
  return font;
}

Record LineRecord(const LineFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).u8(f.lineType).zeros(3);
  ExpectFixed(w, 20);
  return Finish(f.kind, w, style);
}

Record JunctionRecord(const JunctionFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x).i32(f.y).i32(f.radius);
  ExpectFixed(w, 12);
  return Finish(kv::kElementJunction, w, style);
}

Record CableRecord(const CableFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).i32(f.labelX).i32(f.labelY);
  PutBox(w, f.box);
  PutFont(w, f.font);
  w.u32(f.codeOffset).u8(f.lineType).u8(f.alignment).u8(f.lineCount).u8(0).u8(f.flags).zeros(3);
  w.zeros(4 + 4 + 40);
  w.fixed(f.label, 20);
  ExpectFixed(w, 204);
  return Finish(f.kind, w, style);
}

Record TextRecord(const TextFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x).i32(f.y).u8(f.alignment).u8(f.lineCount).zeros(2);
  PutBox(w, f.box);
  PutFont(w, f.font);
  ExpectFixed(w, 112);
  PutText(w, f.text);
  if (f.kind == kv::kElementTextPair) PutText(w, f.second);
  return Finish(f.kind, w, style);
}

Record WireNumberRecord(const WireNumberFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.pointX).i32(f.pointY).i32(f.x).i32(f.y).u8(f.alignment).u8(f.lineCount).zeros(2);
  PutBox(w, f.box);
  PutFont(w, f.font);
  uint16_t mask = 0;
  for (size_t k = 0; k < f.rows.size(); ++k)
    if (f.rows[k].shown) mask = static_cast<uint16_t>(mask | (1u << k));
  w.u16(mask);
  for (const auto& row : f.rows) w.u8(row.alignment);
  for (const auto& row : f.rows) w.u8(row.lineCount);
  w.zeros(2);
  for (const auto& row : f.rows) PutFont(w, row.font);
  for (const auto& row : f.rows) w.i32(row.x);
  for (const auto& row : f.rows) w.i32(row.y);
  for (const auto& row : f.rows)
    for (int32_t x : row.box.x) w.i32(x);
  for (const auto& row : f.rows)
    for (int32_t y : row.box.y) w.i32(y);
  w.zeros(4);
  ExpectFixed(w, 1448);
  PutText(w, f.text);
  for (const auto& row : f.rows) PutText(w, row.text);
  return Finish(kv::kElementWireNumber, w, style);
}

Record RectangleRecord(const RectangleFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2).u8(f.style).u8(f.lineType).zeros(2);
  ExpectFixed(w, 20);
  return Finish(kv::kElementRectangle, w, style);
}

Record CircleRecord(const CircleFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x).i32(f.y).i32(f.radius).u8(f.style).u8(f.lineType).zeros(2);
  ExpectFixed(w, 16);
  return Finish(kv::kElementCircle, w, style);
}

Record ArcRecord(const ArcFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x).i32(f.y).i32(f.radius).i32(f.startX).i32(f.endX).i32(f.startY).i32(f.endY);
  w.u8(f.lineType).zeros(3);
  ExpectFixed(w, 32);
  return Finish(kv::kElementArc, w, style);
}

Record PolygonRecord(const PolygonFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(static_cast<int32_t>(f.corners.size())).i32(0).i32(0).i32(static_cast<int32_t>(f.hatches.size()));
  w.u8(f.style).u8(f.lineType).u8(f.hatchLineType).u8(0);
  ExpectFixed(w, 20);
  for (const auto& p : f.corners) w.i32(p.x).i32(p.y);
  for (const auto& s : f.hatches) w.i32(s.start.x).i32(s.start.y).i32(s.end.x).i32(s.end.y);
  return Finish(kv::kElementPolygon, w, style);
}

Record DimensionRecord(const DimensionFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x1).i32(f.y1).i32(f.x2).i32(f.y2);
  for (int32_t v : f.extensionX) w.i32(v);
  for (int32_t v : f.extensionY) w.i32(v);
  for (int32_t v : f.terminatorX) w.i32(v);
  for (int32_t v : f.terminatorY) w.i32(v);
  w.i32(f.textX).i32(f.textY);
  PutBox(w, f.box);
  PutFont(w, f.font);
  w.u8(f.alignment).u8(f.lineCount).u8(f.flags).u8(f.lineType).zeros(4);
  ExpectFixed(w, 212);
  PutText(w, f.text);
  return Finish(kv::kElementDimension, w, style);
}

Record OleObjectRecord(const OleObjectFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.u16(f.ordinal).zeros(2).i32(f.left).i32(f.top).i32(f.right).i32(f.bottom).u32(f.itemReference);
  ExpectFixed(w, 24);
  return Finish(kv::kElementOleObject, w, style);
}

Record WallRecord(const WallFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.zeros(20);
  for (const auto& e : f.edges) {
    w.i32(e.line.start.x).i32(e.line.start.y).i32(e.line.end.x).i32(e.line.end.y);
    w.u8(e.enabled ? 1 : 0).zeros(3);
  }
  w.zeros(4).u8(f.lineType).u8(f.filled ? 1 : 0);
  ExpectFixed(w, 146);
  return Finish(kv::kElementWall, w, style);
}

Record MetafileRecord(const MetafileFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.left).i32(f.top).i32(f.right).i32(f.bottom).u32(static_cast<uint32_t>(f.picture.size()));
  ExpectFixed(w, 20);
  w.bytes(f.picture);
  return Finish(kv::kElementMetafile, w, style);
}

Record SymbolRecord(const SymbolFields& f, const ElementStyle& style) {
  ByteWriter w;
  w.i32(f.x).i32(f.y).i16(f.angle).i16(f.scale).u8(0).u8(0).u8(f.flags).u8(f.librarySlot);
  for (const SymbolSlotFields& slot : f.textSlots) PutFont(w, slot.font);
  for (const SymbolSlotFields& slot : f.textSlots) w.i32(slot.x);
  for (const SymbolSlotFields& slot : f.textSlots) w.i32(slot.y);
  for (const SymbolSlotFields& slot : f.textSlots) {
    for (int32_t x : slot.box.x) w.i32(x);
  }
  for (const SymbolSlotFields& slot : f.textSlots) {
    for (int32_t y : slot.box.y) w.i32(y);
  }
  w.u16(f.visibleSlots);
  for (const SymbolSlotFields& slot : f.textSlots) w.u8(slot.alignment);
  for (const SymbolSlotFields& slot : f.textSlots) w.u8(slot.lineCount);
  w.zeros(4);
  ExpectFixed(w, 1232);
  w.i32(f.definitionOffset).zeros(4);
  w.i16(f.referenceS.sheet).i16(f.referenceD.sheet);
  w.fixed(f.referenceS.column, 6).u16(f.referenceS.group).fixed(f.referenceD.column, 6).u16(f.referenceD.group);
  w.fixed(f.referenceS.row, 8).fixed(f.referenceD.row, 8);
  ExpectFixed(w, 1276);
  for (const auto& s : f.slotTexts) PutText(w, s);
  PutText(w, f.name);
  PutText(w, f.symbolText);
  return Finish(kv::kElementSymbol, w, style);
}

std::vector<Record> OneRecordOfEachKind() {
  using namespace kv;
  const ElementStyle red{.pen = 0x0000FF, .fill = 0x00FF00};
  WireNumberFields number{.x = 500, .y = 600, .text = "W12"};
  number.rows[0] = {.shown = true, .x = 510, .y = 620, .text = "1.5 mm2"};
  number.rows[3] = {.shown = true, .x = 520, .y = 640, .text = ""};
  number.rows[11] = {.shown = false, .x = 530, .y = 660, .text = "hidden"};
  WallFields wall{.lineType = 1, .filled = true};
  wall.edges[0] = {{{0, 0}, {1000, 0}}, true};
  wall.edges[1] = {{{0, 200}, {1000, 200}}, true};
  SymbolFields symbol{.x = 1500, .y = 2500, .slotTexts = {"K1"}, .name = "RELAY", .symbolText = "unused"};
  const uint8_t picture[] = {1, 0, 0, 0, 0x6C, 0, 0, 0, ' ', 'E', 'M', 'F'};
  return {
      SymbolRecord(symbol),
      LineRecord({.kind = kElementWire, .x1 = 100, .y1 = 200, .x2 = 300, .y2 = 200, .lineType = 1}, red),
      LineRecord({.kind = kElementVWire, .x1 = 100, .y1 = 200, .x2 = 100, .y2 = 900, .lineType = 2}),
      JunctionRecord({.x = 300, .y = 200, .radius = 40}),
      CableRecord({.x1 = 0,
                   .y1 = 0,
                   .x2 = 1000,
                   .y2 = 0,
                   .labelX = 500,
                   .labelY = -50,
                   .codeOffset = 128,
                   .lineType = 3,
                   .alignment = 1,
                   .flags = kCableAppendCodeText,
                   .label = "C1"}),
      LineRecord({.kind = kElementLine, .x1 = -5, .y1 = -5, .x2 = 5, .y2 = 5}),
      TextRecord({.kind = kElementText, .x = 10, .y = 20, .alignment = 2, .text = "two\nlines"}),
      WireNumberRecord(number),
      TextRecord({.kind = kElementSheetId, .x = 30, .y = 40, .text = "%p/%s"}),
      TextRecord({.kind = kElementTableText, .x = 50, .y = 60, .alignment = 7, .text = "cell"}),
      RectangleRecord({.x1 = 900, .y1 = 900, .x2 = 100, .y2 = 100, .style = 53, .lineType = 1}),
      CircleRecord({.x = 400, .y = 400, .radius = -60, .style = 26}),
      ArcRecord({.x = 0, .y = 0, .radius = 100, .startX = 100, .endX = 0, .startY = 0, .endY = -100}),
      PolygonRecord({.corners = {{0, 0}, {100, 0}, {50, 80}},
                     .hatches = {{{10, 10}, {90, 10}}},
                     .style = 45,
                     .lineType = 1,
                     .hatchLineType = 2}),
      DimensionRecord({.x1 = 0,
                       .y1 = 500,
                       .x2 = 1000,
                       .y2 = 500,
                       .textX = 500,
                       .textY = 450,
                       .flags = 3,
                       .lineType = 1,
                       .text = "10.00"}),
      OleObjectRecord({.ordinal = 0, .left = 2000, .top = 2000, .right = 4000, .bottom = 3000}),
      WallRecord(wall),
      ElementRecord(kElementUnread17, {}),
      MetafileRecord({.left = 0,
                      .top = 0,
                      .right = 800,
                      .bottom = 600,
                      .picture = std::vector<uint8_t>(std::begin(picture), std::end(picture))}),
      ElementRecord(kElementUnread19, {}),
      TextRecord({.kind = kElementTextPair, .x = 70, .y = 80, .text = "", .second = "shown instead"}),
      CableRecord(
          {.kind = kElementFlaggedCable, .x2 = 700, .labelX = 350, .flags = kCableShowLabel, .label = "C2"}),
  };
}

}  // namespace kvtest
