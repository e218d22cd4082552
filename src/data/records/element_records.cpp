/*
 * Finds the parts of a record whose place depends on an index or a stored count, converts the OLE
 * item reference, and resets stored text boxes. Reads go through the view's bounded record access,
 * so an index or count that leads outside the record gives zeros. The stale marking picks a view
 * by kind and writes into the same bytes that the views read.
 */
#include "data/records/element_records.h"

#include "data/records/symbol_records.h"

namespace kv {

namespace {
constexpr size_t kWireNumberRowBoxesX = 964;
constexpr size_t kWireNumberRowBoxesY = 1204;
}  // namespace

TextBoxField WireNumberElement::RowBox(size_t k) const {
  // A row past the twelfth gets a field over an empty record, so it cannot touch row data.
  if (k >= kWireNumberRows) return TextBoxField(RecordBytes(), 0);
  return TextBoxField(record_, At(kWireNumberRowBoxesX + kTextBoxHalfBytes * k),
                      At(kWireNumberRowBoxesY + kTextBoxHalfBytes * k));
}

ElementPoint PolygonElement::Corner(size_t i) const {
  // Bounding i by the record size keeps 8 * i from wrapping before Covers sees it. Corner 2 lies
  // at 20 + 20 + 16 = byte 56.
  if (i >= record_.size()) return {};
  size_t offset = At(kPolygonPayloadBytes) + 8 * i;
  if (!record_.Covers(offset, 8)) return {};
  return {record_.Get<int32_t>(offset), record_.Get<int32_t>(offset + 4)};
}

ElementSegment PolygonElement::HatchSegment(size_t j) const {
  int32_t n = CornerCount();
  if (n < 0 || j >= record_.size()) return {};
  // Segments follow the last corner, so their place depends on the corner count: with 3 corners,
  // segment 1 starts at 40 + 24 + 16 = byte 80.
  size_t at = At(kPolygonPayloadBytes) + 8 * static_cast<size_t>(n) + 16 * j;
  if (!record_.Covers(at, 16)) return {};
  return {{record_.Get<int32_t>(at), record_.Get<int32_t>(at + 4)},
          {record_.Get<int32_t>(at + 8), record_.Get<int32_t>(at + 12)}};
}

std::optional<uint32_t> OleObjectElement::BoundItem() const {
  uint32_t reference = Field<uint32_t>(20);
  if (reference == 0) return std::nullopt;
  return reference - 1;
}

void OleObjectElement::BindItem(uint32_t itemIndex) {
  // Item 0 is stored as 1, since 0 means unbound. UINT32_MAX would wrap to 0, so it is ignored and
  // the old binding stays.
  if (itemIndex < UINT32_MAX) SetField<uint32_t>(20, itemIndex + 1);
}

ElementSegment WallElement::Edge(size_t k) const {
  if (k >= kWallEdges) return {};
  // Edges are 20 bytes apart: edge 2 has its points at payload 60 to 75 and its enable flag at 76.
  size_t edge = 20 + 20 * k;
  return {{Int(edge), Int(edge + 4)}, {Int(edge + 8), Int(edge + 12)}};
}

namespace {

// The stale mark in the X halves of `count` boxes from payload offset
// `first`, `stride` bytes apart, as far as the record holds them.
void MarkBoxesStale(std::span<uint8_t> record, size_t first, size_t stride, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    const size_t at = kElementHeaderBytes + first + stride * k;
    // Offsets rise with k, so once one mark does not fit, no later one can.
    if (at + 4 > record.size()) return;
    StoreLE<int32_t>(record.data() + at, kStaleTextBoxMark);
  }
}

}  // namespace

void MarkTextBoxesStale(std::span<uint8_t> record) {
  // Kind() drops the flag bits, so deleted records are marked too.
  switch (ElementHeader(record).Kind()) {
    case kElementSymbol: MarkBoxesStale(record, symbol_offset::kSlotBoxesX, kTextBoxHalfBytes, kSymbolTextSlots); break;
    case kElementCable:
    case kElementFlaggedCable: CableElement(record).LabelBox().MarkStale(); break;
    case kElementText:
    case kElementSheetId:
    case kElementTableText: TextElement(record).Box().MarkStale(); break;
    case kElementWireNumber: {
      WireNumberElement number(record);
      number.Box().MarkStale();
      MarkBoxesStale(record, kWireNumberRowBoxesX, kTextBoxHalfBytes, kWireNumberRows);
      break;
    }
    case kElementDimension: DimensionElement(record).Box().MarkStale(); break;
    default: break;
  }
}

}  // namespace kv
