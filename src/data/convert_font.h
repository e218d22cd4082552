#pragma once
// The face name of the font that the converters of old sheets and libraries
// use, read once at start-up from "KavoExt.ini" ("Convert"/"Font"); empty
// when the file does not name one.

#include <array>

#include "data/limits.h"

namespace kv {

extern std::array<char, kConvertFontFaceBytes> g_convertFontFace;
inline void ResetConvertFontFace() { g_convertFontFace.fill('\0'); }

}  // namespace kv
