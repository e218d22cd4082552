#include "support/wmf_writer.h"

#include <algorithm>

namespace kvtest {

WmfWriter::WmfWriter(bool placeable, kv::Rect box, uint16_t objects)
    : placeable_(placeable), box_(box), objects_(objects) {}

WmfWriter& WmfWriter::record(uint16_t function, const ByteWriter& params) {
  const size_t padded = (params.size() + 1) / 2 * 2;
  const auto words = static_cast<uint32_t>(3 + padded / 2);
  records_.u32(words).u16(function).append(params).zeros(padded - params.size());
  largestRecordWords_ = std::max(largestRecordWords_, words);
  return *this;
}

WmfWriter& WmfWriter::record(uint16_t function, std::initializer_list<int16_t> words) {
  ByteWriter w;
  for (const int16_t v : words) w.i16(v);
  return record(function, w);
}

WmfWriter& WmfWriter::createPen(uint16_t style, int16_t width, uint32_t color) {
  ByteWriter w;
  w.u16(style).i16(width).i16(0).u32(color);
  return record(0x02FA, w);
}

WmfWriter& WmfWriter::createBrush(uint16_t style, uint32_t color, uint16_t hatch) {
  ByteWriter w;
  w.u16(style).u32(color).u16(hatch);
  return record(0x02FC, w);
}

WmfWriter& WmfWriter::createFont(int16_t height, std::string_view face) {
  ByteWriter w;
  w.i16(height).i16(0).i16(0).i16(0).i16(400).zeros(8).fixed(face, 32);
  return record(0x02FB, w);
}

WmfWriter& WmfWriter::polygon(const std::vector<kv::Point>& points) {
  ByteWriter w;
  w.u16(static_cast<uint16_t>(points.size()));
  for (const kv::Point& p : points) w.i16(static_cast<int16_t>(p.x)).i16(static_cast<int16_t>(p.y));
  return record(0x0324, w);
}

WmfWriter& WmfWriter::polyline(const std::vector<kv::Point>& points) {
  ByteWriter w;
  w.u16(static_cast<uint16_t>(points.size()));
  for (const kv::Point& p : points) w.i16(static_cast<int16_t>(p.x)).i16(static_cast<int16_t>(p.y));
  return record(0x0325, w);
}

WmfWriter& WmfWriter::textOut(int16_t x, int16_t y, std::string_view text) {
  ByteWriter w;
  w.u16(static_cast<uint16_t>(text.size())).text(text).zeros(text.size() % 2).i16(y).i16(x);
  return record(0x0521, w);
}

WmfWriter& WmfWriter::stretchDib(kv::Rect dest, kv::Rect source, const std::vector<uint8_t>& packedDib, uint32_t rop) {
  ByteWriter w;
  w.u32(rop).u16(0);
  w.i16(static_cast<int16_t>(source.Height())).i16(static_cast<int16_t>(source.Width()));
  w.i16(static_cast<int16_t>(source.top)).i16(static_cast<int16_t>(source.left));
  w.i16(static_cast<int16_t>(dest.Height())).i16(static_cast<int16_t>(dest.Width()));
  w.i16(static_cast<int16_t>(dest.top)).i16(static_cast<int16_t>(dest.left));
  w.bytes(packedDib);
  return record(0x0F43, w);
}

std::vector<uint8_t> WmfWriter::bytes() const {
  ByteWriter out;
  if (placeable_) {
    out.u32(0x9AC6CDD7).u16(0);
    out.i16(static_cast<int16_t>(box_.left)).i16(static_cast<int16_t>(box_.top));
    out.i16(static_cast<int16_t>(box_.right)).i16(static_cast<int16_t>(box_.bottom));
    out.u16(1440).u32(0).u16(0);
  }
  const auto words = static_cast<uint32_t>(9 + records_.size() / 2);
  out.u16(1).u16(9).u16(0x0300).u32(words).u16(objects_).u32(largestRecordWords_).u16(0);
  out.append(records_);
  return out.take();
}

}  // namespace kvtest
