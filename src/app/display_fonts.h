#pragma once
// The font families of the display and the fonts of one family, as the
// application's font lists take them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log_font.h"

namespace kv {

// The families whose fonts scale (outline fonts); bitmap-only families are
// left out. Names in cp1252. Empty on a system without fonts.
std::vector<std::string> DisplayFontFamilies();

// The fonts (styles) of a family in the font database's order, each as a
// font record with the face name, weight and italic flag; empty when the family is unknown.
std::vector<LogFont> FamilyFonts(std::string_view faceName);

// Tests replace the display's families (an empty list: a system without
// fonts); nullopt gives the display's own back.
void SetDisplayFontFamiliesForTesting(std::optional<std::vector<std::string>> families);

}  // namespace kv
