/*
 * Prints the sheet's texts and holds the font rules that symbol texts share. PrintText sizes the
 * element's own LogFont for the page, makes and selects a GDI font from it, and prints a single
 * line itself or several through PrintTextLines. Afterwards it releases the font and puts the
 * record's height and angles back.
 */
#include "view/print/print_text.h"

#include <cstdlib>
#include <cstring>

#include "data/config/config_block.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/saturate.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"

namespace kv {

namespace {

constexpr uint8_t kOutTrueTypeOnly = 7;
constexpr int32_t kPrintFixedWidthFactor = 18;
constexpr int32_t kFullTurn = 3600;

int32_t AbsInt32(int32_t v) { return SaturateInt32(std::abs(static_cast<int64_t>(v))); }

}  // namespace

int32_t PrintCharWidth(int32_t height, double scale) {
  switch (g_config.charWidthMode()) {
    case kCharWidthFixedFactor:
      return TruncateInt32(static_cast<double>(static_cast<int64_t>(height) * kPrintFixedWidthFactor) / scale);
    case kCharWidthPercentage: {
      // The integer division drops the fraction before the height comes in: 50 percent gives 2250
      // / 100 = 22, so height 20 at scale 10 yields 44 and not 45.
      const int64_t factor = static_cast<int64_t>(g_config.charWidthPercent()) * kTextHeightUnits / 100;
      return TruncateInt32(static_cast<double>(factor * height) / scale);
    }
    default: return 0;
  }
}

int32_t PageAngle(int32_t angle) {
  // 900 becomes 2700 and 0 stays 0, while 4500 gives -900.
  return static_cast<int32_t>((kFullTurn - static_cast<int64_t>(angle)) % kFullTurn);
}

void PreparePrintFont(LogFont& font) {
  // GDI takes a height of 0 as a request for its default size, which would print a tiny text
  // large.
  if (font.lfHeight == 0) font.lfHeight = 1;
  font.lfOrientation = PageAngle(font.lfOrientation);
  font.lfEscapement = PageAngle(font.lfEscapement);
  font.lfClipPrecision |= kClipLhAngles;
  font.lfQuality = kDraftQuality;
  if (font.lfFaceName[0] == '\0') {
    std::memcpy(font.lfFaceName, kDefaultMeasureFace, std::strlen(kDefaultMeasureFace) + 1);
  }
}

void PrintTextLines(Dc& dc, const PrintState& state, int32_t x, int32_t y, std::string_view text,
                    const TextBox* box) {
  // The anchor of a sheet text stays within 32 bits.
  ForEachTextLine(text, kPrintLineBufferBytes - 1, x, y, TextLineStep(box),
                  [&](int64_t lineX, int64_t lineY, std::string_view line) {
                    // Each line is mapped from its own sheet position, so rounding does not add up
                    // from line to line.
                    const Point p = state.ToDevice(SaturateInt32(lineX), SaturateInt32(lineY));
                    dc.TextOut(p.x, p.y, line);
                  });
}

void PrintText(Dc& dc, const PrintState& state, int32_t x, int32_t y, std::string_view text, LogFont& font,
               int32_t code, const TextBox* box) {
  text = ShownText(text);
  if (text.empty()) return;
  const int32_t h0 = font.lfHeight;
  const int32_t o0 = font.lfOrientation;
  const int32_t e0 = font.lfEscapement;
  // Negative for a character height: lfHeight 10 at scale 10 gives 10 x 40 / 10 = 40, stored as
  // -40. The width below is taken from h0 because lfHeight is already overwritten.
  font.lfHeight = SaturateInt32(-std::abs(static_cast<int64_t>(
      state.ToDeviceLength(static_cast<int64_t>(h0) * kPrintTextHeightUnits))));
  font.lfWidth = AbsInt32(PrintCharWidth(h0, state.mapping.scale));
  PreparePrintFont(font);
  font.lfOutPrecision = kOutTrueTypeOnly;
  dc.SetMapperFlags(kMapperRatioFilter);

  const GdiObject made = dc.CreateFontIndirect(font);
  if (!made) {
    ShowMessage(kPrintFontError);
  } else {
    dc.SelectStockObject(kStockNullBrush);
    const GdiObject previous = dc.SelectObject(made);
    // The screen's entry for every code, so that a text sits on paper where
    // it sits on the screen.
    dc.SetTextAlign(TextAlignFlags(code));
    dc.SetTextColor(state.crPen);
    if (text.find('\n') != std::string_view::npos) {
      PrintTextLines(dc, state, x, y, text, box);
    } else {
      const Point p = state.ToDevice(x, y);
      dc.TextOut(p.x, p.y, text);
    }
    // The font must be deselected first, as GDI does not delete a font that is still selected.
    dc.SelectObject(previous);
    dc.DeleteObject(made);
  }
  // Reached with or without a font. Left as they were, the page's height and angles would be
  // converted a second time at the next printing.
  font.lfHeight = h0;
  font.lfOrientation = o0;
  font.lfEscapement = e0;
}

}  // namespace kv
