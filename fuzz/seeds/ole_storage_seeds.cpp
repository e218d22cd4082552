#include "platform/core/byte_order.h"
#include "seed_registry.h"
#include "support/compound_file.h"
#include "support/emf_writer.h"
#include "support/ole_presentation_fixture.h"
#include "support/sample_emf.h"

namespace {

std::vector<kvseeds::Seed> OleStorageSeeds() {
  std::vector<kvseeds::Seed> seeds;
  seeds.push_back({"minimal", kvtest::MinimalCompoundFile()});
  const std::vector<uint8_t> emf = kvtest::SampleEmf(400, 250);
  seeds.push_back({"enhanced_picture", kvtest::StorageWithPresentations({{.format = 14, .data = emf}})});
  seeds.push_back({"bitmap_and_icon",
                   kvtest::StorageWithPresentations(
                       {{.format = 8, .data = kvtest::MakeDib(3, 2, {1, 2, 3, 4, 5, 6}).Packed()},
                        {.format = 3, .targetDevice = std::vector<uint8_t>(12, 1), .aspect = 4, .data = {1, 2}}})});
  kvtest::CompoundLayout layout;
  std::vector<uint8_t> looped =
      kvtest::CompoundFileWithStreams({{u"\x02OlePres000", std::vector<uint8_t>(5000, 3)}}, &layout);
  kv::StoreLE<uint32_t>(looped.data() + kvtest::CompoundLayout::FatEntryOffset(layout.streamStarts[0] + 1),
                        layout.streamStarts[0]);
  seeds.push_back({"large_stream_chain_loops", looped});
  seeds.push_back({"presentation_stream_alone", kvtest::OlePresentationBytes({.data = emf})});
  return seeds;
}

KV_REGISTER_SEEDS("ole_storage", OleStorageSeeds);

}  // namespace
