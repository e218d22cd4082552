#include <string>

#include "seed_registry.h"
#include "support/element_fixture.h"

namespace {

std::vector<kvseeds::Seed> ElementRecordSeeds() {
  std::vector<kvseeds::Seed> seeds;
  std::vector<kvtest::Record> records = kvtest::OneRecordOfEachKind();
  for (const auto& r : records) seeds.push_back({"kind_" + std::to_string(r[0]), r});
  seeds.push_back({"list_of_every_kind", kvtest::ElementList(records)});

  kvtest::Record polygonCounts = kvtest::PolygonRecord({.corners = {{0, 0}, {5, 5}}});
  polygonCounts[20 + 12] = 0x40;  // hatch count past the record
  seeds.push_back({"polygon_counts_outside", polygonCounts});
  kvtest::Record text = kvtest::TextRecord({.text = "unterminated"});
  text.pop_back();
  text[4] = static_cast<uint8_t>(text.size());
  seeds.push_back({"text_unterminated", kvtest::ElementList({text, kvtest::LineRecord({})})});
  kvtest::Record zero = kvtest::LineRecord({});
  zero[4] = 0;
  seeds.push_back({"zero_length_after_one", kvtest::ElementList({kvtest::LineRecord({}), zero})});
  return seeds;
}

KV_REGISTER_SEEDS("element_records", ElementRecordSeeds);

}  // namespace
