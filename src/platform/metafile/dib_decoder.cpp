/*
 * Decodes packed bitmaps into 0x00RRGGBB pixels. ReadDibFormat comes first: it checks the header
 * and fills a DibFormat with the size, row order, stride, masks and colours that the other
 * functions rely on. SampleDib then checks that the rows are all present, picks source columns and
 * rows, and converts each chosen pixel. MeanDibColor runs on top of SampleDib and averages what it
 * returns.
 */
#include "platform/metafile/dib_decoder.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/metafile/metafile_limits.h"

namespace kv {

namespace {

constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitFields = 3;
// Pattern brushes larger than this are averaged over their first part only.
constexpr int32_t kMeanColorSide = 64;

// Scales a masked field to 0..255 with rounding. With mask 0x7C00 the field's top is 31, so a
// value of 16 becomes (16 * 255 + 15) / 31 = 132. The product is 64-bit because a mask may span
// all 32 bits. An empty mask returns early, as its shift of 32 would be undefined.
uint32_t Channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint32_t top = mask >> shift;
  return static_cast<uint32_t>((static_cast<uint64_t>((value & mask) >> shift) * 255 + top / 2) / top);
}

uint32_t FromMasks(uint32_t value, const uint32_t masks[3]) {
  return Channel(value, masks[0]) << 16 | Channel(value, masks[1]) << 8 | Channel(value, masks[2]);
}

uint32_t TableColor(const DibFormat& format, uint32_t index) {
  return index < format.colorTable.size() ? format.colorTable[index] : 0;
}

// The caller must keep x inside the row, as nothing is checked here. In the packed forms the
// leftmost pixel has the highest bits: at 1 bit, x = 9 is bit 6 of byte 1. The 24-bit form stores
// blue first.
uint32_t PixelAt(const DibFormat& format, const uint8_t* row, int32_t x) {
  const auto ux = static_cast<uint32_t>(x);
  switch (format.bitCount) {
    case 1: return TableColor(format, (row[ux / 8] >> (7 - ux % 8)) & 1);
    case 4: return TableColor(format, (row[ux / 2] >> (ux % 2 ? 0 : 4)) & 0xF);
    case 8: return TableColor(format, row[ux]);
    case 16: return FromMasks(LoadLE<uint16_t>(row + 2 * ux), format.masks);
    case 24: return uint32_t{row[3 * ux + 2]} << 16 | uint32_t{row[3 * ux + 1]} << 8 | row[3 * ux];
    default: return FromMasks(LoadLE<uint32_t>(row + 4 * ux), format.masks);
  }
}

}  // namespace

bool ReadDibFormat(const MetafileBytes& info, DibFormat* format) {
  // Filled locally and moved out at the end, so a refused header leaves the caller's format
  // untouched.
  DibFormat f;
  const uint32_t headerBytes = info.U32(0);
  uint32_t compression = kBiRgb;
  uint32_t used = 0;
  uint32_t entryBytes = 4;
  uint64_t tableOffset = headerBytes;
  if (headerBytes == kCoreHeaderBytes && info.Covers(0, kCoreHeaderBytes)) {
    f.width = info.U16(4);
    f.height = info.U16(6);
    f.bitCount = info.U16(10);
    entryBytes = 3;
  } else if (headerBytes >= kInfoHeaderBytes && info.Covers(0, kInfoHeaderBytes)) {
    f.width = info.I32(4);
    const int32_t height = info.I32(8);
    // This value has no positive counterpart in int32, so negating it below would overflow.
    if (height == std::numeric_limits<int32_t>::min()) return false;
    f.topDown = height < 0;
    f.height = height < 0 ? -height : height;
    f.bitCount = info.U16(14);
    compression = info.U32(16);
    used = info.U32(32);
  } else {
    return false;
  }
  const uint16_t bits = f.bitCount;
  if (f.width <= 0 || f.height <= 0) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (compression != kBiRgb && !(compression == kBiBitFields && (bits == 16 || bits == 32))) return false;
  if (compression == kBiBitFields) {
    // The masks end the 40-byte header or follow it.
    for (int i = 0; i < 3; ++i) f.masks[i] = info.U32(kInfoHeaderBytes + 4 * static_cast<uint64_t>(i));
    // After a 40-byte header the masks push the colour table to byte 52. A longer header already
    // contains them at the same offset, so its table still starts at headerBytes.
    if (headerBytes == kInfoHeaderBytes) tableOffset += 12;
  } else if (bits == 16) {
    f.masks[0] = 0x7C00, f.masks[1] = 0x03E0, f.masks[2] = 0x001F;
  } else if (bits == 32) {
    f.masks[0] = 0xFF0000, f.masks[1] = 0xFF00, f.masks[2] = 0xFF;
  }
  f.infoBytes = tableOffset;
  if (bits <= 8) {
    const uint32_t full = 1u << bits;
    // Zero means a full table, and larger counts are cut to it: at 8 bits both 0 and 300 give 256,
    // while 5 stays 5.
    const uint32_t entries = used != 0 && used < full ? used : full;
    f.infoBytes += static_cast<uint64_t>(entries) * entryBytes;
    for (uint32_t i = 0; i < entries; ++i) {
      const uint64_t at = tableOffset + static_cast<uint64_t>(i) * entryBytes;
      if (!info.Covers(at, entryBytes)) break;  // the missing entries draw black
      f.colorTable.push_back(uint32_t{info.U8(at + 2)} << 16 | uint32_t{info.U8(at + 1)} << 8 | info.U8(at));
    }
  } else {
    f.infoBytes += static_cast<uint64_t>(used) * entryBytes;  // an optional palette the pixels do not use
  }
  // Rows are padded to 4 bytes: 5 pixels of 24 bits take 120 bits, hence 16 bytes.
  f.stride = (static_cast<uint64_t>(f.width) * bits + 31) / 32 * 4;
  *format = std::move(f);
  return true;
}

bool SampleDib(const DibFormat& format, const MetafileBytes& bits, const Rect& area, int32_t outWidth,
               int32_t outHeight, std::vector<uint32_t>* pixels) {
  const Rect inside = area.Intersected({0, 0, format.width, format.height});
  // An area that clipping to the bitmap would change is refused, not trimmed, so the row and
  // column indexes below need no further checks.
  if (area.IsEmpty() || inside != area || outWidth <= 0 || outHeight <= 0) return false;
  const uint64_t count = static_cast<uint64_t>(outWidth) * static_cast<uint64_t>(outHeight);
  if (count > kMaxBitmapPixels) return false;
  // Dividing the available bytes by the height avoids a product of stride and height that could
  // overflow.
  if (format.stride > bits.size() / static_cast<uint64_t>(format.height)) return false;
  const int64_t areaWidth = area.Width(), areaHeight = area.Height();
  std::vector<int32_t> columns(static_cast<size_t>(outWidth));
  for (int32_t i = 0; i < outWidth; ++i) {
    // Doubling keeps the pixel centres in whole numbers: 10 columns taken to 4 give 1, 3, 6 and 8.
    // The result stays below areaWidth because 2i + 1 is less than 2 * outWidth.
    columns[static_cast<size_t>(i)] = area.left + static_cast<int32_t>((2 * int64_t{i} + 1) * areaWidth / (2 * int64_t{outWidth}));
  }
  pixels->clear();
  pixels->reserve(static_cast<size_t>(count));
  for (int32_t j = 0; j < outHeight; ++j) {
    const int32_t y = area.top + static_cast<int32_t>((2 * int64_t{j} + 1) * areaHeight / (2 * int64_t{outHeight}));
    // In a bottom-up bitmap the picture's top row is stored last: with 4 rows, y = 0 reads row 3.
    const int32_t stored = format.topDown ? y : format.height - 1 - y;
    const uint8_t* row = bits.bytes().data() + static_cast<uint64_t>(stored) * format.stride;
    for (const int32_t x : columns) pixels->push_back(PixelAt(format, row, x));
  }
  return true;
}

bool MeanDibColor(const DibFormat& format, const MetafileBytes& bits, ColorRef* color) {
  std::vector<uint32_t> pixels;
  const Rect whole{0, 0, format.width, format.height};
  // The whole bitmap is sampled, at no more than 64 pixels a side, so a 200 by 200 picture is
  // averaged over 4096 evenly spread pixels.
  if (!SampleDib(format, bits, whole, std::min(format.width, kMeanColorSide), std::min(format.height, kMeanColorSide),
                 &pixels)) {
    return false;
  }
  uint64_t red = 0, green = 0, blue = 0;
  for (const uint32_t p : pixels) {
    red += p >> 16 & 0xFF;
    green += p >> 8 & 0xFF;
    blue += p & 0xFF;
  }
  // Not zero, since SampleDib succeeds only with a positive output size.
  const uint64_t n = pixels.size();
  *color = RgbColor(static_cast<uint8_t>(red / n), static_cast<uint8_t>(green / n), static_cast<uint8_t>(blue / n));
  return true;
}

}  // namespace kv
