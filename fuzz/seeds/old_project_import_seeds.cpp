#include "seed_registry.h"
#include "support/old_project_fixture.h"

namespace {

std::vector<kvseeds::Seed> OldProjectImportSeeds() {
  kvtest::OldProjectImage plain;
  plain.entries = {"S1.sch", "S2.sch", "Cover.sch"};
  plain.firstColumnNumber = 1;
  plain.firstRowNumber = 1;
  plain.codes = {{"W1", "first", 1}, {"W2", "second", 2}};
  plain.sideFile = "plant.inf";

  std::vector<kvseeds::Seed> seeds;
  seeds.push_back({"plain", plain.build().take()});
  kvtest::OldProjectImage banner = plain;
  banner.banner = true;
  seeds.push_back({"with_banner", banner.build().take()});
  kvtest::OldProjectImage counts = plain;
  counts.storedCount = 0x7FFFFFFF;
  seeds.push_back({"count_beyond_file", counts.build().take()});
  counts.storedCount = -1;
  seeds.push_back({"negative_count", counts.build().take()});
  std::vector<uint8_t> cut = plain.build().take();
  cut.resize(cut.size() - 100);
  seeds.push_back({"cut_in_settings", cut});
  return seeds;
}

KV_REGISTER_SEEDS("old_project_import", OldProjectImportSeeds);

}  // namespace
