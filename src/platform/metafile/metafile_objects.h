#pragma once
// Pens, brushes and fonts as both metafile forms describe them, and the
// strings and regions their records carry.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log_font.h"
#include "platform/gdi/gdi_geometry.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/playback.h"

namespace kv {

// A pen of a LOGPEN (or an extended pen's style and width): style bits
// beyond the line style are ignored; user styles draw solid, the alternate
// style dotted. Width 0 (or the cosmetic type) is one pixel.
MetaPen PenOf(uint32_t style, int32_t width, ColorRef color, bool cosmetic);

// A brush of a LOGBRUSH; a pattern brush is drawn in `patternColor`.
MetaBrush BrushOf(uint32_t style, ColorRef color, uint32_t hatch, ColorRef patternColor = 0x808080);

// The font record of an enhanced metafile (int32 sizes and angles, a UTF-16
// face name) or of a Windows metafile (int16 ones, an 8-bit face name),
// held as the 8-bit form with the face name in cp1252. A missing tail of
// the record field reads as zero.
enum class FontRecordForm : uint8_t { kEnhanced, kWindows };
LogFont FontOfRecord(const MetafileBytes& fontBytes, FontRecordForm form);

// UTF-16 text as cp1252 bytes; characters cp1252 lacks become '?'.
std::string Utf16ToCp1252(const MetafileBytes& text, size_t chars);

// The rectangles of a region's data (a 32-byte header, then rectangles),
// at most kMaxClipRects of them.
std::vector<Rect> RegionRects(const MetafileBytes& region);

// The pattern brush of a packed bitmap, in its mean colour.
MetaBrush PatternBrushOf(const MetafileBytes& info, const MetafileBytes& bits);

}  // namespace kv
