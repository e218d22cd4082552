#include "seed_registry.h"
#include "support/ole_part_fixture.h"

namespace {

std::vector<kvseeds::Seed> OlePartSeeds() {
  std::vector<kvseeds::Seed> seeds;
  seeds.push_back({"empty", kvtest::OlePartBytes({})});
  seeds.push_back({"one_item", kvtest::OlePartBytes({{}})});
  seeds.push_back(
      {"three_items", kvtest::OlePartBytes({{}, {.itemNumber = 2}, {.itemNumber = 3, .drawAspect = 4}})});
  std::vector<uint8_t> cut = kvtest::OlePartBytes({{}, {}});
  cut.resize(cut.size() - 100);
  seeds.push_back({"second_item_cut", cut});
  return seeds;
}

KV_REGISTER_SEEDS("ole_part", OlePartSeeds);

}  // namespace
