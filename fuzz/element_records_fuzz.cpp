// The record check and every accessor on any bytes: the input taken as one
// record, then as a run of records walked the way an element list is walked.
// Each record is copied into a block of exactly its own size, so any read or
// write past it is caught.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "data/records/element_records.h"
#include "data/records/element_validation.h"

namespace {

volatile uint64_t g_sink;

void Touch(uint64_t v) { g_sink = g_sink + v; }
void Touch(std::string_view s) { Touch(s.size() + (s.empty() ? 0 : static_cast<uint8_t>(s.back()))); }
void Touch(kv::ElementPoint p) { Touch(static_cast<uint64_t>(p.x) ^ static_cast<uint64_t>(p.y)); }
void Touch(kv::ElementSegment s) { Touch(s.start), Touch(s.end); }
template <class... T>
void TouchAll(T... values) {
  (Touch(static_cast<uint64_t>(values)), ...);
}

void UseBox(kv::TextBoxField box) {
  kv::TextBox b = box.Get();
  TouchAll(b.x[0], b.y[4], box.IsStale());
  box.Set(b);
}

// The texts reached must lie inside the record when the check passed.
void ExpectInside(std::string_view s, std::span<const uint8_t> record, bool checked) {
  if (s.empty()) return;
  auto* begin = reinterpret_cast<const char*>(record.data());
  if (s.data() < begin || s.data() + s.size() > begin + record.size()) __builtin_trap();
  if (checked && s.data() + s.size() >= begin + record.size()) __builtin_trap();  // its terminator is inside
}

void Exercise(std::span<uint8_t> record, bool checked) {
  kv::ElementHeader header(record);
  TouchAll(header.KindWord(), header.Length(), header.PenColor(), header.FillColor(), header.Layer());
  switch (header.Kind()) {
    case kv::kElementWire:
    case kv::kElementVWire:
    case kv::kElementLine: {
      kv::LineElement e(record);
      TouchAll(e.X1(), e.Y1(), e.X2(), e.Y2(), e.LineType());
      break;
    }
    case kv::kElementJunction: {
      kv::JunctionElement e(record);
      TouchAll(e.X(), e.Y(), e.Radius());
      break;
    }
    case kv::kElementCable:
    case kv::kElementFlaggedCable: {
      kv::CableElement e(record);
      TouchAll(e.X1(), e.Y2(), e.LabelX(), e.LabelY(), e.CodeOffset(), e.LineType(), e.LabelAlignment(),
               e.LabelLineCount(), e.Flags());
      UseBox(e.LabelBox());
      e.SetLabelFont(e.LabelFont());
      e.SetLabelLineCount(1);
      ExpectInside(e.Label(), record, false);
      Touch(e.Label());
      break;
    }
    case kv::kElementText:
    case kv::kElementSheetId:
    case kv::kElementTableText:
    case kv::kElementTextPair: {
      kv::TextElement e(record);
      TouchAll(e.X(), e.Y(), e.Alignment(), e.LineCount());
      UseBox(e.Box());
      e.SetFont(e.Font());
      e.SetLineCount(2);
      ExpectInside(e.Text(), record, checked);
      ExpectInside(e.SecondText(), record, checked && header.Kind() == kv::kElementTextPair);
      Touch(e.Text()), Touch(e.SecondText());
      break;
    }
    case kv::kElementWireNumber: {
      kv::WireNumberElement e(record);
      TouchAll(e.PointX(), e.PointY(), e.X(), e.Y(), e.Alignment(), e.LineCount(), e.RowMask());
      UseBox(e.Box());
      e.SetFont(e.Font());
      ExpectInside(e.MainText(), record, checked);
      for (size_t k = 0; k <= kv::kWireNumberRows; ++k) {
        TouchAll(e.RowShown(k), e.RowAlignment(k), e.RowLineCount(k), e.RowX(k), e.RowY(k));
        e.SetRowFont(k, e.RowFont(k));
        e.SetRowLineCount(k, 3);
        UseBox(e.RowBox(k));
        ExpectInside(e.RowText(k), record, checked && k < kv::kWireNumberRows);
      }
      break;
    }
    case kv::kElementRectangle: {
      kv::RectangleElement e(record);
      TouchAll(e.X1(), e.Y1(), e.X2(), e.Y2(), e.Style(), e.LineType());
      break;
    }
    case kv::kElementCircle: {
      kv::CircleElement e(record);
      TouchAll(e.X(), e.Y(), e.Radius(), e.Style(), e.LineType());
      break;
    }
    case kv::kElementArc: {
      kv::ArcElement e(record);
      TouchAll(e.X(), e.Y(), e.Radius(), e.StartX(), e.EndX(), e.StartY(), e.EndY(), e.LineType());
      break;
    }
    case kv::kElementPolygon: {
      kv::PolygonElement e(record);
      TouchAll(e.Style(), e.LineType(), e.HatchLineType());
      int32_t n = e.CornerCount(), m = e.HatchCount();
      if (checked && (n < 0 || m < 0)) __builtin_trap();
      // Unchecked counts are used only as far as the record reaches.
      size_t corners = n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), record.size() / 8 + 1);
      size_t hatches = m < 0 ? 0 : std::min<size_t>(static_cast<size_t>(m), record.size() / 16 + 1);
      for (size_t i = 0; i < corners; ++i) Touch(e.Corner(i));
      for (size_t j = 0; j < hatches; ++j) Touch(e.HatchSegment(j));
      break;
    }
    case kv::kElementDimension: {
      kv::DimensionElement e(record);
      TouchAll(e.X1(), e.Y1(), e.X2(), e.Y2(), e.TextX(), e.TextY(), e.Alignment(), e.LineCount(), e.Flags(),
               e.TerminatorType(), e.LineType());
      for (size_t i = 0; i <= kv::kDimensionTerminatorPoints; ++i)
        TouchAll(e.ExtensionX(i), e.ExtensionY(i), e.TerminatorX(i), e.TerminatorY(i));
      UseBox(e.Box());
      e.SetFont(e.Font());
      e.SetLineCount(1);
      ExpectInside(e.Text(), record, checked);
      break;
    }
    case kv::kElementOleObject: {
      kv::OleObjectElement e(record);
      TouchAll(e.Ordinal(), e.Left(), e.Top(), e.Right(), e.Bottom(), e.BoundItem().value_or(7));
      e.ClearItem();
      e.BindItem(e.Ordinal());
      break;
    }
    case kv::kElementWall: {
      kv::WallElement e(record);
      for (size_t k = 0; k <= kv::kWallEdges; ++k) Touch(e.Edge(k)), Touch(e.EdgeEnabled(k));
      TouchAll(e.LineType(), e.IsFilled());
      break;
    }
    case kv::kElementMetafile: {
      kv::MetafileElement e(record);
      TouchAll(e.Left(), e.Top(), e.Right(), e.Bottom(), e.PictureSize());
      std::span<const uint8_t> picture = e.Picture();
      if (checked && picture.size() != e.PictureSize()) __builtin_trap();
      if (!picture.empty()) Touch(picture.front() + picture.back());
      break;
    }
    default: break;
  }
  kv::MarkTextBoxesStale(record);
  header.MarkDeleted();
}

void ExerciseCopy(std::span<const uint8_t> bytes, bool checked) {
  std::vector<uint8_t> own(bytes.begin(), bytes.end());
  own.shrink_to_fit();
  Exercise(own, checked);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> input(data, size);

  // The whole input as one record, checked or not.
  kv::RecordCheck whole = kv::ValidateElementRecord(input);
  ExerciseCopy(input, false);

  // A run of records: step over those whose length leads to the next record.
  size_t offset = 0;
  while (offset < size) {
    std::span<const uint8_t> rest = input.subspan(offset);
    kv::RecordCheck check = kv::ValidateElementRecord(rest);
    if (check == kv::RecordCheck::kZeroLength || check == kv::RecordCheck::kBelowHeader ||
        check == kv::RecordCheck::kRunsPastList)
      break;
    size_t length = static_cast<size_t>(kv::LoadRecordLength(rest));
    if (length < 20 || length > rest.size()) __builtin_trap();
    ExerciseCopy(rest.first(length), check == kv::RecordCheck::kOk);
    offset += length;
  }
  if (whole == kv::RecordCheck::kOk && offset == 0 && size > 0) __builtin_trap();
  return 0;
}
