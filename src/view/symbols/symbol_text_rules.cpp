/*
 * Fits a symbol text's font angles and alignment code to the symbol's turn and mirrors, and finds
 * the box that spaces its lines.
 */
#include "view/symbols/symbol_text_rules.h"

#include "view/draw/saturate.h"
#include "view/draw/text_box_measure.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

void TurnFontWithSymbol(LogFont& font, const CSymbol& symbol, int32_t flags) {
  if ((flags & kSymbolTextTurns) == 0) return;
  // Whole degrees become tenths: an angle of 90 takes an escapement of 0 to -900.
  const int64_t turn = 10 * static_cast<int64_t>(symbol.CurrentInstance().Angle());
  font.lfEscapement = SaturateInt32(font.lfEscapement - turn);
  font.lfOrientation = SaturateInt32(font.lfOrientation - turn);
}

int32_t MirroredTextCode(int32_t code, const CSymbol& symbol, int32_t flags) {
  if ((flags & kSymbolTextScales) == 0) return code;
  // Both mirrors add both offsets.
  if (symbol.MirrorX()) code += kMirroredXCodes;
  if (symbol.MirrorY()) code += kMirroredYCodes;
  return code;
}

const TextBox* TextLinesBox(Dc& dc, std::string_view text, const LogFont& font, const FontAngles& stored,
                            int32_t code, const TextBox* box, TextBox& measured) {
  if (box) return box;
  // `font` may already be turned or scaled, so the stored height and angle replace its own for
  // measuring.
  LogFont unturned = font;
  unturned.lfHeight = stored.height();
  unturned.lfEscapement = stored.escapement();
  unturned.lfOrientation = stored.escapement();
  GetTextBox(&dc, text, unturned, measured, code);
  return &measured;
}

}  // namespace kv
