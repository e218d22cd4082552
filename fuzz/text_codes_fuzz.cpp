// The % codes of a sheet text on any bytes. The first byte chooses the
// project state (number texts, current entry, lettered labels); the rest is
// the stored text. No value holds a percent sign (the labels are of columns
// and rows from 0 up), so none may be left in the expanded text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/sheet/text_codes.h"

namespace {

void SetUpProject(uint8_t state) {
  kv::ResetProject();
  kv::g_projectName = "fuzz.prg";
  kv::g_groupCount = 2;
  for (int g = 0; g < 2; ++g) {
    kv::g_groupNames[g] = std::string(g ? "Control" : "Power");
    kv::g_groupEntries[g].assign(3, kv::CKavoDrw{});
    for (int e = 0; e < 3; ++e) {
      kv::g_groupEntries[g][e].name = std::string("S").append(std::to_string(e)).append(".SCH");
      kv::g_groupEntries[g][e].numberText = std::to_string(100 * g + e);
    }
    kv::g_groupSizes[g] = 3;
  }
  kv::g_currentGroup = state & 0x04 ? 7 : (state & 0x01);
  kv::g_currentSheet = static_cast<int32_t>((state >> 4) & 0x07) - 1;
  kv::g_projectHeader.Clear();
  kv::g_projectHeader.Set<uint8_t>(kv::project_offset::kNumberTextOption, state & 0x02 ? 1 : 0);
  for (int k = 0; k < kv::kProjectVariableCount; ++k) {
    kv::g_projectHeader.SetText(kv::project_offset::kVariableNames + k * kv::kVariableNameBytes,
                                kv::kVariableNameBytes, std::string("V").append(std::to_string(k)));
    kv::g_projectHeader.SetText(kv::project_offset::kVariableValues + k * kv::kVariableValueBytes,
                                kv::kVariableValueBytes, std::string(static_cast<size_t>(k), 'v'));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetUpProject(data[0]);
  static kv::SheetHeader header;
  header.Clear();
  header.setLabelStyle(data[0] & 0x08 ? kv::kColumnsLettered | kv::kRowsLettered : 0);
  header.setFirstColumn(1);
  header.setFirstRow(7);
  const kv::SheetCodeSource sheet{"C:\\PLANT\\S1.SCH", "17/12/26", &header};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string out;
  kv::ExpandTextCodes(sheet, text, "sub", static_cast<int>(size % 1000), 0, out, data[0] & 0x80);
  if (out.find('%') != std::string::npos) __builtin_trap();
  return 0;
}
