#pragma once
// A device context for tests: it keeps the full state of a Dc, draws
// nothing, records every call with its arguments and what was selected at
// that moment, and measures text by fixed rules:
//   cell height h = |lfHeight| (16 when 0), descent = h / 4, ascent = h -
//   descent, average and widest character = |lfWidth| or else h / 2,
//   extent = (characters x average width, h), no leading,
// all in logical units whatever the mapping.

#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace kv {

// What was selected and set when a call was made.
struct DcSnapshot {
  GdiObject pen, brush, font;
  PenDesc penDesc;
  BrushDesc brushDesc;
  LogFont fontDesc{};
  uint32_t textAlign = 0;
  ColorRef textColor = 0;
  ColorRef bkColor = 0;
  int32_t bkMode = 0;
  int32_t rop2 = 0;
  int32_t polyFillMode = 0;
  int32_t mapMode = 0;
  Point position;  // after the call
};

// A bitmap as it reached the device: its box in device pixels, the mirror
// flags and a copy of its pixels.
struct RecordedBlit {
  Rect box;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  bool mirrorX = false;
  bool mirrorY = false;
  uint32_t rop = 0;
};

struct DcCall {
  DcOp op;
  std::vector<int32_t> args;
  std::string text;  // TextOut and GetTextExtentPoint32: the bytes; CreateFontIndirect: the face
  DcSnapshot state;
};

// "LineTo(10,20)", "TextOut(5,7,\"AB\")", colours and handles in hex.
std::string FormatDcCall(const DcCall& call);

class RecordingDc final : public Dc {
 public:
  explicit RecordingDc(const DeviceCaps& caps = DeviceCaps{});

  const std::vector<DcCall>& calls() const { return calls_; }
  const std::vector<RecordedBlit>& blits() const { return blits_; }
  std::vector<DcCall> CallsOf(DcOp op) const;
  // Every call formatted, or only those that draw.
  std::vector<std::string> Describe() const;
  std::vector<std::string> DescribeDrawing() const;
  void Clear() {
    calls_.clear();
    blits_.clear();
  }

  // Make the next creations of that kind fail, as a device out of
  // resources would.
  bool failPens = false;
  bool failBrushes = false;
  bool failFonts = false;

 protected:
  void Note(DcOp op, std::initializer_list<int32_t> args, std::string_view text) override;
  void NotePoints(DcOp op, std::span<const Point> points) override;
  void NoteValues(DcOp op, std::span<const int32_t> values) override;
  bool MayCreate(GdiObjectKind kind) override;

  void DevicePolyline(std::span<const Point>, bool) override {}
  void DevicePolygon(std::span<const Point>) override {}
  void DevicePolyPolygon(std::span<const Point>, std::span<const int32_t>) override {}
  void DeviceRectangle(const Rect&) override {}
  void DeviceRoundRect(const Rect&, Size) override {}
  void DeviceEllipse(const Rect&) override {}
  void DeviceArc(const Rect&, Point, Point) override {}
  void DeviceText(Point, std::string_view) override {}
  void DeviceSetPixel(Point, uint32_t) override {}
  void DevicePatBlt(const Rect&, uint32_t) override {}
  void DeviceStretchDib(const Rect& box, const DibPixels& bitmap, bool mirrorX, bool mirrorY, uint32_t rop) override;
  Size MeasureText(std::string_view text) override;
  TextMetrics MeasureFont() override;

 private:
  DcSnapshot Snapshot() const;

  std::vector<DcCall> calls_;
  std::vector<RecordedBlit> blits_;
};

}  // namespace kv
