#pragma once
// Each fuzz target registers the inputs of its seed corpus here; the
// fuzz_seeds program writes them into <corpus>/<target>/.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvseeds {

struct Seed {
  std::string name;
  std::vector<uint8_t> bytes;
};

using SeedMaker = std::function<std::vector<Seed>()>;

bool RegisterSeeds(const char* target, SeedMaker maker);

// The seeds registered for another target, for a maker whose target reads
// the same files through a wider door (call it while making seeds, not
// while registering them).
std::vector<Seed> SeedsOf(const std::string& target);

}  // namespace kvseeds

#define KV_SEEDS_CONCAT2(a, b) a##b
#define KV_SEEDS_CONCAT(a, b) KV_SEEDS_CONCAT2(a, b)
#define KV_REGISTER_SEEDS(target, maker) \
  static const bool KV_SEEDS_CONCAT(kv_seeds_registered_, __LINE__) = ::kvseeds::RegisterSeeds(target, maker)
