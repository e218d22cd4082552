#include "support/old_project_fixture.h"

#include "support/project_fixture.h"

namespace kvtest {

ByteWriter OldProjectImage::build() const {
  ByteWriter w;
  if (banner) {
    w.banner(kProjectOldSignature);
  } else {
    w.bytes(kProjectOldSignature);
  }
  w.i32(storedCount.value_or(static_cast<int32_t>(entries.size())));
  for (const std::string& entry : entries) w.byteString(entry);
  w.fill(0x01, entries.size());
  ByteWriter settings;
  settings.fill(0x77, 276);
  settings.patchU8(19, uprightPinNames).patchU8(20, zoneNumberingFlags);
  settings.patchI32(201, firstColumnNumber).patchI32(205, firstRowNumber).patchU8(209, zoneSpacingMode);
  settings.patchFixed(216, sideFile, 60);
  w.append(settings);
  w.i32(3).bytes({9, 9, 9});
  w.i32(static_cast<int32_t>(64 * codes.size()));
  for (const OldCodeRecord& code : codes) w.fixed(code.name, 20).fixed(code.text, 40).i16(code.value).u16(0);
  return w;
}

ByteWriter OldSideFileImage::build() const {
  static constexpr size_t kSlots[6] = {20, 20, 60, 60, 60, 60};
  ByteWriter w;
  w.bytes(kSideFileOldSignature);
  for (size_t i = 0; i < 6; ++i) w.fixed(texts[i], kSlots[i]);
  w.i32(static_cast<int32_t>(descriptions.size()));
  for (const auto& [name, description] : descriptions) w.byteString(name).byteString(description);
  return w;
}

}  // namespace kvtest
