#pragma once
// Texts on the screen: a text drawn at its document anchor with its own font
// scaled to the zoom (cell height lfHeight x 45 / zoom pixels), placed by
// its alignment code, in the view's pen colour, through ClipTextOut. The
// sheet view, the element painter and the reference frame draw texts here.

#include <cstdint>
#include <string_view>

#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"
#include "view/draw/screen_state.h"

namespace kv {

// The view's line buffer holds this many bytes with the terminator: the
// lines of a longer text are drawn up to that size.
constexpr size_t kTextLineBufferBytes = 4096;

constexpr const char* kDrawFontErrorTrace = "Draw: Font Error";

// Draws `text` (up to its first zero byte) at document point (x, y).
// `font` is the caller's record: lfHeight is scaled for the call and always
// put back; lfWidth (by the character-width mode), lfOutPrecision and
// lfQuality stay as set for the device. A text whose scaled height is 1
// pixel or less is not drawn. A text of several lines is drawn line by line,
// stepped by box point 4; without a box it is measured first. When the font
// cannot be made, "Draw: Font Error" is traced and nothing is drawn. The
// text alignment and mapper flags stay set on the Dc afterwards; brush, font
// and text colour are put back.
void DrawText(Dc& dc, const ScreenState& view, int32_t x, int32_t y, std::string_view text, LogFont& font,
              int32_t code, const TextBox* box = nullptr);

// The lines of `text` with the font, alignment and colour already selected:
// each line through ClipTextOut at the device point of (x, y), then (x, y)
// moves on by box point 4 in document units (by nothing without a box).
void DrawTextLines(Dc& dc, const ScreenState& view, int32_t x, int32_t y, std::string_view text,
                   const TextBox* box);

}  // namespace kv
