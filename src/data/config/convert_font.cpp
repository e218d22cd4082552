/*
 * Holds the one shared face-name buffer, zeroed until it is filled.
 */
#include "data/config/convert_font.h"

namespace kv {

std::array<char, kConvertFontFaceBytes> g_convertFontFace{};

}  // namespace kv
