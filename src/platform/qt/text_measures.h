#pragma once
// The measures of texts in realised fonts: their widths and their glyphs,
// kept per thread (the same labels, names and pin numbers are measured and
// drawn at every paint, and shaping them again costs more than drawing
// them; shaping also takes a lock of Qt's font database that every thread
// drawing texts waits for), and a font's metrics in logical units.

#include <QGlyphRun>
#include <QList>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_geometry.h"

#include "platform/core/log_font.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text_metrics.h"
#include "platform/qt/font_realizer.h"

namespace kv {

// The advance of the cp1252 text in `font`, the realisation of `deviceFont`.
int32_t TextWidth(const LogFont& deviceFont, const RealizedFont& font, std::string_view text);

// The glyphs of the cp1252 text in `font` as QPainter::drawText lays them
// out from a point (the same shaping, the same runs and positions), with
// the baseline at y 0 and the text starting at x 0; QPainter::drawGlyphRun
// of each at the point draws what drawText draws there. Null for a text
// with control characters or soft hyphens, which a laid-out line treats
// otherwise than drawText, and for underlined or struck-out fonts, whose
// lines a glyph run draws a little otherwise; those are drawn with drawText.
const QList<QGlyphRun>* TextGlyphs(const LogFont& deviceFont, const RealizedFont& font, std::string_view text);

// The pixels a text's glyphs cover on a 32-bit image, from the start of its
// baseline: rows of pixels, each from left up to right. Texts are drawn
// without antialiasing, each glyph's pixels where its position falls
// (x rounded down, y to the nearest), so the pixels of a text drawn from
// any whole pixel are these moved there: they are found once, by drawing
// the text on an image of its own as the device context draws it (glyph
// runs, or drawText turned), and then written straight into the image for
// every draw, without QPainter (whose text drawing takes locks every thread
// drawing texts waits for).
struct InkSpan {
  int32_t y;
  int32_t left, right;
};
struct TextInk {
  std::vector<InkSpan> spans;  // by row
  Rect bounds;                 // of the spans
};

// The ink of the text turned by `escapement` (tenths of a degree, as on the
// device), from the start of its baseline. Null where TextGlyphs is, for
// turns other than whole quarters, and for texts too large to find it for
// or whose pixels are not all of the pen.
const TextInk* TextInkOf(const LogFont& deviceFont, int32_t escapement, const RealizedFont& font,
                         std::string_view text);

// Where a text's baseline starts, from the point it turns about, when it is
// placed (along, down) from that point before the turn; exact for quarter turns.
Point TurnedOffset(int32_t escapement, int32_t along, int32_t down);

// Writes the ink with its baseline starting at `origin` into the 32-bit
// image's pixels, as `pixel`, inside the clip's rectangles (and inside
// `output` when given).
void WriteTextInk(const TextInk& ink, Point origin, uint32_t pixel, uint32_t* bits, ptrdiff_t wordsPerLine,
                  std::span<const Rect> clip, const std::optional<Rect>& output);

// The metrics of `font` (realised from the logical font `logical`) in the
// logical units of the mapping.
TextMetrics LogicalMetrics(const RealizedFont& font, const LogFont& logical, const Mapping& mapping);

}  // namespace kv
