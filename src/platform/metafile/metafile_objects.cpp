/*
 * Turns the raw fields of pen, brush, font, region and bitmap records into plain values for
 * playback. The functions share no state: each takes numbers or bytes and returns a finished
 * value, falling back to a default look or to zero fields where the input is odd, with no error
 * result. Bytes are read through MetafileBytes, so a short record gives zeros or an earlier stop.
 * Strings and wide face names are narrowed by the same helper.
 */
#include "platform/metafile/metafile_objects.h"

#include <algorithm>

#include "platform/core/code_pages.h"
#include "platform/metafile/dib_decoder.h"
#include "platform/metafile/metafile_limits.h"

namespace kv {

namespace {

constexpr uint32_t kPenStyleMask = 0x0F;
constexpr uint32_t kPenAlternate = 8;

constexpr uint32_t kBsSolid = 0;
constexpr uint32_t kBsNull = 1;
constexpr uint32_t kBsHatched = 2;

constexpr uint32_t kRegionHeaderBytes = 32;

// A UTF-16 code unit as cp1252; halves of surrogate pairs have no character.
char Cp1252OfUtf16(uint32_t c) {
  // Units are judged one at a time, so a surrogate pair becomes two question marks.
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  return static_cast<char>(surrogate ? '?' : UnicodeToCp1252(c));
}

}  // namespace

MetaPen PenOf(uint32_t style, int32_t width, ColorRef color, bool cosmetic) {
  const uint32_t line = style & kPenStyleMask;
  MetaPen pen;
  pen.style = line <= static_cast<uint32_t>(kPenInsideFrame) ? static_cast<int32_t>(line)
              : line == kPenAlternate                        ? kPenDot
                                                             : kPenSolid;
  // Converted before it is negated, since -2147483648 has no positive int32 counterpart.
  pen.width = width < 0 ? -static_cast<double>(width) : width;
  pen.cosmetic = cosmetic || width == 0;
  pen.color = ColorBits(color);
  return pen;
}

MetaBrush BrushOf(uint32_t style, ColorRef color, uint32_t hatch, ColorRef patternColor) {
  MetaBrush brush;
  brush.color = ColorBits(color);
  // A hatched brush with an out-of-range hatch matches no branch: it keeps the default style and
  // its own color.
  if (style == kBsNull) {
    brush.style = kBrushNull;
  } else if (style == kBsHatched && hatch <= static_cast<uint32_t>(kHatchDiagCross)) {
    brush.style = kBrushHatched;
    brush.hatch = static_cast<int32_t>(hatch);
  } else if (style != kBsSolid && style != kBsHatched) {
    brush.color = ColorBits(patternColor);
  }
  return brush;
}

std::string Utf16ToCp1252(const MetafileBytes& text, size_t chars) {
  std::string out;
  // `chars` counts code units, not bytes. Five bytes with chars = 4 give two characters, because
  // the third unit is not wholly inside.
  for (size_t i = 0; i < chars && text.Covers(2 * static_cast<uint64_t>(i), 2); ++i) {
    out += Cp1252OfUtf16(text.U16(2 * static_cast<uint64_t>(i)));
  }
  return out;
}

LogFont FontOfRecord(const MetafileBytes& fontBytes, FontRecordForm form) {
  const bool wide = form == FontRecordForm::kEnhanced;
  const uint64_t size = wide ? 4 : 2;
  auto number = [&](int index) {
    const uint64_t at = size * static_cast<uint64_t>(index);
    return wide ? fontBytes.I32(at) : int32_t{fontBytes.I16(at)};
  };
  LogFont font{};
  font.lfHeight = number(0);
  font.lfWidth = number(1);
  font.lfEscapement = number(2);
  font.lfOrientation = number(3);
  font.lfWeight = number(4);
  // Five numbers precede the flag bytes, so these start at 20 in the wide form and at 10 in the
  // other; the face name follows at 28 or 18.
  const uint64_t flags = 5 * size;
  font.lfItalic = fontBytes.U8(flags);
  font.lfUnderline = fontBytes.U8(flags + 1);
  font.lfStrikeOut = fontBytes.U8(flags + 2);
  font.lfCharSet = fontBytes.U8(flags + 3);
  font.lfOutPrecision = fontBytes.U8(flags + 4);
  font.lfClipPrecision = fontBytes.U8(flags + 5);
  font.lfQuality = fontBytes.U8(flags + 6);
  font.lfPitchAndFamily = fontBytes.U8(flags + 7);
  const uint64_t face = flags + 8;
  // Stops one short of the field, so the last byte keeps its zero and the name stays terminated.
  for (size_t i = 0; i + 1 < kFaceNameBytes; ++i) {
    const uint32_t c = wide ? fontBytes.U16(face + 2 * i) : fontBytes.U8(face + i);
    if (c == 0) break;
    font.lfFaceName[i] = wide ? Cp1252OfUtf16(c) : static_cast<char>(c);
  }
  return font;
}

std::vector<Rect> RegionRects(const MetafileBytes& region) {
  std::vector<Rect> rects;
  // The stated count is only an upper bound. With 60 bytes of data, the rectangle at 32 is read
  // and the one at 48 ends the loop.
  const uint64_t count = std::min<uint64_t>(region.U32(8), kMaxClipRects);
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = kRegionHeaderBytes + 16 * i;
    if (!region.Covers(at, 16)) break;
    rects.push_back({region.I32(at), region.I32(at + 4), region.I32(at + 8), region.I32(at + 12)});
  }
  return rects;
}

MetaBrush PatternBrushOf(const MetafileBytes& info, const MetafileBytes& bits) {
  ColorRef mean = 0x808080;
  DibFormat format;
  // Mid-grey remains the color when the bitmap's format cannot be read.
  if (ReadDibFormat(info, &format)) MeanDibColor(format, bits, &mean);
  MetaBrush brush;
  brush.color = mean;
  return brush;
}

}  // namespace kv
