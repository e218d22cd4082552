#include "seed_registry.h"
#include "support/byte_writer.h"

namespace {

std::vector<kvseeds::Seed> FileProbeSeeds() {
  using kvtest::ByteWriter;
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, ByteWriter w) { seeds.push_back({name, w.take()}); };
  add("sheet_current", ByteWriter().banner({0x01, 0x04, 0x04, 0x05, 0x10}).zeros(16));
  add("sheet_previous_no_ole", ByteWriter().banner({0x01, 0x04, 0x04, 0x04, 0x01}).zeros(16));
  add("project_old", ByteWriter().banner({0x02, 0x0C, 0x08, 0x03, 0x00}).zeros(16));
  add("project_no_banner", ByteWriter().bytes({0x01, 0x0C, 0x06, 0x02, 0x00}).zeros(60));
  add("library", ByteWriter().banner({0x03, 0x04, 0xAD, 0x04, 0x00}).zeros(16));
  add("side_file_no_banner", ByteWriter().bytes({0x07, 0x43, 0x11, 0x03, 0x00}).zeros(60));
  add("foreign", ByteWriter().text("x1234567OrCAD 32").zeros(40));
  add("short", ByteWriter().text("Kavo"));
  return seeds;
}

KV_REGISTER_SEEDS("file_probe", FileProbeSeeds);

}  // namespace
