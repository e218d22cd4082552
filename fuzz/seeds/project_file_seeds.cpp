#include "seed_registry.h"
#include "support/project_fixture.h"

namespace {

std::vector<kvseeds::Seed> ProjectFileSeeds() {
  using kvtest::ProjectEntry;
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, kvtest::ByteWriter w) { seeds.push_back({name, w.take()}); };

  kvtest::ProjectImage current;
  current.settings.zoneNumbering(0x10, 2, 3, 1).infoText(0, "id").variable(0, "V", "value");
  current.groups = {{"Power",
                     {ProjectEntry("a.sch", "A", "001", 5, "", {1, 0}),
                      ProjectEntry("b.pdf", "B", "002", 32, "viewer", {})}},
                    {"Control", {ProjectEntry("c.sch", "C", "003")}}};
  current.currentGroup = 1;
  current.codeTable = kvtest::CodeRecordBytes("W1", "wire", 1);
  for (int b : {2, 3, 4, 5, 6, 7}) current.blocks[b].assign(static_cast<size_t>(b) * 3, static_cast<uint8_t>(b));
  add("current", current.build());
  add("current_cut", current.build().truncate(20200));

  kvtest::ProjectImage previous;
  previous.version = 10;
  previous.groups = {{"One", {ProjectEntry("a.sch", "A", "x"), ProjectEntry("b.sch", "B", "y")}}};
  previous.blocks[3] = {1, 2, 3};
  add("previous", previous.build());

  kvtest::ProjectImage many;
  many.version = 10;
  for (int g = 0; g < 130; ++g) many.groups.push_back({"G", {ProjectEntry("s.sch", "")}});
  many.currentGroup = 129;
  add("previous_130_groups", many.build());

  add("older", kvtest::ByteWriter().banner(kvtest::kProjectOlderSignature).zeros(64));
  add("old", kvtest::ByteWriter().banner(kvtest::kProjectOldSignature).zeros(64));
  for (const kvseeds::Seed& old : kvseeds::SeedsOf("old_project_import")) seeds.push_back({"old_" + old.name, old.bytes});
  return seeds;
}

KV_REGISTER_SEEDS("project_file", ProjectFileSeeds);

}  // namespace
