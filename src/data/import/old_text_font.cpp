/*
 * Works out the font and the anchor of a converted text from its old angle and size.
 * MakeCompactFont goes through MakeTextFont, which sets angle and height on a copy of the shared
 * conversion font. ShiftTextAnchor uses the same turned angle and ConvertTextSize, so the shift
 * keeps its proportion to the font.
 */
#include "data/import/old_text_font.h"

#include <algorithm>

#include "data/config/convert_font.h"
#include "platform/core/strings.h"

namespace kv {

namespace {

ConvertFontLookup g_fontLookup = nullptr;
bool g_convertFontFromDisplay = false;
LogFont g_convertFont{};

// (360 - angle) mod 360 with the remainder's sign that of the dividend.
int32_t TurnedAngle(int32_t angle) { return static_cast<int32_t>((int64_t{360} - angle) % 360); }

const LogFont& ConversionFont() {
  // Once the lookup has succeeded its font is kept, and a later change of the wanted face has no
  // effect until the reset. Before that, each call starts again from the defaults.
  if (g_convertFontFromDisplay) return g_convertFont;
  InitLogFont(g_convertFont, kDefaultConvertFace, kConvertFontStartHeight);
  const std::string wanted = FieldText(std::span<const char>(g_convertFontFace));
  const char* face = wanted.empty() ? kDefaultConvertFace : wanted.c_str();
  if (g_fontLookup && g_fontLookup(face, g_convertFont)) g_convertFontFromDisplay = true;
  return g_convertFont;
}

}  // namespace

void SetConvertFontLookup(ConvertFontLookup lookup) { g_fontLookup = lookup; }

void ResetConvertFontForTesting() {
  g_fontLookup = nullptr;
  g_convertFontFromDisplay = false;
  g_convertFont = {};
  ResetConvertFontFace();
}

int32_t ConvertTextSize(int32_t size) {
  // Size 100 gives 13 / 0.35 + 0.5 = 37.64, times 1.32 = 49.69, cut to 49. Size 0 gives 0.66 and
  // so returns 2; from size 258 on the result is 127.
  const double height = ((static_cast<double>(size) * 13.0 / 100.0) / 0.35 + 0.5) * 1.2 * 1.1;
  // Clamped before the cut, so that no size overflows the conversion.
  if (height < 2.0) return 2;
  if (height > 127.0) return 127;
  return std::max<int32_t>(2, static_cast<int32_t>(height));
}

void MakeTextFont(LogFont& font, int32_t angle, int32_t size) {
  const int32_t turned = TurnedAngle(angle);
  font = ConversionFont();
  // LOGFONT angles count tenths of a degree: old angle 90 turns to 270 and is stored as 2700.
  font.lfEscapement = turned * 10;
  font.lfOrientation = turned * 10;
  font.lfHeight = ConvertTextSize(size);
}

void MakeCompactFont(std::span<uint8_t, kCompactFontSlotBytes> record, int32_t angle, int32_t size,
                     uint8_t alignment, std::string& face) {
  LogFont font{};
  MakeTextFont(font, angle, size);
  PackLogFont(record, alignment, font);
  face = FieldText(std::span<const char>(font.lfFaceName));
}

void ShiftTextAnchor(int32_t& x, int32_t& y, int32_t angle, int32_t size) {
  const int32_t turned = TurnedAngle(angle);
  const int32_t height = ConvertTextSize(size) * 45;
  // Size 100 has height 49, scaled to 2205, so the shift before turning is 220 and -396; both
  // products are cut toward zero.
  int32_t dx = static_cast<int32_t>(height * 0.1);
  int32_t dy = -static_cast<int32_t>(height * 0.18);
  RotatePoint(dx, dy, turned / 180.0 * 3.14);
  x = static_cast<int32_t>(int64_t{x} + dx);
  y = static_cast<int32_t>(int64_t{y} + dy);
}

}  // namespace kv
