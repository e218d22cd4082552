/*
 * Assembles metafiles and bitmaps as little pieces of bytes appended in call order. Constructing a
 * writer lays down the header, and each drawing call packs its parameters into a temporary buffer
 * that goes through the shared record step, which adds type, size and padding and counts the
 * record. The total size and record count are unknown until the end, so they stay zero in the
 * running buffer and are filled in on the copy handed out. Calls therefore play back in the order
 * made, and the end record has to be requested last by the caller.
 */
#include "support/emf_writer.h"

#include <algorithm>
#include <bit>

namespace kvtest {

namespace {

// The header's own size: 40 bytes through the two rectangles, 32 more through the palette and
// pixel-format fields, then 16 of device size.
constexpr uint32_t kHeaderBytes = 88;

ByteWriter& F32(ByteWriter& w, float v) { return w.u32(std::bit_cast<uint32_t>(v)); }

ByteWriter& RectOf(ByteWriter& w, const kv::Rect& r) { return w.i32(r.left).i32(r.top).i32(r.right).i32(r.bottom); }

// Narrow points keep only the low 16 bits of each coordinate, so 40000 would be stored as -25536;
// callers must stay within -32768 to 32767.
ByteWriter& Points(ByteWriter& w, const std::vector<kv::Point>& points, bool wide) {
  for (const kv::Point& p : points) {
    if (wide) {
      w.i32(p.x).i32(p.y);
    } else {
      w.i16(static_cast<int16_t>(p.x)).i16(static_cast<int16_t>(p.y));
    }
  }
  return w;
}

// Both extremes are themselves points of the list, so the right and bottom edges are inclusive. An
// empty list gives the zero rectangle.
kv::Rect BoundsOf(const std::vector<kv::Point>& points) {
  if (points.empty()) return {};
  kv::Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const kv::Point& p : points) {
    r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
  }
  return r;
}

}  // namespace

std::vector<uint8_t> DibBytes::Packed() const {
  std::vector<uint8_t> out = info;
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}

// `pixels` must hold at least width * height entries, and `height` is passed positive even for a
// top-down bitmap. The indexed depths need a palette that fits: two distinct colours at 1 bit, 256
// at 8 bits, since the index is cut to that width.
DibBytes MakeDib(int32_t width, int32_t height, const std::vector<uint32_t>& pixels, uint16_t bitCount, bool topDown) {
  std::vector<uint32_t> table;
  if (bitCount <= 8) {
    for (const uint32_t p : pixels) {
      if (std::find(table.begin(), table.end(), p) == table.end()) table.push_back(p);
    }
  }
  ByteWriter info;
  // A negative height is how the header marks rows stored from the top.
  info.u32(40).i32(width).i32(topDown ? -height : height).u16(1).u16(bitCount).u32(0).u32(0).i32(0).i32(0);
  info.u32(static_cast<uint32_t>(table.size())).u32(0);
  for (const uint32_t c : table) info.u8(c & 0xFF).u8(c >> 8 & 0xFF).u8(c >> 16 & 0xFF).u8(0);
  // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, which rounds up to 96 bits, or 12
  // bytes.
  const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
  std::vector<uint8_t> bits(stride * static_cast<size_t>(height), 0);
  for (int32_t y = 0; y < height; ++y) {
    const int32_t stored = topDown ? y : height - 1 - y;
    uint8_t* row = bits.data() + stride * static_cast<size_t>(stored);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      // For direct colour the table is empty, so this is 0 and goes unused.
      const auto index = static_cast<uint8_t>(std::find(table.begin(), table.end(), p) - table.begin());
      switch (bitCount) {
        // The leftmost pixel takes the highest bit: x = 10 sets bit 5 of byte 1.
        case 1: row[x / 8] |= static_cast<uint8_t>((index & 1) << (7 - x % 8)); break;
        case 8: row[x] = index; break;
        case 24:
          row[3 * x] = p & 0xFF, row[3 * x + 1] = p >> 8 & 0xFF, row[3 * x + 2] = p >> 16 & 0xFF;
          break;
        default:
          row[4 * x] = p & 0xFF, row[4 * x + 1] = p >> 8 & 0xFF, row[4 * x + 2] = p >> 16 & 0xFF;
          break;
      }
    }
  }
  return {info.take(), bits};
}

EmfWriter::EmfWriter(const EmfFrame& f) {
  out_.u32(1).u32(kHeaderBytes);
  RectOf(out_, {0, 0, f.devicePixels.cx, f.devicePixels.cy});
  RectOf(out_, f.frame);
  // The two zeros after the version, at offsets 48 and 52, hold places for the byte size and
  // record count that bytes() patches.
  out_.u32(0x464D4520).u32(0x10000).u32(0).u32(0).u16(f.handles).u16(0).u32(0).u32(0).u32(0);
  out_.i32(f.devicePixels.cx).i32(f.devicePixels.cy).i32(f.deviceMillimeters.cx).i32(f.deviceMillimeters.cy);
}

// The size field counts its own 8 bytes and the padding: 5 parameter bytes are padded to 8 and
// give a size of 16.
EmfWriter& EmfWriter::record(uint32_t type, const ByteWriter& params) {
  const size_t padded = (params.size() + 3) / 4 * 4;
  out_.u32(type).u32(static_cast<uint32_t>(8 + padded)).append(params).zeros(padded - params.size());
  ++records_;
  return *this;
}

EmfWriter& EmfWriter::record(uint32_t type, std::initializer_list<int32_t> params) {
  ByteWriter w;
  for (const int32_t v : params) w.i32(v);
  return record(type, w);
}

EmfWriter& EmfWriter::setWorldTransform(float m11, float m12, float m21, float m22, float dx, float dy) {
  ByteWriter w;
  for (const float v : {m11, m12, m21, m22, dx, dy}) F32(w, v);
  return record(35, w);
}

EmfWriter& EmfWriter::modifyWorldTransform(float m11, float m12, float m21, float m22, float dx, float dy,
                                           uint32_t mode) {
  ByteWriter w;
  for (const float v : {m11, m12, m21, m22, dx, dy}) F32(w, v);
  w.u32(mode);
  return record(36, w);
}

EmfWriter& EmfWriter::extSelectClipRgn(const std::vector<kv::Rect>& rects, uint32_t mode) {
  ByteWriter region;
  region.u32(32).u32(1).u32(static_cast<uint32_t>(rects.size())).u32(static_cast<uint32_t>(16 * rects.size()));
  // Starting from the first rectangle rather than a zero one keeps the origin from being drawn
  // into the bound.
  kv::Rect bound = rects.empty() ? kv::Rect{} : rects.front();
  for (const kv::Rect& r : rects) {
    bound = {std::min(bound.left, r.left), std::min(bound.top, r.top), std::max(bound.right, r.right),
             std::max(bound.bottom, r.bottom)};
  }
  RectOf(region, bound);
  for (const kv::Rect& r : rects) RectOf(region, r);
  ByteWriter w;
  // With no rectangles the region is left out and its size is 0, leaving only the mode.
  w.u32(rects.empty() ? 0 : static_cast<uint32_t>(region.size())).u32(mode);
  if (!rects.empty()) w.append(region);
  return record(75, w);
}

EmfWriter& EmfWriter::createPen(uint32_t index, uint32_t style, int32_t width, uint32_t color) {
  ByteWriter w;
  w.u32(index).u32(style).i32(width).i32(0).u32(color);
  return record(38, w);
}

EmfWriter& EmfWriter::extCreatePen(uint32_t index, uint32_t style, int32_t width, uint32_t color,
                                   uint32_t brushStyle) {
  ByteWriter w;
  // The four zeros after the index are the offsets and sizes of a brush bitmap, and the last two
  // are the hatch and the dash count, so pattern brushes and custom dashes carry no data.
  w.u32(index).u32(0).u32(0).u32(0).u32(0).u32(style).i32(width).u32(brushStyle).u32(color).u32(0).u32(0);
  return record(95, w);
}

EmfWriter& EmfWriter::createBrush(uint32_t index, uint32_t style, uint32_t color, uint32_t hatch) {
  ByteWriter w;
  w.u32(index).u32(style).u32(color).u32(hatch);
  return record(39, w);
}

// The escapement is written a second time as the orientation, so glyphs turn with their baseline.
// Each byte of `face` becomes one UTF-16 unit, and a name of 32 bytes or more is cut and leaves no
// terminator.
EmfWriter& EmfWriter::createFont(uint32_t index, int32_t height, std::string_view face, int32_t escapement,
                                 int32_t weight) {
  ByteWriter w;
  w.u32(index).i32(height).i32(0).i32(escapement).i32(escapement).i32(weight);
  w.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
  for (size_t i = 0; i < 32; ++i) w.u16(i < face.size() ? static_cast<uint8_t>(face[i]) : 0);
  return record(82, w);
}

EmfWriter& EmfWriter::poly(uint32_t type, const std::vector<kv::Point>& points, bool wide) {
  ByteWriter w;
  RectOf(w, BoundsOf(points)).u32(static_cast<uint32_t>(points.size()));
  Points(w, points, wide);
  // Each 16-bit record type lies 83 above its 32-bit twin: Polygon is 3 and 86.
  return record(wide ? type : type + 83, w);
}

// The counts should add up to points.size(); both are written as given, without a check.
EmfWriter& EmfWriter::polyPoly(uint32_t type, const std::vector<kv::Point>& points, const std::vector<uint32_t>& counts,
                               bool wide) {
  ByteWriter w;
  RectOf(w, BoundsOf(points)).u32(static_cast<uint32_t>(counts.size())).u32(static_cast<uint32_t>(points.size()));
  for (const uint32_t c : counts) w.u32(c);
  Points(w, points, wide);
  return record(wide ? type : type + 83, w);
}

EmfWriter& EmfWriter::angleArc(int32_t x, int32_t y, uint32_t radius, float startDegrees, float sweepDegrees) {
  ByteWriter w;
  w.i32(x).i32(y).u32(radius);
  F32(w, startDegrees);
  F32(w, sweepDegrees);
  return record(41, w);
}

EmfWriter& EmfWriter::extTextOutW(int32_t x, int32_t y, std::u16string_view text, uint32_t options, kv::Rect rect) {
  const uint32_t stringOffset = 76;
  const auto chars = static_cast<uint32_t>(text.size());
  // Offsets run from the start of the record, type and size included. Three characters take 6
  // bytes, padded to 8, so the advances begin at 84.
  const uint32_t dxOffset = stringOffset + (2 * chars + 3) / 4 * 4;
  ByteWriter w;
  RectOf(w, {}).u32(1);
  F32(w, 1);
  F32(w, 1);
  w.i32(x).i32(y).u32(chars).u32(stringOffset).u32(options);
  RectOf(w, rect).u32(dxOffset);
  for (const char16_t c : text) w.u16(c);
  w.zeros(dxOffset - stringOffset - 2 * chars);
  // Every character gets a fixed advance of 10 units, whatever the font.
  for (uint32_t i = 0; i < chars; ++i) w.i32(10);
  return record(84, w);
}

EmfWriter& EmfWriter::stretchDiBits(kv::Rect dest, kv::Rect source, const DibBytes& dib, uint32_t rop) {
  // The fixed part is 80 bytes counting type and size; the bitmap header follows it directly, then
  // the pixel rows.
  const uint32_t infoOffset = 80;
  const auto infoBytes = static_cast<uint32_t>(dib.info.size());
  ByteWriter w;
  RectOf(w, dest);
  w.i32(dest.left).i32(dest.top).i32(source.left).i32(source.top);
  w.i32(static_cast<int32_t>(source.Width())).i32(static_cast<int32_t>(source.Height()));
  w.u32(infoOffset).u32(infoBytes).u32(infoOffset + infoBytes).u32(static_cast<uint32_t>(dib.bits.size()));
  w.u32(0).u32(rop).i32(static_cast<int32_t>(dest.Width())).i32(static_cast<int32_t>(dest.Height()));
  w.bytes(dib.info).bytes(dib.bits);
  return record(81, w);
}

// A null `dib` writes zero offsets and sizes and ends the record after its 100 fixed bytes, for
// raster operations that need no source.
EmfWriter& EmfWriter::bitBlt(kv::Point dest, kv::Size size, kv::Point source, const DibBytes* dib, uint32_t rop) {
  const uint32_t infoOffset = 100;
  const uint32_t infoBytes = dib ? static_cast<uint32_t>(dib->info.size()) : 0;
  ByteWriter w;
  RectOf(w, {dest.x, dest.y, dest.x + size.cx, dest.y + size.cy});
  w.i32(dest.x).i32(dest.y).i32(size.cx).i32(size.cy).u32(rop).i32(source.x).i32(source.y);
  for (const float v : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) F32(w, v);
  w.u32(0xFFFFFF).u32(0);
  w.u32(dib ? infoOffset : 0).u32(infoBytes).u32(dib ? infoOffset + infoBytes : 0);
  w.u32(dib ? static_cast<uint32_t>(dib->bits.size()) : 0);
  if (dib) w.bytes(dib->info).bytes(dib->bits);
  return record(76, w);
}

EmfWriter& EmfWriter::eof() {
  ByteWriter w;
  // The last field repeats the record's size, 8 + 12 = 20, so a reader can find the record from
  // the end of the file.
  w.u32(0).u32(16).u32(20);
  return record(14, w);
}

// Patching a copy leaves the writer usable: more records can follow and bytes() can be called
// again. No end record is added here.
std::vector<uint8_t> EmfWriter::bytes() const {
  ByteWriter copy = out_;
  copy.patchU32(48, static_cast<uint32_t>(copy.size())).patchU32(52, records_);
  return copy.take();
}

}  // namespace kvtest
