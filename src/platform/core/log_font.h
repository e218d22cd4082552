#pragma once
// The 60-byte font record stored in sheets, symbols and the configuration.

#include <cstddef>
#include <cstdint>

namespace kv {

constexpr size_t kLogFontBytes = 60;
constexpr size_t kFaceNameBytes = 32;

constexpr uint8_t kClipLhAngles = 16;
constexpr uint8_t kDraftQuality = 1;

struct LogFont {
  int32_t lfHeight;
  int32_t lfWidth;
  int32_t lfEscapement;
  int32_t lfOrientation;
  int32_t lfWeight;
  uint8_t lfItalic;
  uint8_t lfUnderline;
  uint8_t lfStrikeOut;
  uint8_t lfCharSet;
  uint8_t lfOutPrecision;
  uint8_t lfClipPrecision;
  uint8_t lfQuality;
  uint8_t lfPitchAndFamily;
  char lfFaceName[kFaceNameBytes];
};
static_assert(sizeof(LogFont) == kLogFontBytes);
static_assert(offsetof(LogFont, lfWeight) == 16);
static_assert(offsetof(LogFont, lfItalic) == 20);
static_assert(offsetof(LogFont, lfFaceName) == 28);

// Copies a record from and to its stored bytes (any alignment).
LogFont LoadLogFont(const uint8_t* bytes);
void StoreLogFont(uint8_t* bytes, const LogFont& font);

// Zeroes the record, then sets the height, clip precision CLIP_LH_ANGLES,
// draft quality and the face name (at most 31 characters).
void InitLogFont(LogFont& font, const char* faceName, int32_t height);

}  // namespace kv
