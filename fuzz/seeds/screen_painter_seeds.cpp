#include "seed_registry.h"
#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/paint_fixture.h"

namespace {

using kvtest::Record;

struct PainterInput {
  int32_t zoom = 10, originX = 0, originY = 0;
  uint8_t options = 0;
  std::vector<Record> records{};
  bool withLibrary = true;
  bool withHeader = true;
  kvtest::PaintedSheet sheet{};  // its header
};

std::vector<uint8_t> Input(const PainterInput& in) {
  const std::vector<uint8_t> list = kvtest::ElementList(in.records);
  const std::vector<uint8_t> library = in.withLibrary ? kvtest::PartLibrary().build().take() : std::vector<uint8_t>{};
  kvtest::ByteWriter w;
  w.i32(in.zoom).i32(in.originX).i32(in.originY).u8(in.options).zeros(3);
  w.u32(static_cast<uint32_t>(list.size())).u32(static_cast<uint32_t>(library.size()));
  w.bytes(list).bytes(library);
  if (in.withHeader) w.bytes(in.sheet.header.bytes());
  return w.take();
}

Record Part(int16_t angle, int16_t scale, uint8_t mirrors, const kvtest::ElementStyle& style = {}) {
  kvtest::SymbolFields symbol{.x = 5000, .y = 4000, .name = "PART", .angle = angle, .scale = scale, .flags = mirrors};
  symbol.visibleSlots = 0x0403;
  symbol.slotTexts = {"-K1", "%cs", "", "", "", "", "", "", "", "", "two\nlines"};
  for (size_t s : {0u, 1u, 10u}) symbol.textSlots[s] = {.font = kvtest::Font(8), .x = 300, .box = kvtest::StaleBox()};
  return kvtest::SymbolRecord(symbol, style);
}

std::vector<kvseeds::Seed> ScreenPainterSeeds() {
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, const PainterInput& in) { seeds.push_back({name, Input(in)}); };

  PainterInput every{.zoom = 2};
  every.records = kvtest::OneRecordOfEachKind();
  every.records[0] = Part(0, 1000, 0);
  add("every_kind", every);

  PainterInput raw = every;
  raw.options = 0x01 | 0x02 | 0x04 | (2 << 3);
  add("raw_texts_hidden_objects_upright_pins", raw);

  PainterInput generated{.zoom = 20};
  generated.records = kvtest::GeneratedSheetRecords(300, 7);
  add("generated_sheet", generated);

  PainterInput placed{.zoom = 5, .options = 0x04};
  for (int16_t angle : {0, 90, 45, -90, 180, 405}) {
    for (uint8_t mirrors : {0, 1, 2, 3}) placed.records.push_back(Part(angle, mirrors & 1 ? 500 : 2000, mirrors));
  }
  add("placed_symbols", placed);

  PainterInput layers{.zoom = 1, .originX = 100, .originY = 100};
  layers.sheet.header.setLayerFlags(2, 0);
  for (uint8_t layer : {0, 1, 3, 255}) {
    layers.records.push_back(kvtest::RectangleRecord({.x1 = 200, .y1 = 200, .x2 = 900, .y2 = 700, .style = 53},
                                                     {.flags = kv::kKindWordHighlighted, .layer = layer}));
    layers.records.push_back(kvtest::CircleRecord({.x = 500, .y = 500, .radius = 200, .style = 39}, {.layer = layer}));
  }
  add("layers_and_highlight", layers);

  PainterInput broken{.zoom = 10};
  broken.records = {kvtest::JunctionRecord({.x = 100, .y = 100, .radius = 40}),
                    kvtest::ArcRecord({.x = 500, .y = 500, .radius = 100, .startX = 600, .endX = 600, .startY = 500, .endY = 500}),
                    kvtest::TextRecord({.x = 100, .y = 300, .text = "before"})};
  Record zero = kvtest::LineRecord({.x2 = 1000, .y2 = 1000});
  zero[4] = 0;
  broken.records.push_back(zero);
  broken.records.push_back(kvtest::TextRecord({.x = 100, .y = 600, .text = "after"}));
  add("zero_length_record", broken);

  PainterInput many{.zoom = 3, .withLibrary = false, .withHeader = false};
  std::vector<kv::ElementPoint> corners;
  for (int32_t i = 0; i < 300; ++i) corners.push_back({10 * i, (i % 2) * 500});
  many.records = {kvtest::PolygonRecord({.corners = corners, .hatches = {{{0, 0}, {100, 100}}}, .style = 45}),
                  kvtest::PolygonRecord({.corners = {{5, 5}}, .style = 25})};
  add("long_polygon_no_library", many);
  return seeds;
}

}  // namespace

KV_REGISTER_SEEDS("screen_painter", ScreenPainterSeeds);
