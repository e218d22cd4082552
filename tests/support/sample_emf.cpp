#include "support/sample_emf.h"

#include "support/byte_writer.h"

namespace kvtest {

namespace {

constexpr uint32_t kEmrHeader = 1;
constexpr uint32_t kEmrEof = 14;
constexpr uint32_t kEmrMoveToEx = 27;
constexpr uint32_t kEmrEllipse = 42;
constexpr uint32_t kEmrRectangle = 43;
constexpr uint32_t kEmrLineTo = 54;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kHeaderBytes = 88;

void Box(ByteWriter& w, uint32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  w.u32(type).u32(24).i32(left).i32(top).i32(right).i32(bottom);
}

void Point(ByteWriter& w, uint32_t type, int32_t x, int32_t y) { w.u32(type).u32(16).i32(x).i32(y); }

}  // namespace

std::vector<uint8_t> SampleEmf(int32_t width, int32_t height) {
  ByteWriter body;
  Box(body, kEmrRectangle, 0, 0, width, height);
  Box(body, kEmrEllipse, width / 4, height / 4, width * 3 / 4, height * 3 / 4);
  Point(body, kEmrMoveToEx, 0, 0);
  Point(body, kEmrLineTo, width, height);
  body.u32(kEmrEof).u32(20).u32(0).u32(16).u32(20);
  constexpr uint32_t kRecords = 6;

  ByteWriter w;
  w.u32(kEmrHeader).u32(kHeaderBytes);
  w.i32(0).i32(0).i32(width - 1).i32(height - 1);  // bounds, device units
  w.i32(0).i32(0).i32(width).i32(height);          // frame, 1/100 mm
  w.u32(kEmfSignature).u32(0x10000);
  w.u32(static_cast<uint32_t>(kHeaderBytes + body.size())).u32(kRecords);
  w.u16(1).u16(0);  // handles (the table's own entry), reserved
  w.u32(0).u32(0).u32(0);  // no description, no palette
  w.i32(width).i32(height);  // reference device, pixels
  w.i32(width / 100).i32(height / 100);  // and millimetres
  w.append(body);
  return w.take();
}

}  // namespace kvtest
