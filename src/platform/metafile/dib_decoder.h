#pragma once
// Device-independent bitmaps of the metafile records: the bitmap header
// (the 12-byte core form or the 40-byte form and its longer successors),
// the colour table and the pixel rows, decoded to 32-bit pixels. Bit counts
// 1, 4, 8, 16, 24 and 32, uncompressed or with bit-field masks; run-length
// and embedded JPEG or PNG data are not decoded.

#include <cstdint>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi_geometry.h"
#include "platform/metafile/metafile_bytes.h"

namespace kv {

struct DibFormat {
  int32_t width = 0;
  int32_t height = 0;  // rows, always positive
  bool topDown = false;
  uint16_t bitCount = 0;
  uint64_t stride = 0;               // bytes per stored row
  uint64_t infoBytes = 0;            // header, masks and colour table: where packed pixel rows begin
  uint32_t masks[3] = {0, 0, 0};     // red, green, blue of 16- and 32-bit pixels
  std::vector<uint32_t> colorTable;  // 0x00RRGGBB
};

// Reads the bitmap header and colour table. False for a header that is not
// one of the forms above, a size of zero, or a compression not decoded.
bool ReadDibFormat(const MetafileBytes& info, DibFormat* format);

// The pixels of `area` (top row of the picture first; it must lie inside
// the bitmap) resampled to outWidth x outHeight by taking the source pixel
// under the centre of each output pixel, as 0x00RRGGBB, row by row. False
// when the rows of the bitmap are not all in `bits`, the area is empty or
// outside, or the output holds more than kMaxBitmapPixels.
bool SampleDib(const DibFormat& format, const MetafileBytes& bits, const Rect& area, int32_t outWidth,
               int32_t outHeight, std::vector<uint32_t>* pixels);

// The mean colour of a small bitmap (a pattern brush's picture).
bool MeanDibColor(const DibFormat& format, const MetafileBytes& bits, ColorRef* color);

}  // namespace kv
