#pragma once
// A LOGFONT as a Qt font. Heights and widths are device pixels:
//   lfHeight > 0 is the cell height: em = h x unitsPerEm / (winAscent + winDescent),
//   lfHeight < 0 the em height, 0 a cell of 16 pixels;
//   lfWidth (when not 0) the average character width, reached by stretching
//   the font from its own average width: the weighted average of the
//   advances of a-z and the space (the old OS/2 definition; the stored
//   xAvgCharWidth only for a face that lacks one of them).
// Ascent and descent come from the font's Windows metrics (OS/2 winAscent
// and winDescent), so cell heights match what the sheets were laid out with.
// Faces resolve through fontconfig ("Arial" to Liberation Sans); an empty
// face is "Arial". No kerning, no antialiasing.

#include <QFont>
#include <QFontMetrics>
#include <cstdint>

#include "platform/core/log_font.h"

namespace kv {

struct RealizedFont {
  QFont font;
  QFontMetrics metrics{QFont()};
  int32_t em = 0;
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t externalLeading = 0;
  int32_t aveCharWidth = 0;
  int32_t maxCharWidth = 0;
  int32_t height() const { return ascent + descent; }
};

// Realised fonts are kept, so creating the same font per element is cheap;
// each thread keeps its own.
RealizedFont RealizeFont(const LogFont& deviceFont);

}  // namespace kv
