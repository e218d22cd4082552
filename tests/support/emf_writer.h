#pragma once
// Enhanced metafiles built in code, record by record, for the player's
// tests and fuzz seeds; and device-independent bitmaps for their bitmap
// records.
//
// The default reference device is 1000 x 1000 pixels on 100 x 100 mm, so a
// frame of 0.01 mm units from (0, 0) to (10000, 10000) is (0, 0) to (1000,
// 1000) reference pixels: played into a 100 x 100 target, a record point
// (x, y) lands on (x / 10, y / 10).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi_geometry.h"
#include "support/byte_writer.h"

namespace kvtest {

struct EmfFrame {
  kv::Rect frame{0, 0, 10000, 10000};  // 0.01 mm
  kv::Size devicePixels{1000, 1000};
  kv::Size deviceMillimeters{100, 100};
  uint16_t handles = 16;
};

// A bitmap's header with its colour table, and its pixel rows, stored apart
// as an enhanced-metafile record keeps them.
struct DibBytes {
  std::vector<uint8_t> info;
  std::vector<uint8_t> bits;
  std::vector<uint8_t> Packed() const;  // info then bits, as a Windows metafile keeps them
};

// A bitmap of width x height pixels 0x00RRGGBB given top row first, stored
// with `bitCount` bits per pixel (1 and 8 with a colour table of the
// distinct colours in order of appearance, 24 or 32 direct), bottom-up
// unless `topDown`.
DibBytes MakeDib(int32_t width, int32_t height, const std::vector<uint32_t>& pixels, uint16_t bitCount = 24,
                 bool topDown = false);

class EmfWriter {
 public:
  explicit EmfWriter(const EmfFrame& frame = {});

  // Any record: its type and the bytes after the size field (padded to 4).
  EmfWriter& record(uint32_t type, const ByteWriter& params);
  EmfWriter& record(uint32_t type, std::initializer_list<int32_t> params);

  // Mapping and state.
  EmfWriter& setMapMode(int32_t mode) { return record(17, {mode}); }
  EmfWriter& setWindowOrg(int32_t x, int32_t y) { return record(10, {x, y}); }
  EmfWriter& setWindowExt(int32_t cx, int32_t cy) { return record(9, {cx, cy}); }
  EmfWriter& setViewportOrg(int32_t x, int32_t y) { return record(12, {x, y}); }
  EmfWriter& setViewportExt(int32_t cx, int32_t cy) { return record(11, {cx, cy}); }
  // x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
  EmfWriter& setWorldTransform(float m11, float m12, float m21, float m22, float dx, float dy);
  EmfWriter& modifyWorldTransform(float m11, float m12, float m21, float m22, float dx, float dy, uint32_t mode);
  EmfWriter& saveDc() { return record(33, {}); }
  EmfWriter& restoreDc(int32_t level) { return record(34, {level}); }
  EmfWriter& setBkMode(int32_t mode) { return record(18, {mode}); }
  EmfWriter& setPolyFillMode(int32_t mode) { return record(19, {mode}); }
  EmfWriter& setRop2(int32_t rop) { return record(20, {rop}); }
  EmfWriter& setTextAlign(uint32_t align) { return record(22, {static_cast<int32_t>(align)}); }
  EmfWriter& setTextColor(uint32_t color) { return record(24, {static_cast<int32_t>(color)}); }
  EmfWriter& setBkColor(uint32_t color) { return record(25, {static_cast<int32_t>(color)}); }
  EmfWriter& setArcDirection(int32_t direction) { return record(57, {direction}); }

  // Clipping: logical rectangles; a region's rectangles in reference pixels.
  EmfWriter& intersectClipRect(int32_t l, int32_t t, int32_t r, int32_t b) { return record(30, {l, t, r, b}); }
  EmfWriter& excludeClipRect(int32_t l, int32_t t, int32_t r, int32_t b) { return record(29, {l, t, r, b}); }
  EmfWriter& extSelectClipRgn(const std::vector<kv::Rect>& rects, uint32_t mode);

  // Objects.
  EmfWriter& createPen(uint32_t index, uint32_t style, int32_t width, uint32_t color);
  EmfWriter& extCreatePen(uint32_t index, uint32_t style, int32_t width, uint32_t color, uint32_t brushStyle = 0);
  EmfWriter& createBrush(uint32_t index, uint32_t style, uint32_t color, uint32_t hatch = 0);
  EmfWriter& createFont(uint32_t index, int32_t height, std::string_view face, int32_t escapement = 0,
                        int32_t weight = 400);
  EmfWriter& selectObject(uint32_t index) { return record(37, {static_cast<int32_t>(index)}); }
  EmfWriter& selectStock(uint32_t id) { return selectObject(0x80000000u | id); }
  EmfWriter& deleteObject(uint32_t index) { return record(40, {static_cast<int32_t>(index)}); }

  // Lines and shapes. `wide` chooses 32-bit points, else the 16-bit records.
  EmfWriter& moveTo(int32_t x, int32_t y) { return record(27, {x, y}); }
  EmfWriter& lineTo(int32_t x, int32_t y) { return record(54, {x, y}); }
  // Type 2 PolyBezier, 3 Polygon, 4 Polyline, 5 PolyBezierTo, 6 PolylineTo.
  EmfWriter& poly(uint32_t type, const std::vector<kv::Point>& points, bool wide = true);
  EmfWriter& polyline(const std::vector<kv::Point>& points, bool wide = true) { return poly(4, points, wide); }
  EmfWriter& polygon(const std::vector<kv::Point>& points, bool wide = true) { return poly(3, points, wide); }
  EmfWriter& polyBezier(const std::vector<kv::Point>& points, bool wide = true) { return poly(2, points, wide); }
  EmfWriter& polyBezierTo(const std::vector<kv::Point>& points, bool wide = true) { return poly(5, points, wide); }
  EmfWriter& polylineTo(const std::vector<kv::Point>& points, bool wide = true) { return poly(6, points, wide); }
  // Type 7 PolyPolyline, 8 PolyPolygon: runs of counts[i] points.
  EmfWriter& polyPoly(uint32_t type, const std::vector<kv::Point>& points, const std::vector<uint32_t>& counts,
                      bool wide = true);
  EmfWriter& polyPolygon(const std::vector<kv::Point>& points, const std::vector<uint32_t>& counts, bool wide = true) {
    return polyPoly(8, points, counts, wide);
  }
  EmfWriter& polyPolyline(const std::vector<kv::Point>& points, const std::vector<uint32_t>& counts, bool wide = true) {
    return polyPoly(7, points, counts, wide);
  }
  EmfWriter& rectangle(int32_t l, int32_t t, int32_t r, int32_t b) { return record(43, {l, t, r, b}); }
  EmfWriter& ellipse(int32_t l, int32_t t, int32_t r, int32_t b) { return record(42, {l, t, r, b}); }
  EmfWriter& roundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) {
    return record(44, {l, t, r, b, w, h});
  }
  // Type 45 Arc, 46 Chord, 47 Pie, 55 ArcTo.
  EmfWriter& arc(uint32_t type, kv::Rect box, kv::Point start, kv::Point end) {
    return record(type, {box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y});
  }
  EmfWriter& angleArc(int32_t x, int32_t y, uint32_t radius, float startDegrees, float sweepDegrees);
  EmfWriter& setPixel(int32_t x, int32_t y, uint32_t color) { return record(15, {x, y, static_cast<int32_t>(color)}); }

  // Paths.
  EmfWriter& beginPath() { return record(59, {}); }
  EmfWriter& endPath() { return record(60, {}); }
  EmfWriter& closeFigure() { return record(61, {}); }
  EmfWriter& fillPath() { return record(62, {0, 0, 0, 0}); }
  EmfWriter& strokeAndFillPath() { return record(63, {0, 0, 0, 0}); }
  EmfWriter& strokePath() { return record(64, {0, 0, 0, 0}); }
  EmfWriter& abortPath() { return record(68, {}); }

  // Text: the string as UTF-16 code units.
  EmfWriter& extTextOutW(int32_t x, int32_t y, std::u16string_view text, uint32_t options = 0, kv::Rect rect = {});

  // Bitmaps.
  EmfWriter& stretchDiBits(kv::Rect dest, kv::Rect source, const DibBytes& dib, uint32_t rop = 0x00CC0020);
  EmfWriter& bitBlt(kv::Point dest, kv::Size size, kv::Point source, const DibBytes* dib, uint32_t rop = 0x00CC0020);

  EmfWriter& eof();

  // The metafile: header (with its size and record count filled in) and records.
  std::vector<uint8_t> bytes() const;

 private:
  ByteWriter out_;
  uint32_t records_ = 1;
};

}  // namespace kvtest
