/*
 * Draws a sheet text by scaling the caller's font record to the zoom, making a device font from it
 * and sending the lines to ClipTextOut. DrawText does the preparation and selects font, alignment
 * and colour, which DrawTextLines relies on. Two scope guards put back the caller's height and the
 * Dc's objects on every way out.
 */
#include "view/paint/screen_text.h"

#include "platform/core/trace.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/clipped_primitives.h"
#include "view/draw/saturate.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"

namespace kv {

namespace {

constexpr uint8_t kOutTrueTypeOnly = 7;

// Puts the caller's lfHeight back however the drawing ends.
class HeightRestorer {
 public:
  explicit HeightRestorer(LogFont& font) : font_(font), height_(font.lfHeight) {}
  ~HeightRestorer() { font_.lfHeight = height_; }
  HeightRestorer(const HeightRestorer&) = delete;
  HeightRestorer& operator=(const HeightRestorer&) = delete;

 private:
  LogFont& font_;
  int32_t height_;
};

// Selects the null brush, the text's font and colour, and puts back what
// was there (deleting the font) however the drawing ends.
class TextSelection {
 public:
  TextSelection(Dc& dc, GdiObject font, uint32_t align, ColorRef color) : dc_(dc), font_(font) {
    oldBrush_ = dc.SelectStockObject(kStockNullBrush);
    oldFont_ = dc.SelectObject(font);
    dc.SetTextAlign(align);
    oldColor_ = dc.SetTextColor(color);
  }
  ~TextSelection() {
    dc_.SetTextColor(oldColor_);
    // The old font must go back before the deletion below, since GDI does not delete a font that
    // is still selected.
    dc_.SelectObject(oldFont_);
    dc_.SelectObject(oldBrush_);
    dc_.DeleteObject(font_);
  }
  TextSelection(const TextSelection&) = delete;
  TextSelection& operator=(const TextSelection&) = delete;

 private:
  Dc& dc_;
  GdiObject font_;
  GdiObject oldBrush_;
  GdiObject oldFont_;
  ColorRef oldColor_ = 0;
};

}  // namespace

void DrawTextLines(Dc& dc, const ScreenState& view, int32_t x, int32_t y, std::string_view text,
                   const TextBox* box) {
  // The anchor of a sheet text stays within 32 bits.
  ForEachTextLine(text, kTextLineBufferBytes - 1, x, y, TextLineStep(box),
                  [&](int64_t lineX, int64_t lineY, std::string_view line) {
                    // Each line is mapped from its own document position, so rounding to pixels
                    // does not add up from line to line.
                    ClipTextOut(dc, view.transform.ToDeviceX(SaturateInt32(lineX)),
                                view.transform.ToDeviceY(SaturateInt32(lineY)), line);
                  });
}

void DrawText(Dc& dc, const ScreenState& view, int32_t x, int32_t y, std::string_view text, LogFont& font,
              int32_t code, const TextBox* box) {
  // Cut first, so that a newline behind the zero byte does not count as a second line.
  text = ShownText(text);
  const bool severalLines = text.find('\n') != std::string_view::npos;
  HeightRestorer restorer(font);
  const int32_t z = view.transform.Divisor();
  const int32_t h = font.lfHeight;
  // With 45 height units, a height of 200 at a divisor of 90 becomes 100. The width below is
  // worked out from the unscaled h.
  font.lfHeight = SaturateInt32(static_cast<int64_t>(h) * kTextHeightUnits / z);
  font.lfWidth = ScaledCharWidth(h, z);
  // Zero and negative heights end here too.
  if (font.lfHeight <= 1) return;

  // Declared outside the branch because box may point to it until the lines are drawn. It is
  // measured at the unscaled height, since DrawTextLines steps in document units before mapping.
  TextBox measured{};
  if (severalLines && !box) {
    LogFont unscaled = font;
    unscaled.lfHeight = h;
    GetTextBox(&dc, text, unscaled, measured, code);
    box = &measured;
  }

  font.lfOutPrecision = kOutTrueTypeOnly;
  font.lfQuality = kDraftQuality;
  dc.SetMapperFlags(kMapperRatioFilter);
  // Only for a single line: further lines may reach the window although the anchor lies outside.
  if (!severalLines && BeyondClipWindow(dc, view.transform.ToDevice(x, y))) {
    // ClipTextOut drops it whatever its font: none is made.
    dc.SetTextAlign(TextAlignFlags(code));
    return;
  }
  const GdiObject created = dc.CreateFontIndirect(font);
  if (!created) {
    Trace(kDrawFontErrorTrace);
    return;
  }

  TextSelection selection(dc, created, TextAlignFlags(code), view.crPen);
  if (severalLines) {
    DrawTextLines(dc, view, x, y, text, box);
  } else {
    ClipTextOut(dc, view.transform.ToDeviceX(x), view.transform.ToDeviceY(y), text);
  }
}

}  // namespace kv
