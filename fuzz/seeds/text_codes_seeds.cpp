#include <string>

#include "seed_registry.h"

namespace {

std::vector<kvseeds::Seed> TextCodesSeeds() {
  std::vector<kvseeds::Seed> seeds;
  auto add = [&](const char* name, uint8_t state, const std::string& text) {
    std::vector<uint8_t> bytes{state};
    bytes.insert(bytes.end(), text.begin(), text.end());
    seeds.push_back({name, bytes});
  };
  add("sheet_of", 0x30, "Sheet %n of %k (%+)");
  add("number_texts", 0x22, "%n/%+ %t %j %x %g");
  add("no_current_entry", 0x04, "%n %+ %s %is");
  add("labels", 0x88, "%c-%r %b %w %o %d %p");
  add("user_and_info", 0x10, "%ud%ug%ur%ut%un%uz %id%if%io%ir%i1%i2%iq");
  add("variables", 0x10, "%ia<V3> %IA<v63> %ia<none> %ia<open %ia7 %ia65 %ia0 %ia99999999999 %iax");
  add("ends", 0x00, "100% %u");
  add("end_after_i", 0x00, "%ia");
  return seeds;
}

KV_REGISTER_SEEDS("text_codes", TextCodesSeeds);

}  // namespace
