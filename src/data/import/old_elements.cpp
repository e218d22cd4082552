/*
 * Converts drawing records of the old format into records of the current one. ConvertOldElements
 * walks a block of old records, hands each payload to a Converter, which fills a NewRecord, and
 * appends the finished bytes to an ElementList. ConvertOldSymbolGraphic converts a single record
 * of a symbol drawing and returns the bytes instead. Colours, wire number offsets and cable names
 * come from the global configuration tables, project header and code table, so these must be
 * loaded before a conversion.
 */
#include "data/import/old_elements.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/config/config_tables.h"
#include "data/geometry.h"
#include "data/import/old_sheet_header.h"
#include "data/import/old_text_font.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/records/element_kinds.h"
#include "data/records/library_records.h"
#include "data/records/record_bytes.h"
#include "data/records/symbol_records.h"
#include "data/records/text_box.h"
#include "platform/core/code_pages.h"
#include "platform/core/strings.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

// Values of the first byte of an old record. Kinds 4, 7, 8, 13 and 14 are not listed and, like
// values above 19, convert to nothing.
enum OldKind : uint8_t {
  kOldSymbol = 0,
  kOldWire = 1,
  kOldVWire = 2,
  kOldJunction = 3,
  kOldCable = 5,
  kOldLine = 6,
  kOldText = 9,
  kOldWireNumber = 10,
  kOldSheetId = 11,
  kOldTableText = 12,
  kOldRectangle = 15,
  kOldCircle = 16,
  kOldArc = 17,
  kOldPolygon = 18,
  kOldDimension = 19,
};

constexpr uint8_t kVWireLineType = 39;
constexpr uint8_t kRectangleOutline = 4;
constexpr uint8_t kRectangleFilled = 24;
constexpr uint8_t kOldRectangleFilledMark = 255;
constexpr uint8_t kCircleOutline = 6;
constexpr uint8_t kCircleFilled = 39;
constexpr uint8_t kPolygonWithSegments = 45;
constexpr uint8_t kPolygonPlain = 9;
constexpr int32_t kCableLabelRise = 200;
constexpr int32_t kCableLabelSize = 10;
// Clears the low six bits, which rounds an offset down to a multiple of 64: 200 becomes 192.
constexpr uint32_t kCodeOffsetMask = ~uint32_t{63};
constexpr int32_t kWireNumberRowShift = 400;

// Texts of the old string pool, read up to their terminator or the pool's end.
class OldPool {
 public:
  // Keeps a view, not a copy, so the pool bytes must outlive this object.
  explicit OldPool(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // The text at a stored offset, in ANSI; empty outside the pool.
  std::string TextAt(int64_t offset) const {
    // The code page change works byte for byte in place, so the length stays that of the stored
    // text. Converter::Symbol relies on this to find the next string.
    std::string text(PoolText(bytes_, offset));
    Oem850ToCp1252InPlace(text.data(), text.size());
    return text;
  }

 private:
  std::span<const uint8_t> bytes_;
};

// The record being written: header, fixed payload, appended texts.
class NewRecord {
 public:
  // The bytes start as zero, so a payload field that a converter does not write is stored as 0.
  NewRecord(uint8_t kind, uint8_t layer, size_t payloadBytes) : kind_(kind), bytes_(kElementHeaderBytes + payloadBytes) {
    bytes_[kHeaderLayerOffset] = layer;
  }

  // The fixed payload; the view lasts until the first text is appended.
  RecordBytes Payload() { return RecordBytes(std::span<uint8_t>(bytes_).subspan(kElementHeaderBytes)); }

  void AppendText(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
  }

  // The header completed: kind, length and the kind's colours.
  std::vector<uint8_t>& Finish() {
    StoreLE<uint16_t>(bytes_.data() + kHeaderKindWordOffset, kind_);
    // The length covers header, payload and texts, so Finish must follow the last AppendText.
    StoreLE<int32_t>(bytes_.data() + kHeaderLengthOffset, static_cast<int32_t>(bytes_.size()));
    // The new kind indexes the colour tables and must be below kElementKindCount.
    StoreLE<uint32_t>(bytes_.data() + kHeaderPenColorOffset, g_kindPenColors[kind_]);
    StoreLE<uint32_t>(bytes_.data() + kHeaderFillColorOffset, g_kindFillColors[kind_]);
    // A reference into this object. The converters return it by value, which copies the bytes
    // before their local record is destroyed.
    return bytes_;
  }

 private:
  uint8_t kind_;
  std::vector<uint8_t> bytes_;
};

// Records of a sheet are moved into the frame's room and take their texts
// from the pool; the drawings of library symbols stay where they are, keep
// their texts inside the record and lose arcs without length.
struct Rules {
  int32_t shift = kOldSheetShift;
  bool symbolGraphics = false;
};

// In a symbol drawing the text itself starts here, just after the field at 16 that holds the pool
// offset in a sheet record.
constexpr size_t kSymbolGraphicTextOffset = 20;

// Reads one old payload and builds one new record from it. Offsets in the methods count from the
// end of the record header, in the old and the new layout alike. The pool is held by reference and
// must outlive the converter.
class Converter {
 public:
  Converter(RecordBytes payload, uint8_t layer, const OldPool& pool, int32_t gridStep, Rules rules = {})
      : p_(payload), layer_(layer), pool_(pool), gridStep_(gridStep), rules_(rules) {}

  std::optional<std::vector<uint8_t>> Convert(uint8_t oldKind);
  std::optional<std::vector<uint8_t>> ConvertSymbolGraphic(uint8_t oldKind);

 private:
  int32_t I32(size_t at) const { return p_.Get<int32_t>(at); }
  int16_t I16(size_t at) const { return p_.Get<int16_t>(at); }
  uint8_t U8(size_t at) const { return p_.Get<uint8_t>(at); }
  // Added in 64 bits, because a stored coordinate near the end of the int32 range would overflow
  // with the shift.
  int32_t X(size_t at) const { return static_cast<int32_t>(int64_t{I32(at)} + rules_.shift); }
  int32_t Y(size_t at) const { return static_cast<int32_t>(int64_t{I32(at)} + rules_.shift); }
  std::string OwnText() const {
    std::string text(p_.TextAt(kSymbolGraphicTextOffset));
    Oem850ToCp1252InPlace(text.data(), text.size());
    return text;
  }
  // Old points (x, y) from `from` shifted into the new payload at `to`.
  void CopyPoints(RecordBytes& n, size_t from, size_t to, size_t points) const {
    // A point takes eight bytes, x first and y four bytes later: with `from` 12, point 2 is read
    // at 28 and 32.
    for (size_t i = 0; i < points; ++i) {
      n.Put<int32_t>(to + 8 * i, X(from + 8 * i));
      n.Put<int32_t>(to + 8 * i + 4, Y(from + 8 * i + 4));
    }
  }
  // Centre shifted, radius as stored.
  void CopyCentre(RecordBytes& n) const {
    CopyPoints(n, 0, 0, 1);
    // The radius is a length, so the sheet shift must not be added to it.
    n.Put<int32_t>(8, I32(8));
  }
  static void PutFont(RecordBytes& n, size_t at, int32_t angle, int32_t size) {
    LogFont font{};
    MakeTextFont(font, angle, size);
    n.PutFont(at, font);
  }

  std::vector<uint8_t> Symbol();
  std::vector<uint8_t> TwoPoints(uint8_t kind);
  std::vector<uint8_t> Junction();
  std::vector<uint8_t> Cable();
  std::vector<uint8_t> Text(uint8_t kind);
  std::vector<uint8_t> WireNumber();
  std::vector<uint8_t> Rectangle();
  std::vector<uint8_t> Circle();
  std::optional<std::vector<uint8_t>> Arc();
  std::optional<std::vector<uint8_t>> Polygon();
  std::vector<uint8_t> Dimension();

  RecordBytes p_;
  uint8_t layer_;
  const OldPool& pool_;
  int32_t gridStep_;
  Rules rules_;
};

std::optional<std::vector<uint8_t>> Converter::Convert(uint8_t oldKind) {
  switch (oldKind) {
    case kOldSymbol: return Symbol();
    case kOldWire: return TwoPoints(kElementWire);
    case kOldVWire: return TwoPoints(kElementVWire);
    case kOldLine: return TwoPoints(kElementLine);
    case kOldJunction: return Junction();
    case kOldCable: return Cable();
    case kOldText: return Text(kElementText);
    case kOldSheetId: return Text(kElementSheetId);
    case kOldTableText: return Text(kElementTableText);
    case kOldWireNumber: return WireNumber();
    case kOldRectangle: return Rectangle();
    case kOldCircle: return Circle();
    case kOldArc: return Arc();
    case kOldPolygon: return Polygon();
    case kOldDimension: return Dimension();
    default: return std::nullopt;
  }
}

// Symbol, WireNumber and Dimension take their texts from the pool without looking at the rules, so
// they could not find them in a symbol drawing. The kinds accepted here either have no text or go
// through Text, which can read it from the record.
std::optional<std::vector<uint8_t>> Converter::ConvertSymbolGraphic(uint8_t oldKind) {
  switch (oldKind) {
    case kOldLine: return TwoPoints(kElementLine);
    case kOldText: return Text(kElementText);
    case kOldSheetId: return Text(kElementSheetId);
    case kOldRectangle: return Rectangle();
    case kOldCircle: return Circle();
    case kOldArc: return Arc();
    case kOldPolygon: return Polygon();
    default: return std::nullopt;
  }
}

std::vector<uint8_t> Converter::Symbol() {
  using namespace symbol_offset;
  NewRecord record(kElementSymbol, layer_, kSymbolInstanceFixedBytes);
  RecordBytes n = record.Payload();
  n.Put<int32_t>(kX, X(0));
  n.Put<int32_t>(kY, Y(4));
  n.Put<int16_t>(kAngle, I16(8));
  n.Put<int16_t>(kScale, I16(10));
  n.Put<uint8_t>(kFlags, U8(12));
  n.Put<uint16_t>(kVisibleSlots, p_.Get<uint16_t>(176));
  for (size_t k = 0; k < kSymbolTextSlots; ++k) {
    // The old record keeps one array per property instead of one structure per slot. Slot 2 has
    // its angle at 22, x at 52, y at 96, size at 140 and alignment at 180.
    const int32_t angle = I16(18 + 2 * k);
    const int32_t size = I32(132 + 4 * k);
    // Slot anchors are read without the sheet shift, unlike the position of the symbol above.
    int32_t x = I32(44 + 4 * k);
    int32_t y = I32(88 + 4 * k);
    n.Put<uint8_t>(kSlotAlignments + k, U8(178 + k));
    n.Put<int32_t>(kSlotBoxesX + kTextBoxHalfBytes * k, kStaleTextBoxMark);
    PutFont(n, kSlotFonts + kLogFontBytes * k, angle, size);
    // Changes x and y in place, so it must run before they are stored. It gets the same angle and
    // size as the slot's font.
    ShiftTextAnchor(x, y, angle, size);
    n.Put<int32_t>(kSlotX + 4 * k, x);
    n.Put<int32_t>(kSlotY + 4 * k, y);
  }
  // Only the first string has a stored offset; the others follow back to back. A text of 5
  // characters at 100 puts the next one at 106, counting the terminator. An empty text still moves
  // on by one.
  int64_t at = I32(40);
  for (size_t i = 0; i < kOldSymbolStrings; ++i) {
    const std::string text = pool_.TextAt(at);
    record.AppendText(text);
    at += static_cast<int64_t>(text.size()) + 1;
  }
  return record.Finish();
}

std::vector<uint8_t> Converter::TwoPoints(uint8_t kind) {
  NewRecord record(kind, layer_, kLinePayloadBytes);
  RecordBytes n = record.Payload();
  CopyPoints(n, 0, 0, 2);
  // A VWire gets the fixed line type whatever the old byte says; wires and lines keep theirs.
  n.Put<uint8_t>(16, kind == kElementVWire ? kVWireLineType : U8(16));
  return record.Finish();
}

std::vector<uint8_t> Converter::Junction() {
  NewRecord record(kElementJunction, layer_, kJunctionPayloadBytes);
  RecordBytes n = record.Payload();
  CopyCentre(n);
  return record.Finish();
}

std::vector<uint8_t> Converter::Cable() {
  NewRecord record(kElementCable, layer_, kCablePayloadBytes);
  RecordBytes n = record.Payload();
  CopyPoints(n, 0, 0, 2);
  // The label stands at the right end, the second point when both x are equal.
  const bool firstIsRight = n.Get<int32_t>(0) > n.Get<int32_t>(8);
  // Read back from the new payload, so the shift is already included. Ends at x 500 and 300 choose
  // the first point.
  const int32_t labelX = n.Get<int32_t>(firstIsRight ? 0 : 8);
  const int32_t labelY = n.Get<int32_t>(firstIsRight ? 4 : 12);
  n.Put<int32_t>(16, labelX);
  n.Put<int32_t>(20, labelY);
  n.Put<int32_t>(136, labelX);
  n.Put<int32_t>(140, static_cast<int32_t>(int64_t{labelY} + kCableLabelRise));
  n.Put<int32_t>(144, kStaleTextBoxMark);
  n.Put<uint8_t>(128, U8(16));
  n.Put<int32_t>(24, kStaleTextBoxMark);
  PutFont(n, 64, 0, kCableLabelSize);
  // The offset lies unaligned at 17, directly after the byte copied above. With 640 bytes in use,
  // 130 becomes 128, while 650 becomes 640, which is not below the used size and falls back to 0.
  uint32_t code = p_.Get<uint32_t>(17) & kCodeOffsetMask;
  if (code >= g_codeTable.used) code = 0;
  n.Put<uint32_t>(124, code);
  // Only a whole record of the table gives its name; an empty table none.
  CodeRecord codeRecord{};
  if (CodeRecordAt(code, &codeRecord)) {
    // One byte longer than the stored name and zeroed, so a name that fills its whole field still
    // ends with a terminator.
    char name[sizeof codeRecord.name + 1] = {};
    std::memcpy(name, codeRecord.name, sizeof codeRecord.name);
    std::span<uint8_t> label = n.Sub(184, kCableLabelBytes);
    CopyStringLimited(reinterpret_cast<char*>(label.data()), name, static_cast<int>(kCableLabelBytes));
  }
  return record.Finish();
}

// Text, sheet id and table text share this layout and differ only in the kind written to the
// header. The anchor is shifted into the frame first and then adjusted for angle and size.
std::vector<uint8_t> Converter::Text(uint8_t kind) {
  NewRecord record(kind, layer_, kTextPayloadBytes);
  RecordBytes n = record.Payload();
  const int32_t angle = I16(8);
  const int32_t size = I32(12);
  int32_t x = X(0);
  int32_t y = Y(4);
  ShiftTextAnchor(x, y, angle, size);
  n.Put<int32_t>(0, x);
  n.Put<int32_t>(4, y);
  n.Put<uint8_t>(8, U8(11));
  n.Put<int32_t>(12, kStaleTextBoxMark);
  n.Put<int32_t>(32, kStaleTextBoxMark);
  PutFont(n, 52, angle, size);
  // A symbol drawing carries its text from offset 20 on; a sheet record holds a pool offset at 16.
  // The text comes last because appending it ends the life of the payload view.
  record.AppendText(rules_.symbolGraphics ? OwnText() : pool_.TextAt(I32(16)));
  return record.Finish();
}

std::vector<uint8_t> Converter::WireNumber() {
  NewRecord record(kElementWireNumber, layer_, kWireNumberPayloadBytes);
  RecordBytes n = record.Payload();
  CopyPoints(n, 0, 0, 1);
  // The text stands at the shifted point plus the offsets of the project header, so the result
  // depends on the project loaded at the time.
  const int32_t textX = static_cast<int32_t>(int64_t{n.Get<int32_t>(0)} + g_projectHeader.wireNumberTextDx());
  const int32_t textY = static_cast<int32_t>(int64_t{n.Get<int32_t>(4)} + g_projectHeader.wireNumberTextDy());
  n.Put<int32_t>(8, textX);
  n.Put<int32_t>(12, textY);
  n.Put<uint8_t>(16, U8(11));
  n.Put<int32_t>(20, kStaleTextBoxMark);
  n.Put<int32_t>(40, kStaleTextBoxMark);
  PutFont(n, 60, I16(8), I32(12));
  // The font just stored is read back once, so that the rows get the same font as the number
  // itself.
  const LogFont font = n.FontAt(60);
  for (size_t k = 0; k < kWireNumberRows; ++k) {
    n.PutFont(148 + kLogFontBytes * k, font);
    n.Put<uint8_t>(122 + k, 0);
    n.Put<uint8_t>(134 + k, 1);
    n.Put<int32_t>(868 + 4 * k, static_cast<int32_t>(int64_t{textX} + kWireNumberRowShift));
    // With textY 1000 and a grid step of 100, row 0 lands at 1500 and row 1 at 1600, while x is
    // textX + 400 for every row. The product is formed in 64 bits so that a large step cannot
    // overflow it.
    const int64_t rowY = int64_t{textY} + int64_t{gridStep_} * static_cast<int64_t>(k + 1) + kWireNumberRowShift;
    n.Put<int32_t>(916 + 4 * k, static_cast<int32_t>(rowY));
    n.Put<int32_t>(964 + kTextBoxHalfBytes * k, kStaleTextBoxMark);
  }
  record.AppendText(pool_.TextAt(I32(16)));
  // Each empty text adds one zero byte, so the record holds the number's text followed by one text
  // per row.
  for (size_t k = 0; k < kWireNumberRows; ++k) record.AppendText("");
  return record.Finish();
}

std::vector<uint8_t> Converter::Rectangle() {
  NewRecord record(kElementRectangle, layer_, kRectanglePayloadBytes);
  RecordBytes n = record.Payload();
  // Orders the corners, whichever way the old rectangle was drawn: leaving out the shift, (500,
  // 100) and (200, 300) become (200, 100) and (500, 300).
  n.Put<int32_t>(0, std::min(X(0), X(8)));
  n.Put<int32_t>(4, std::min(Y(4), Y(12)));
  n.Put<int32_t>(8, std::max(X(0), X(8)));
  n.Put<int32_t>(12, std::max(Y(4), Y(12)));
  // The old byte has two uses: 255 marks a filled rectangle, and other values are carried over.
  // The new record splits this into a fill code at 16 and the carried byte at 17, which is 0 for a
  // filled one.
  const bool filled = U8(16) == kOldRectangleFilledMark;
  n.Put<uint8_t>(16, filled ? kRectangleFilled : kRectangleOutline);
  n.Put<uint8_t>(17, filled ? uint8_t{0} : U8(16));
  return record.Finish();
}

std::vector<uint8_t> Converter::Circle() {
  NewRecord record(kElementCircle, layer_, kCirclePayloadBytes);
  RecordBytes n = record.Payload();
  CopyCentre(n);
  n.Put<uint8_t>(12, U8(14) != 0 ? kCircleFilled : kCircleOutline);
  n.Put<uint8_t>(13, 0);
  return record.Finish();
}

std::optional<std::vector<uint8_t>> Converter::Arc() {
  const int32_t startAngle = I16(12);
  int32_t endAngle = I16(14);
  // On a sheet an arc with equal angles is widened by one degree, so 90 to 90 becomes 90 to 91; in
  // a symbol drawing it is dropped.
  if (startAngle == endAngle) {
    if (rules_.symbolGraphics) return std::nullopt;
    ++endAngle;
  }
  NewRecord record(kElementArc, layer_, kArcPayloadBytes);
  RecordBytes n = record.Payload();
  CopyCentre(n);
  const int32_t radius = n.Get<int32_t>(8);
  int32_t x = 0;
  int32_t y = 0;
  // The new arc runs the other way: it starts where the old one ended.
  PolarPoint(n.Get<int32_t>(0), n.Get<int32_t>(4), radius, endAngle, x, y);
  // The payload stores both x before both y: 12 and 16 are the x of start and end, 20 and 24 their
  // y. With shifted centre (1000, 1000), radius 100 and old angles 0 to 90, the new arc starts at
  // (1000, 1099) and ends at (1100, 1000); 1099 comes from pi as 3.14 and the cut toward zero.
  n.Put<int32_t>(12, x);
  n.Put<int32_t>(20, y);
  PolarPoint(n.Get<int32_t>(0), n.Get<int32_t>(4), radius, startAngle, x, y);
  n.Put<int32_t>(16, x);
  n.Put<int32_t>(24, y);
  n.Put<uint8_t>(28, 0);
  return record.Finish();
}

std::optional<std::vector<uint8_t>> Converter::Polygon() {
  const int32_t points = I16(0);
  const uint32_t segments = p_.Get<uint16_t>(8);
  constexpr size_t kOldPoints = 12;
  // The stored counts must describe what the old record holds.
  const uint64_t needed = kOldPoints + 8 * uint64_t(std::max(points, 0)) + 16 * uint64_t{segments};
  if (points < 0 || needed > p_.size()) return std::nullopt;
  const size_t count = static_cast<size_t>(points);
  NewRecord record(kElementPolygon, layer_, kPolygonPayloadBytes + 8 * count + 16 * size_t{segments});
  RecordBytes n = record.Payload();
  n.Put<int32_t>(0, points);
  n.Put<int32_t>(4, I16(2));
  n.Put<int32_t>(8, I32(4));
  n.Put<int32_t>(12, static_cast<int32_t>(segments));
  n.Put<uint8_t>(16, segments != 0 ? kPolygonWithSegments : kPolygonPlain);
  n.Put<uint8_t>(17, U8(10));
  n.Put<uint8_t>(18, U8(11));
  // Segments follow the points directly and take 16 bytes each, the size of two points, so one run
  // copies and shifts both.
  CopyPoints(n, kOldPoints, kPolygonPayloadBytes, count + 2 * size_t{segments});
  return record.Finish();
}

std::vector<uint8_t> Converter::Dimension() {
  NewRecord record(kElementDimension, layer_, kDimensionPayloadBytes);
  RecordBytes n = record.Payload();
  CopyPoints(n, 0, 0, 2);
  // These four points are stored as four x and then four y, so CopyPoints, which expects pairs,
  // does not fit.
  for (size_t i = 0; i < 4; ++i) {
    n.Put<int32_t>(16 + 4 * i, X(16 + 4 * i));
    n.Put<int32_t>(32 + 4 * i, Y(32 + 4 * i));
  }
  const int32_t angle = I16(114);
  const int32_t size = I32(110);
  int32_t x = X(96);
  int32_t y = Y(100);
  ShiftTextAnchor(x, y, angle, size);
  n.Put<int32_t>(96, x);
  n.Put<int32_t>(100, y);
  const uint8_t flags = U8(116);
  n.Put<uint8_t>(206, flags);
  n.Put<uint8_t>(204, U8(109));
  n.Put<int32_t>(104, kStaleTextBoxMark);
  // The low-level shape of the terminator data depends on this part of the flags. For values other
  // than 1 to 5 nothing is copied and the terminator fields stay 0.
  const uint8_t terminator = flags & kDimensionTerminatorMask;
  if (terminator >= 1 && terminator <= 3) {
    for (size_t i = 0; i < kDimensionTerminatorPoints; ++i) {
      n.Put<int32_t>(48 + 4 * i, X(48 + 4 * i));
      n.Put<int32_t>(72 + 4 * i, Y(72 + 4 * i));
    }
  } else if (terminator == 4 || terminator == 5) {
    // Points 1 and 3 hold sizes, not positions.
    for (size_t i = 0; i < 4; ++i) {
      // Entries 0 and 2 are shifted; entries 1 and 3, at 52 and 60 for x, are copied as stored,
      // since a shift would distort a size.
      const bool position = i % 2 == 0;
      n.Put<int32_t>(48 + 4 * i, position ? X(48 + 4 * i) : I32(48 + 4 * i));
      n.Put<int32_t>(72 + 4 * i, position ? Y(72 + 4 * i) : I32(72 + 4 * i));
    }
  }
  PutFont(n, 144, angle, size);
  record.AppendText(pool_.TextAt(I32(104)));
  return record.Finish();
}

// The three numbers are the offset of the old record in its block, the bytes used in the list and
// the list's capacity.
std::string NoRoomMessage(size_t offset, const ElementList& list) {
  return std::string(kCvtNoRoomFormat) + " (" + std::to_string(offset) + ") (" + std::to_string(list.used()) +
         ") (" + std::to_string(list.capacity()) + ")";
}

}  // namespace

std::optional<std::vector<uint8_t>> ConvertOldSymbolGraphic(std::span<uint8_t> oldRecord) {
  if (oldRecord.size() < kOldRecordHeaderBytes) return std::nullopt;
  // Static because the converter keeps a reference to its pool; it is empty, as texts of symbol
  // drawings lie in the record.
  static const OldPool kNoPool{std::span<const uint8_t>()};
  // Byte 4 of the old header is the layer. The grid step can be 0 because only WireNumber reads
  // it, and symbol drawings do not reach that method.
  Converter converter(RecordBytes(oldRecord.subspan(kOldRecordHeaderBytes)), oldRecord[4], kNoPool, 0,
                      Rules{.shift = 0, .symbolGraphics = true});
  return converter.ConvertSymbolGraphic(oldRecord[0]);
}

// Returns 0 only when the list cannot provide room or cannot be locked, after showing a message;
// records appended before that stay in the list. A malformed length ends the walk early, but the
// result is still 1.
int ConvertOldElements(ElementList& list, int32_t gridStep, std::span<uint8_t> block, std::span<const uint8_t> pool) {
  const OldPool oldPool(pool);
  size_t offset = 0;
  while (offset < block.size()) {
    const size_t left = block.size() - offset;
    // The length word sits at bytes 2 and 3 and counts the header too. With fewer than four bytes
    // left it is taken as 0, which ends the loop below.
    const uint16_t length = left >= 4 ? LoadLE<uint16_t>(block.data() + offset + 2) : 0;
    // A record shorter than its own header would never move the walk on; one
    // that runs past the block is cut off and ends the block.
    if (length < kOldRecordHeaderBytes || length > left) break;
    const std::span<uint8_t> old = block.subspan(offset, length);
    const uint8_t kind = old[0];
    Converter converter(RecordBytes(old.subspan(kOldRecordHeaderBytes)), old[4], oldPool, gridStep);
    const std::optional<std::vector<uint8_t>> converted = converter.Convert(kind);

    // At least kOldRecordRoomBytes is requested even when the record converts to nothing, so a
    // full list can stop the walk at a record that would have been skipped.
    const uint32_t room = std::max<uint32_t>(kOldRecordRoomBytes, converted ? converted->size() : 0);
    if (!list.RequestMemory(room)) {
      ShowMessage(NoRoomMessage(offset, list));
      return 0;
    }
    // Locked only after the room has been granted; the pointer is used for this one record and
    // fetched again for the next.
    uint8_t* base = list.Lock();
    if (!base) {
      ShowMessage(kCvtListLockFailed);
      return 0;
    }
    if (converted) {
      std::memcpy(base + list.used(), converted->data(), converted->size());
      // The used size grows only after the bytes are in place, and it is the position where the
      // next record goes.
      list.setUsed(static_cast<uint32_t>(list.used() + converted->size()));
    }
    list.Unlock();
    // Advances by the old length, not the converted size, and also past records that were not
    // converted.
    offset += length;
  }
  return 1;
}

}  // namespace kv
