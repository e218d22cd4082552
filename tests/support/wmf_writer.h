#pragma once
// Windows metafiles built in code, for the player's tests and fuzz seeds:
// an optional placeable header, the metafile header and records of 16-bit
// words. Coordinates are int16; most records store them y before x.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_geometry.h"
#include "support/byte_writer.h"

namespace kvtest {

class WmfWriter {
 public:
  // With `placeable`, the placeable header carries `box` (logical units).
  explicit WmfWriter(bool placeable = false, kv::Rect box = {}, uint16_t objects = 8);

  // Any record: its function and parameter words (the size is added).
  WmfWriter& record(uint16_t function, std::initializer_list<int16_t> words);
  WmfWriter& record(uint16_t function, const ByteWriter& params);

  WmfWriter& setWindowOrg(int16_t x, int16_t y) { return record(0x020B, {y, x}); }
  WmfWriter& setWindowExt(int16_t cx, int16_t cy) { return record(0x020C, {cy, cx}); }
  WmfWriter& createPen(uint16_t style, int16_t width, uint32_t color);
  WmfWriter& createBrush(uint16_t style, uint32_t color, uint16_t hatch = 0);
  WmfWriter& createFont(int16_t height, std::string_view face);
  WmfWriter& selectObject(uint16_t index) { return record(0x012D, {static_cast<int16_t>(index)}); }
  WmfWriter& deleteObject(uint16_t index) { return record(0x01F0, {static_cast<int16_t>(index)}); }
  WmfWriter& moveTo(int16_t x, int16_t y) { return record(0x0214, {y, x}); }
  WmfWriter& lineTo(int16_t x, int16_t y) { return record(0x0213, {y, x}); }
  WmfWriter& rectangle(int16_t l, int16_t t, int16_t r, int16_t b) { return record(0x041B, {b, r, t, l}); }
  WmfWriter& ellipse(int16_t l, int16_t t, int16_t r, int16_t b) { return record(0x0418, {b, r, t, l}); }
  WmfWriter& polygon(const std::vector<kv::Point>& points);
  WmfWriter& polyline(const std::vector<kv::Point>& points);
  WmfWriter& textOut(int16_t x, int16_t y, std::string_view text);
  WmfWriter& stretchDib(kv::Rect dest, kv::Rect source, const std::vector<uint8_t>& packedDib,
                        uint32_t rop = 0x00CC0020);
  WmfWriter& eof() { return record(0x0000, {}); }

  std::vector<uint8_t> bytes() const;

 private:
  ByteWriter records_;
  bool placeable_;
  kv::Rect box_;
  uint16_t objects_;
  uint32_t largestRecordWords_ = 0;
};

}  // namespace kvtest
