#pragma once
// What a symbol's text takes from its symbol, on the screen and on paper
// alike: the turn of a text that turns with the symbol, the alignment code
// of a scaling text under the mirrors, and the box of a multi-line text.

#include <cstdint>
#include <string_view>

#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol.h"

namespace kv {

// With kSymbolTextTurns: the font's escapement and orientation less the
// symbol's angle (tenths of a degree).
void TurnFontWithSymbol(LogFont& font, const CSymbol& symbol, int32_t flags);

// With kSymbolTextScales: the code moved to its mirrored entries.
int32_t MirroredTextCode(int32_t code, const CSymbol& symbol, int32_t flags);

// The stored box, or the text measured into `measured` in the font as it was
// stored (height and escapement from `stored`).
const TextBox* TextLinesBox(Dc& dc, std::string_view text, const LogFont& font, const FontAngles& stored,
                            int32_t code, const TextBox* box, TextBox& measured);

}  // namespace kv
