#include "seed_registry.h"
#include "support/old_library_fixture.h"

namespace {

std::vector<kvseeds::Seed> OldLibraryImportSeeds() {
  kvtest::OldPool pool;
  const int32_t k1 = pool.Add("K1");
  const int32_t text = pool.Add("Coil");
  const int32_t pin = pool.Add("A1");
  kvtest::OldLibraryImage image;
  image.pool = pool.bytes();
  image.graphics = {kvtest::OldLineRecord({.kind = 6, .x2 = 100}),
                    kvtest::OldSymbolTextRecord(9, 0, 0, 90, 2, 100, "Sch\x81tz"),
                    kvtest::OldRectangleRecord({.x2 = 50, .y2 = 50, .lineType = 255}),
                    kvtest::OldCircleRecord({.radius = 10}),
                    kvtest::OldArcRecord({.radius = 10, .start = 5, .end = 5}),
                    kvtest::OldArcRecord({.radius = 10, .start = 0, .end = 180}),
                    kvtest::OldPolygonRecord({.points = {{0, 0}, {5, 5}, {9, 0}}}),
                    kvtest::OldJunctionRecord({.radius = 2})};
  size_t length = 0;
  for (const auto& record : image.graphics) length += record.size();
  kvtest::OldLibrarySymbol symbol;
  symbol.pinCount = 1;
  symbol.texts[0] = text;
  symbol.sizes[0] = 100;
  symbol.graphicsLength = static_cast<int32_t>(length);
  image.symbols = {symbol, symbol};
  image.names = {{k1, 0}, {text, 257}};
  image.pins = {{.x = 5, .nameOffset = pin, .nameSize = 50}};
  image.groups = {{.firstName = k1, .countA = 1, .countB = 1}, {.firstName = 9999, .countA = 3}};

  std::vector<kvseeds::Seed> seeds;
  seeds.push_back({"plain", image.build().take()});
  kvtest::OldLibraryImage broken = image;
  broken.symbols[0].graphicsOffset = 7;
  broken.symbols[1].graphicsLength = 0x7FFFFFFF;
  broken.symbols[1].texts[3] = 0x7FFFFFF0;
  broken.groups.push_back({.countA = 32767, .countB = 32767});
  seeds.push_back({"broken_offsets", broken.build().take()});
  std::vector<uint8_t> cut = image.build().take();
  cut.resize(cut.size() / 2);
  seeds.push_back({"cut", cut});
  return seeds;
}

KV_REGISTER_SEEDS("old_library_import", OldLibraryImportSeeds);

}  // namespace
