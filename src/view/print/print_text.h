#pragma once
// Texts on the printed page: a text at its sheet anchor with its own font
// sized in printer units (character height lfHeight x 40 / scale, never 0),
// its angles turned for the page's y axis, placed by its alignment code, in
// the printer's pen colour. Nothing is clipped and no text is dropped for
// its size. Also the font rules that the placed symbol's print texts share.

#include <cstdint>
#include <string_view>

#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"
#include "view/print/print_state.h"

namespace kv {

constexpr const char* kPrintFontError = "Font Error PRN#1";
// The print work buffer holds this many bytes with the terminator: the lines
// of a longer text are printed up to that size.
constexpr size_t kPrintLineBufferBytes = 4096;
constexpr int32_t kPrintTextHeightUnits = 40;  // sheet units per step of lfHeight on paper

// lfWidth before its sign is dropped, for a text of lfHeight `height`
// printed at `scale`, by the character-width mode of g_config: mode 1
// trunc(height x 18 / scale), mode 2 trunc((percentage x 45 / 100) x height
// / scale) with the factor in integers first, other modes 0.
int32_t PrintCharWidth(int32_t height, double scale);

// (3600 - angle) mod 3600, the remainder taking the sign of the dividend:
// an angle on the page, whose y axis runs the other way.
int32_t PageAngle(int32_t angle);

// What every printed font gets: escapement and orientation as PageAngle,
// clip precision with CLIP_LH_ANGLES, draft quality, "Arial" for an empty
// face, height 1 in place of 0.
void PreparePrintFont(LogFont& font);

// Prints `text` (up to its first zero byte) at sheet point (x, y). An empty
// text prints nothing and changes nothing. `font` is the element's record:
// lfHeight, lfEscapement and lfOrientation are put back; lfWidth, the clip
// and output precision, the quality and an "Arial" face stay as set for the
// page. When the font cannot be made, "Font Error PRN#1" is shown and
// nothing printed. A text with a line break goes to PrintTextLines. The
// null brush, the alignment and the text colour stay set on the Dc.
void PrintText(Dc& dc, const PrintState& state, int32_t x, int32_t y, std::string_view text, LogFont& font,
               int32_t code, const TextBox* box);

// The lines of `text` with font, alignment and colour already selected:
// each line printed at the page point of (x, y), then (x, y) moves on by box
// point 4 in sheet units (by nothing without a box).
void PrintTextLines(Dc& dc, const PrintState& state, int32_t x, int32_t y, std::string_view text,
                    const TextBox* box);

}  // namespace kv
