#pragma once
// The face name of the font that the converters of old sheets and libraries
// use (old_text_font.h), filled once by the main frame from "KavoExt.ini"
// ("Convert"/"Font") through the tab bar; empty when the file does not name
// one.

#include <array>

#include "data/limits.h"

namespace kv {

extern std::array<char, kConvertFontFaceBytes> g_convertFontFace;
inline void ResetConvertFontFace() { g_convertFontFace.fill('\0'); }

}  // namespace kv
