#include "seed_registry.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"

namespace {

kvtest::LibraryImage DrawnSymbols() {
  kvtest::LibraryImage image;
  kvtest::LibrarySymbolFields lamp{.name = "Lamp", .type = 10, .defaultTexts = {"H?"}};
  lamp.graphics = {kvtest::CircleRecord({.x = 0, .y = 0, .radius = 50}),
                   kvtest::LineRecord({.x1 = -50, .y1 = -50, .x2 = 50, .y2 = 50}),
                   kvtest::TextRecord({.x = 0, .y = 60, .text = "%p"}),
                   kvtest::PolygonRecord({.corners = {{0, 0}, {10, 0}, {5, 8}}, .style = 45})};
  lamp.pins = {{.x = 0, .y = -100, .name = "X1"}, {.x = 0, .y = 100, .name = "X2", .shown = 0}};
  kvtest::LibrarySymbolFields relay{.name = "Relay"};
  relay.graphics = {kvtest::RectangleRecord({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 200})};
  relay.pins = {{.x = 50, .y = 0, .name = "A1"}};
  image.symbols = {relay, lamp, {.name = "relay"}};
  image.groups = {{.names = {"Relay", "Lamp"}}};
  return image;
}

std::vector<kvseeds::Seed> LibraryFileSeeds() {
  using kvtest::ByteWriter;
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, ByteWriter w) { seeds.push_back({name, w.take()}); };

  add("drawn_symbols", DrawnSymbols().build());
  kvtest::LibraryImage names;
  for (const char* name : {"b", "B", "a", "A", "_x", "b"}) names.symbols.push_back({.name = name});
  add("equal_names", names.build());
  add("empty", kvtest::LibraryImage{}.build());
  add("cut_in_pool", DrawnSymbols().build().truncate(DrawnSymbols().build().size() - 30));

  kvtest::LibraryBlocks broken = DrawnSymbols().blocks();
  broken[2] = kvtest::NameIndexBytes({{0, 0}, {-5, 496}, {100000, 4}, {6, 100000}, {0, -496}});
  broken[2].resize(broken[2].size() + 7, 0xFF);
  add("broken_offsets", kvtest::LibraryFile(broken));

  add("negative_size", DrawnSymbols().build().patchI32(50 + 4 * 3, -1));
  add("huge_size", DrawnSymbols().build().patchI32(50, 0x7FFFFFFF));
  add("old_format", ByteWriter().banner(kvtest::kLibraryOldSignature).zeros(64));
  add("cut_in_sizes", DrawnSymbols().build().truncate(60));
  for (const kvseeds::Seed& old : kvseeds::SeedsOf("old_library_import")) seeds.push_back({"old_" + old.name, old.bytes});
  return seeds;
}

KV_REGISTER_SEEDS("library_file", LibraryFileSeeds);

}  // namespace
