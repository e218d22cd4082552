#pragma once
// Typed views over the payloads of the element kinds 1 to 21. A view is made
// over the bytes of one whole record (header included) and reads every field
// at its stored offset from the payload, which starts at byte 20. Reads are
// bounded by the record: a field outside it reads as zero, a text ends at the
// record's end, a point list or picture that does not fit is not reachable.
// The record check (element_validation.h) says whether a record is whole
// before a walker uses its view.
//
// Views write only what changes in memory: text boxes and line counts after a
// measurement, fonts a drawer adjusts, the OLE item binding of kind 15.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/records/element_header.h"
#include "data/records/element_kinds.h"
#include "data/records/record_bytes.h"
#include "data/records/text_box.h"
#include "platform/core/log_font.h"

namespace kv {

struct ElementPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const ElementPoint&, const ElementPoint&) = default;
};

struct ElementSegment {
  ElementPoint start;
  ElementPoint end;
  friend bool operator==(const ElementSegment&, const ElementSegment&) = default;
};

class ElementView {
 public:
  explicit ElementView(std::span<uint8_t> record) : record_(record) {}
  ElementHeader Header() const { return ElementHeader(record_.bytes()); }
  std::span<uint8_t> Record() const { return record_.bytes(); }

 protected:
  static constexpr size_t At(size_t payloadOffset) { return kElementHeaderBytes + payloadOffset; }
  template <class T>
  T Field(size_t payloadOffset) const {
    return record_.Get<T>(At(payloadOffset));
  }
  template <class T>
  void SetField(size_t payloadOffset, T value) {
    record_.Put<T>(At(payloadOffset), value);
  }
  int32_t Int(size_t payloadOffset) const { return Field<int32_t>(payloadOffset); }
  uint8_t Byte(size_t payloadOffset) const { return Field<uint8_t>(payloadOffset); }
  LogFont FontField(size_t payloadOffset) const { return record_.FontAt(At(payloadOffset)); }
  void SetFontField(size_t payloadOffset, const LogFont& font) { record_.PutFont(At(payloadOffset), font); }
  TextBoxField BoxField(size_t payloadOffset) const { return TextBoxField(record_, At(payloadOffset)); }
  // The index-th of the texts stored back to back from payloadOffset.
  std::string_view TextField(size_t payloadOffset, size_t index = 0) const {
    return record_.TextAt(record_.SkipTexts(At(payloadOffset), index));
  }

  RecordBytes record_;
};

// Payloads that begin with two points: x1, y1, x2, y2.
class TwoPointElement : public ElementView {
 public:
  using ElementView::ElementView;
  int32_t X1() const { return Int(0); }
  int32_t Y1() const { return Int(4); }
  int32_t X2() const { return Int(8); }
  int32_t Y2() const { return Int(12); }
};

// Payloads that begin with a centre and a radius.
class CentredElement : public ElementView {
 public:
  using ElementView::ElementView;
  int32_t X() const { return Int(0); }
  int32_t Y() const { return Int(4); }
  int32_t Radius() const { return Int(8); }
};

// Kinds 1 "Wire", 2 "VWire", 5 "Line".
class LineElement : public TwoPointElement {
 public:
  using TwoPointElement::TwoPointElement;
  uint8_t LineType() const { return Byte(16); }
};

// Kind 3 "Junction".
class JunctionElement : public CentredElement {
 public:
  using CentredElement::CentredElement;
};

// Cable flags.
constexpr uint8_t kCableShowLabel = 0x01;       // kind 21 shows its label only with this
constexpr uint8_t kCableAppendCodeText = 0x02;  // label + "\n" + the code record's text
constexpr size_t kCableLabelBytes = 20;

// Kinds 4 "Cable" and 21.
class CableElement : public TwoPointElement {
 public:
  using TwoPointElement::TwoPointElement;
  int32_t LabelX() const { return Int(16); }
  int32_t LabelY() const { return Int(20); }
  TextBoxField LabelBox() const { return BoxField(24); }
  LogFont LabelFont() const { return FontField(64); }
  void SetLabelFont(const LogFont& font) { SetFontField(64, font); }
  // Byte offset of a 64-byte code record in the project's code table.
  uint32_t CodeOffset() const { return Field<uint32_t>(124); }
  uint8_t LineType() const { return Byte(128); }
  uint8_t LabelAlignment() const { return Byte(129); }
  uint8_t LabelLineCount() const { return Byte(130); }
  void SetLabelLineCount(uint8_t count) { SetField<uint8_t>(130, count); }
  uint8_t Flags() const { return Byte(132); }
  // The label field of 20 bytes, up to its terminator or its end.
  std::string_view Label() const { return record_.TextAt(At(184), kCableLabelBytes); }
};

// Kinds 6 "Text", 8 "Sheet ID", 9 "Table Text" and 20 (two texts).
class TextElement : public ElementView {
 public:
  using ElementView::ElementView;
  int32_t X() const { return Int(0); }
  int32_t Y() const { return Int(4); }
  uint8_t Alignment() const { return Byte(8); }
  uint8_t LineCount() const { return Byte(9); }
  void SetLineCount(uint8_t count) { SetField<uint8_t>(9, count); }
  TextBoxField Box() const { return BoxField(12); }
  LogFont Font() const { return FontField(52); }
  void SetFont(const LogFont& font) { SetFontField(52, font); }
  // The text; lines are separated by '\n'.
  std::string_view Text() const { return TextField(kTextPayloadBytes); }
  // Kind 20: the second text, stored right after the first.
  std::string_view SecondText() const { return TextField(kTextPayloadBytes, 1); }
};

constexpr size_t kWireNumberRows = 12;

// Kind 7 "Wire Number": a main text and twelve rows, each with its own
// position, font, alignment and box. The two halves of a row's box lie apart.
class WireNumberElement : public ElementView {
 public:
  using ElementView::ElementView;
  // The point the number belongs to; not used for drawing.
  int32_t PointX() const { return Int(0); }
  int32_t PointY() const { return Int(4); }
  int32_t X() const { return Int(8); }
  int32_t Y() const { return Int(12); }
  uint8_t Alignment() const { return Byte(16); }
  uint8_t LineCount() const { return Byte(17); }
  void SetLineCount(uint8_t count) { SetField<uint8_t>(17, count); }
  TextBoxField Box() const { return BoxField(20); }
  LogFont Font() const { return FontField(60); }
  void SetFont(const LogFont& font) { SetFontField(60, font); }

  uint16_t RowMask() const { return Field<uint16_t>(120); }
  bool RowShown(size_t k) const { return k < kWireNumberRows && (RowMask() >> k & 1) != 0; }
  uint8_t RowAlignment(size_t k) const { return k < kWireNumberRows ? Byte(122 + k) : 0; }
  uint8_t RowLineCount(size_t k) const { return k < kWireNumberRows ? Byte(134 + k) : 0; }
  void SetRowLineCount(size_t k, uint8_t count) {
    if (k < kWireNumberRows) SetField<uint8_t>(134 + k, count);
  }
  LogFont RowFont(size_t k) const {
    return k < kWireNumberRows ? FontField(148 + kLogFontBytes * k) : LogFont{};
  }
  void SetRowFont(size_t k, const LogFont& font) {
    if (k < kWireNumberRows) SetFontField(148 + kLogFontBytes * k, font);
  }
  int32_t RowX(size_t k) const { return k < kWireNumberRows ? Int(868 + 4 * k) : 0; }
  int32_t RowY(size_t k) const { return k < kWireNumberRows ? Int(916 + 4 * k) : 0; }
  TextBoxField RowBox(size_t k) const;

  std::string_view MainText() const { return TextField(kWireNumberPayloadBytes); }
  // Row k's text; an empty one is not drawn.
  std::string_view RowText(size_t k) const {
    return k < kWireNumberRows ? TextField(kWireNumberPayloadBytes, k + 1) : std::string_view();
  }
};

// Kind 10 "Rectangle": two opposite corners in either order.
class RectangleElement : public TwoPointElement {
 public:
  using TwoPointElement::TwoPointElement;
  uint8_t Style() const { return Byte(16); }
  uint8_t LineType() const { return Byte(17); }
};

// Kind 11 "Circle"; the radius's sign is ignored by the drawers.
class CircleElement : public CentredElement {
 public:
  using CentredElement::CentredElement;
  uint8_t Style() const { return Byte(12); }
  uint8_t LineType() const { return Byte(13); }
};

// Kind 12 "Arc". The two points are stored x values first (start, end), then
// y values; they only give directions from the centre.
class ArcElement : public CentredElement {
 public:
  using CentredElement::CentredElement;
  int32_t StartX() const { return Int(12); }
  int32_t EndX() const { return Int(16); }
  int32_t StartY() const { return Int(20); }
  int32_t EndY() const { return Int(24); }
  uint8_t LineType() const { return Byte(28); }
};

// Kind 13 "Polygon": n corner points (8 bytes each) after the fixed part, then
// m hatch segments (16 bytes each).
class PolygonElement : public ElementView {
 public:
  using ElementView::ElementView;
  int32_t CornerCount() const { return Int(0); }
  int32_t HatchCount() const { return Int(12); }
  uint8_t Style() const { return Byte(16); }
  uint8_t LineType() const { return Byte(17); }
  uint8_t HatchLineType() const { return Byte(18); }
  // Corner i and hatch segment j; zero when they lie outside the record.
  ElementPoint Corner(size_t i) const;
  ElementSegment HatchSegment(size_t j) const;
};

// Dimension flags.
constexpr uint8_t kDimensionTerminatorMask = 0x0F;  // 1 to 5; other values none
constexpr uint8_t kDimensionNoLine = 0x10;
constexpr uint8_t kDimensionNoExtensionLines = 0x20;
constexpr uint8_t kDimensionNoTerminators = 0x40;
constexpr size_t kDimensionExtensionPoints = 4;
constexpr size_t kDimensionTerminatorPoints = 6;

// Kind 14 "Dimension".
class DimensionElement : public TwoPointElement {
 public:
  using TwoPointElement::TwoPointElement;
  // Extension-line ends E0 to E3: the lines run E0-E1 and E2-E3.
  int32_t ExtensionX(size_t i) const { return i < kDimensionExtensionPoints ? Int(16 + 4 * i) : 0; }
  int32_t ExtensionY(size_t i) const { return i < kDimensionExtensionPoints ? Int(32 + 4 * i) : 0; }
  // Terminator points T0 to T5.
  int32_t TerminatorX(size_t i) const { return i < kDimensionTerminatorPoints ? Int(48 + 4 * i) : 0; }
  int32_t TerminatorY(size_t i) const { return i < kDimensionTerminatorPoints ? Int(72 + 4 * i) : 0; }
  int32_t TextX() const { return Int(96); }
  int32_t TextY() const { return Int(100); }
  TextBoxField Box() const { return BoxField(104); }
  LogFont Font() const { return FontField(144); }
  void SetFont(const LogFont& font) { SetFontField(144, font); }
  uint8_t Alignment() const { return Byte(204); }
  uint8_t LineCount() const { return Byte(205); }
  void SetLineCount(uint8_t count) { SetField<uint8_t>(205, count); }
  uint8_t Flags() const { return Byte(206); }
  uint8_t TerminatorType() const { return Flags() & kDimensionTerminatorMask; }
  uint8_t LineType() const { return Byte(207); }
  std::string_view Text() const { return TextField(kDimensionPayloadBytes); }
};

// Kind 15 "Ole Object". The last four bytes refer to the document's OLE item
// in memory only: the loader clears them and binds the item whose position
// among the stored items equals the ordinal. Here they hold the item's index
// plus one, 0 for no item.
class OleObjectElement : public ElementView {
 public:
  using ElementView::ElementView;
  uint16_t Ordinal() const { return Field<uint16_t>(0); }
  int32_t Left() const { return Int(4); }
  int32_t Top() const { return Int(8); }
  int32_t Right() const { return Int(12); }
  int32_t Bottom() const { return Int(16); }
  std::optional<uint32_t> BoundItem() const;
  void BindItem(uint32_t itemIndex);
  void ClearItem() { SetField<uint32_t>(20, 0); }
};

constexpr size_t kWallEdges = 6;

// Kind 16 "Wall": six edges, each drawn when enabled; when filled, the
// quadrilateral edge0.start, edge0.end, edge1.end, edge1.start is filled.
class WallElement : public ElementView {
 public:
  using ElementView::ElementView;
  ElementSegment Edge(size_t k) const;
  bool EdgeEnabled(size_t k) const { return k < kWallEdges && Byte(20 + 20 * k + 16) != 0; }
  uint8_t LineType() const { return Byte(144); }
  bool IsFilled() const { return Byte(145) != 0; }
};

// Kind 18: an embedded enhanced-metafile picture filling a rectangle.
class MetafileElement : public ElementView {
 public:
  using ElementView::ElementView;
  int32_t Left() const { return Int(0); }
  int32_t Top() const { return Int(4); }
  int32_t Right() const { return Int(8); }
  int32_t Bottom() const { return Int(12); }
  uint32_t PictureSize() const { return Field<uint32_t>(16); }
  // The picture data; empty when the stored size runs past the record.
  std::span<const uint8_t> Picture() const { return record_.Sub(At(kMetafilePayloadBytes), PictureSize()); }
};

// Marks stale, by writing -1 into X[0], every stored text box of the record
// that the sheet load resets: symbols' eleven slots, the label of kinds 4 and
// 21, the text of kinds 6, 8 and 9, the main text and the twelve rows of a
// wire number and the text of a dimension. Other kinds, kind 20 among them,
// keep their boxes. Marks outside the record are not written.
void MarkTextBoxesStale(std::span<uint8_t> record);

}  // namespace kv
