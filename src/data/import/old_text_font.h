#pragma once
// The fonts of texts converted from old files (old sheets, old libraries and
// old projects): the height of an old text size, the conversion font with
// the text's angle, its compact packing and the shift of a text's anchor
// from the old baseline position to the new one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/geometry.h"
#include "platform/core/log_font.h"

namespace kv {

// The face wanted for converted texts is g_convertFontFace (convert_font.h);
// empty means this one.
inline constexpr const char* kDefaultConvertFace = "Courier New";
constexpr int32_t kConvertFontStartHeight = 8;

// The first font of a family on the display, filled in by the application;
// false while there is no main window (the conversion font is then tried
// again at the next call). On a family it does not know it leaves `font`.
using ConvertFontLookup = bool (*)(const char* face, LogFont& font);
void SetConvertFontLookup(ConvertFontLookup lookup);

// Forgets the conversion font and the face, and removes the lookup (tests).
void ResetConvertFontForTesting();

// The font height of an old text size: 2 to 127.
int32_t ConvertTextSize(int32_t size);

// The conversion font turned by the old angle (degrees, counter-clockwise
// on the old sheet) with the height of the old size.
void MakeTextFont(LogFont& font, int32_t angle, int32_t size);

// The same packed into a compact font record with the alignment code, and
// the face name.
void MakeCompactFont(std::span<uint8_t, kCompactFontSlotBytes> record, int32_t angle, int32_t size,
                     uint8_t alignment, std::string& face);

// Moves a converted text's anchor by a tenth of its height to the right and
// 0.18 of it upwards, turned with the text.
void ShiftTextAnchor(int32_t& x, int32_t& y, int32_t angle, int32_t size);

}  // namespace kv
