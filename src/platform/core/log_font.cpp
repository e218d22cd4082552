/*
 * Copies font records to and from 60 stored bytes, which the caller must provide in full, and sets
 * up new ones.
 */
#include "platform/core/log_font.h"

#include <cstring>

#include "platform/core/strings.h"

namespace kv {

LogFont LoadLogFont(const uint8_t* bytes) {
  LogFont font;
  std::memcpy(&font, bytes, sizeof font);
  return font;
}

void StoreLogFont(uint8_t* bytes, const LogFont& font) { std::memcpy(bytes, &font, sizeof font); }

void InitLogFont(LogFont& font, const char* faceName, int32_t height) {
  // Fields not set below stay 0, and no leftover bytes reach a stored record.
  std::memset(&font, 0, sizeof font);
  font.lfHeight = height;
  font.lfClipPrecision = kClipLhAngles;
  font.lfQuality = kDraftQuality;
  CopyStringLimited(font.lfFaceName, faceName);
}

}  // namespace kv
