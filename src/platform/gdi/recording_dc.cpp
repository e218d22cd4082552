/*
 * Keeps a log of device context calls, formats it as text, and measures text from the selected
 * font's fields alone. The three Note functions append a DcCall with the arguments and a Snapshot
 * of the state at that moment; Describe, DescribeDrawing and CallsOf read this log in call order.
 * Bitmaps that reach DeviceStretchDib go to a second list with a copy of their pixels.
 */
#include "platform/gdi/recording_dc.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace kv {

namespace {

constexpr int32_t kDefaultCell = 16;

// Which arguments of a call are bit patterns (colours, handles, flags),
// shown in hex.
bool IsHexArg(DcOp op, size_t index, size_t count) {
  switch (op) {
    case DcOp::kCreatePen: return index >= 2;
    case DcOp::kCreateSolidBrush: return true;
    case DcOp::kCreateHatchBrush: return index >= 1;
    case DcOp::kCreateFontIndirect: return index == 3;
    case DcOp::kGetStockObject: return index == 1;
    case DcOp::kSelectObject:
    case DcOp::kDeleteObject:
    case DcOp::kSetTextAlign:
    case DcOp::kSetTextColor:
    case DcOp::kSetBkColor:
    case DcOp::kSetMapperFlags: return true;
    case DcOp::kSetPixelV:
    case DcOp::kPatBlt:
    // Compared as index + 1 because count - 1 would wrap for a count of 0.
    case DcOp::kStretchDib: return index + 1 == count;
    default: return false;
  }
}

void AppendNumber(std::string& out, int32_t value, bool hex) {
  char buffer[16];
  if (hex) {
    out += "0x";
    // The cast to unsigned makes a negative value print as its bit pattern: -1 gives 0xffffffff.
    // to_chars writes no terminating zero, so the end pointer sets the length.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(value), 16).ptr;
    out.append(buffer, end);
  } else {
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
}

// Sizes are held within int32 whatever the font asks for.
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); }

int32_t CellHeight(const LogFont& font) {
  // llabs works in 64 bits, so even the lowest int32 has a magnitude there, which Clamped then
  // brings down to INT32_MAX.
  const int64_t h = std::llabs(font.lfHeight);
  return h == 0 ? kDefaultCell : Clamped(h);
}

int32_t AverageWidth(const LogFont& font) {
  return font.lfWidth != 0 ? Clamped(std::llabs(font.lfWidth)) : CellHeight(font) / 2;
}

}  // namespace

std::string FormatDcCall(const DcCall& call) {
  std::string out(DcOpName(call.op));
  out += '(';
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i) out += ',';
    AppendNumber(out, call.args[i], IsHexArg(call.op, i, call.args.size()));
  }
  if (call.op == DcOp::kTextOut || call.op == DcOp::kGetTextExtentPoint32 || call.op == DcOp::kCreateFontIndirect) {
    out += ",\"";
    out += call.text;
    out += '"';
  }
  out += ')';
  return out;
}

RecordingDc::RecordingDc(const DeviceCaps& caps) : Dc(caps) {}

// The descriptions are copied next to the handles, so an entry still tells which pen, brush and
// font were in use after the selection changes or the objects are deleted.
DcSnapshot RecordingDc::Snapshot() const {
  DcSnapshot s;
  s.pen = selectedPen();
  s.brush = selectedBrush();
  s.font = selectedFont();
  s.penDesc = SelectedPenDesc();
  s.brushDesc = SelectedBrushDesc();
  s.fontDesc = SelectedFontDesc();
  s.textAlign = GetTextAlign();
  s.textColor = GetTextColor();
  s.bkColor = GetBkColor();
  s.bkMode = GetBkMode();
  s.rop2 = GetROP2();
  s.polyFillMode = GetPolyFillMode();
  s.mapMode = GetMapMode();
  s.position = GetCurrentPosition();
  return s;
}

void RecordingDc::Note(DcOp op, std::initializer_list<int32_t> args, std::string_view text) {
  calls_.push_back({op, std::vector<int32_t>(args), std::string(text), Snapshot()});
}

// Points are flattened to x, y pairs: (1,2), (3,4) become 1, 2, 3, 4.
void RecordingDc::NotePoints(DcOp op, std::span<const Point> points) {
  DcCall call{op, {}, {}, Snapshot()};
  for (const Point& p : points) {
    call.args.push_back(p.x);
    call.args.push_back(p.y);
  }
  calls_.push_back(std::move(call));
}

void RecordingDc::NoteValues(DcOp op, std::span<const int32_t> values) {
  calls_.push_back({op, std::vector<int32_t>(values.begin(), values.end()), {}, Snapshot()});
}

void RecordingDc::DeviceStretchDib(const Rect& box, const DibPixels& bitmap, bool mirrorX, bool mirrorY,
                                   uint32_t rop) {
  // Needs a bitmap for which IsValid holds, since width x height pixels are read from the span.
  // Pixels past that count are left out: a 3 x 2 bitmap with 8 pixels stores 6.
  const size_t count = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
  blits_.push_back({box, bitmap.width, bitmap.height,
                    std::vector<uint32_t>(bitmap.pixels.begin(), bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(count)),
                    mirrorX, mirrorY, rop});
}

// The flags are read at each request and not reset here, so creations of that kind go on failing
// until the flag is cleared.
bool RecordingDc::MayCreate(GdiObjectKind kind) {
  switch (kind) {
    case GdiObjectKind::kPen: return !failPens;
    case GdiObjectKind::kBrush: return !failBrushes;
    case GdiObjectKind::kFont: return !failFonts;
    default: return true;
  }
}

// Returns copies, which stay valid after Clear, unlike references into calls().
std::vector<DcCall> RecordingDc::CallsOf(DcOp op) const {
  std::vector<DcCall> out;
  for (const DcCall& call : calls_) {
    if (call.op == op) out.push_back(call);
  }
  return out;
}

std::vector<std::string> RecordingDc::Describe() const {
  std::vector<std::string> out;
  for (const DcCall& call : calls_) out.push_back(FormatDcCall(call));
  return out;
}

std::vector<std::string> RecordingDc::DescribeDrawing() const {
  std::vector<std::string> out;
  for (const DcCall& call : calls_) {
    if (IsDrawingOp(call.op)) out.push_back(FormatDcCall(call));
  }
  return out;
}

Size RecordingDc::MeasureText(std::string_view text) {
  const LogFont& font = SelectedFontDesc();
  // Each byte counts as one character: "ABC" with lfHeight -20 and lfWidth 0 measures 3 x 10 = 30
  // by 20.
  return {Clamped(static_cast<int64_t>(text.size()) * AverageWidth(font)), CellHeight(font)};
}

TextMetrics RecordingDc::MeasureFont() {
  const LogFont& font = SelectedFontDesc();
  TextMetrics m;
  m.tmHeight = CellHeight(font);
  m.tmDescent = m.tmHeight / 4;
  // Taken as the remainder so that ascent and descent add up to the height exactly: 18 gives a
  // descent of 4 and an ascent of 14.
  m.tmAscent = m.tmHeight - m.tmDescent;
  m.tmAveCharWidth = AverageWidth(font);
  m.tmMaxCharWidth = m.tmAveCharWidth;
  m.tmWeight = font.lfWeight;
  m.tmItalic = font.lfItalic;
  m.tmUnderlined = font.lfUnderline;
  m.tmStruckOut = font.lfStrikeOut;
  return m;
}

}  // namespace kv
