#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "seed_registry.h"

namespace kvseeds {

static std::multimap<std::string, SeedMaker>& Registry() {
  static std::multimap<std::string, SeedMaker> registry;
  return registry;
}

bool RegisterSeeds(const char* target, SeedMaker maker) {
  Registry().emplace(target, std::move(maker));
  return true;
}

std::vector<Seed> SeedsOf(const std::string& target) {
  std::vector<Seed> seeds;
  const auto [first, last] = Registry().equal_range(target);
  for (auto it = first; it != last; ++it) {
    for (Seed& seed : it->second()) seeds.push_back(std::move(seed));
  }
  return seeds;
}

}  // namespace kvseeds

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds CORPUS_DIR\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  for (const auto& [target, maker] : kvseeds::Registry()) {
    std::filesystem::path folder = root / target;
    std::filesystem::create_directories(folder);
    for (const auto& seed : maker()) {
      std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
    }
  }
  return 0;
}
