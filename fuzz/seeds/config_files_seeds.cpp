#include "seed_registry.h"
#include "support/config_fixture.h"

namespace {

std::vector<kvseeds::Seed> ConfigFilesSeeds() {
  using kvtest::ByteWriter;
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, ByteWriter w) { seeds.push_back({name, w.take()}); };
  kvtest::ConfigBlockImage block;
  block.folder(1, "C:", "%%%").folder(2, "D:", "\\Drw\\", "*.sch").lineFileDirectory("C:\\Kavo\\").charWidth(2, 70);
  auto print = kvtest::PrintSettingsBytes(1, 1.5, 2, 3, 1);
  add("user_usual", kvtest::UserConfigImage(block.bytes(), print, kvtest::MakeConfigTables(1)));
  add("user_short_tables", kvtest::UserConfigImage(block.bytes(), print, kvtest::MakeConfigTables(2, 20, 10, 5, 3)));
  add("user_long_tables", kvtest::UserConfigImage(block.bytes(), print, kvtest::MakeConfigTables(3, 45, 30, 50, 20)));
  add("user_no_block", kvtest::UserConfigImage({}, {}, kvtest::MakeConfigTables(4, 2, 2, 2, 2)));
  add("user_cut", kvtest::UserConfigImage(block.bytes(), print, kvtest::MakeConfigTables(5)).truncate(114500));
  add("lines_usual", kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(6), 1, 48));
  add("lines_long", kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(7, 41, 23, 41, 17), 2, 55));
  add("lines_negative_count", kvtest::LinesAndColorsImage(kvtest::MakeConfigTables(8), 1, 48).patchI32(0, -1));
  return seeds;
}

KV_REGISTER_SEEDS("config_files", ConfigFilesSeeds);

}  // namespace
