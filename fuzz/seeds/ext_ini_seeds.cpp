#include <string>

#include "seed_registry.h"

namespace {

std::vector<kvseeds::Seed> ExtIniSeeds() {
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, const std::string& text) {
    seeds.push_back({name, std::vector<uint8_t>(text.begin(), text.end())});
  };
  add("usual", "[Convert]\r\nFont=Arial\r\n");
  add("several_sections", "; comment\n[Other]\nFont=no\n[ convert ]\n  FONT = \"Times New Roman\" \n");
  add("long_value", "[Convert]\nFont=" + std::string(200, 'F') + "\n");
  add("broken_lines", "[Convert\n=\n[]\nFont\n[Convert]\n=x\nFont=\"\n");
  // Section length 7 and key length 4 come first: "Convert" and "Font".
  add("chosen_names", std::string("\x07\x04") + "ConvertFont[convert]\nfont=x\n");
  return seeds;
}

KV_REGISTER_SEEDS("ext_ini", ExtIniSeeds);

}  // namespace
