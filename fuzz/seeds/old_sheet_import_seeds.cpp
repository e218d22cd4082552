#include "seed_registry.h"
#include "support/old_sheet_fixture.h"

namespace {

using kvtest::OldRecord;

// The file behind its banner and signature, as the loader reads it.
std::vector<uint8_t> Body(const kvtest::OldSheetImage& image) {
  std::vector<uint8_t> bytes = image.build().take();
  bytes.erase(bytes.begin(), bytes.begin() + 50);
  return bytes;
}

OldRecord WithLength(OldRecord record, uint16_t length) {
  record[2] = static_cast<uint8_t>(length);
  record[3] = static_cast<uint8_t>(length >> 8);
  return record;
}

std::vector<kvseeds::Seed> OldSheetImportSeeds() {
  kvtest::OldPool pool;
  const int32_t text = pool.Add("Motor \x81");
  const int32_t symbolTexts = pool.Add("-K1");
  for (int i = 1; i < 13; ++i) pool.Add(i == 11 ? "RELAY" : "x");
  const int32_t wire = pool.Add("W12");

  const OldRecord line = kvtest::OldLineRecord({.kind = 1, .x2 = 100, .lineType = 2});
  std::vector<OldRecord> everyKind = {
      kvtest::OldSymbolRecord({.x = 100, .y = 100, .angle = 90, .poolOffset = symbolTexts, .visible = 3}),
      line,
      kvtest::OldLineRecord({.kind = 2, .x1 = 5, .y2 = 50}),
      kvtest::OldJunctionRecord({.x = 10, .y = 10, .radius = 20}),
      kvtest::OldCableRecord({.x1 = 500, .x2 = 100, .codeOffset = 64}),
      kvtest::OldLineRecord({.kind = 6, .x2 = 30, .y2 = 30}),
      kvtest::OldTextRecord({.kind = 9, .x = 10, .angle = 45, .size = 100, .poolOffset = text}),
      kvtest::OldTextRecord({.kind = 10, .x = 10, .size = 50, .poolOffset = wire}),
      kvtest::OldTextRecord({.kind = 11, .poolOffset = text}),
      kvtest::OldTextRecord({.kind = 12, .poolOffset = 9999}),
      kvtest::OldRectangleRecord({.x1 = 900, .y1 = 900, .lineType = 255}),
      kvtest::OldCircleRecord({.radius = 40, .filled = 1}),
      kvtest::OldArcRecord({.radius = 40, .start = 30, .end = 30}),
      kvtest::OldPolygonRecord({.points = {{0, 0}, {10, 0}, {5, 9}}, .segments = {{0, 0, 10, 0}}}),
      kvtest::OldDimensionRecord({.line = {0, 0, 100, 0}, .poolOffset = text, .size = 100, .flags = 4}),
  };
  for (uint8_t dropped : {4, 7, 8, 13, 14, 20}) {
    kvtest::ByteWriter payload;
    payload.zeros(24);
    everyKind.push_back(kvtest::MakeOldRecord(dropped, 3, payload));
  }

  std::vector<kvseeds::Seed> seeds;
  kvtest::OldSheetImage all;
  all.records = everyKind;
  all.pool = pool.bytes();
  seeds.push_back({"every_kind", Body(all)});

  kvtest::OldSheetImage zero = all;
  zero.records = {line, WithLength(line, 0), line};
  seeds.push_back({"zero_length", Body(zero)});
  kvtest::OldSheetImage past = all;
  past.records = {line, WithLength(line, 4000)};
  seeds.push_back({"record_past_block", Body(past)});
  kvtest::OldSheetImage counts = all;
  counts.records = {kvtest::OldPolygonRecord({.storedPoints = 20000, .points = {{1, 1}}}), line};
  seeds.push_back({"polygon_counts", Body(counts)});
  kvtest::OldSheetImage sizes = all;
  sizes.storedBlockBytes = 0xFFFFFFF0u;
  sizes.storedPoolBytes = 0x7FFFFFFFu;
  seeds.push_back({"sizes_beyond_file", Body(sizes)});
  kvtest::OldSheetImage frame = all;
  frame.header.columns = -5;
  frame.header.rows = 100000;
  seeds.push_back({"frame_counts", Body(frame)});
  std::vector<uint8_t> cut = Body(all);
  cut.resize(cut.size() / 2);
  seeds.push_back({"cut", cut});
  return seeds;
}

KV_REGISTER_SEEDS("old_sheet_import", OldSheetImportSeeds);

}  // namespace
