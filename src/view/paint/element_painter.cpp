/*
 * Walks the records of a sheet's element list and sends the drawable ones to a canvas.
 * WalkElements follows the record lengths from one offset to the next, while WalkElementsAt visits
 * offsets it is given. Both hand the record to WalkStep, which checks it, gets its colours from
 * ColorsOf and passes it to DrawElementRecord, where the kind selects a canvas primitive or a
 * composed drawer. One PaintResult is passed through the steps of a walk and notes a record that
 * stopped it.
 */
#include "view/paint/element_painter.h"

#include <algorithm>

#include "data/config/config_tables.h"
#include "data/records/element_validation.h"
#include "view/paint/element_texts.h"

namespace kv {

std::optional<ElementColors> ColorsOf(const ElementHeader& record, const SheetHeader& header, ColorRule rule) {
  const ElementColors own{record.PenColor(), record.FillColor()};
  // Tested before the layer, so under kScreen a highlighted record is drawn even when its layer is
  // hidden.
  if (rule == ColorRule::kScreen && record.IsHighlighted()) {
    const ColorRef select = g_colorSlots[kColorSelect];
    return ElementColors{select, select};
  }
  const uint8_t layer = record.Layer();
  if (layer == 0) return own;
  // Layer bytes count from 1 and header slots from 0: layer 3 reads slot 2. Layer 0 has no slot
  // and has returned above.
  const int slot = layer - 1;
  if ((header.layerFlags(slot) & kLayerVisible) == 0) return std::nullopt;
  const ColorRef color = header.layerColor(slot);
  return ElementColors{color, color};
}

void DrawElementRecord(ElementCanvas& canvas, std::span<uint8_t> record, uint16_t kind, const SheetSource& sheet,
                       const DrawPolicy& policy) {
  switch (kind) {
    case kElementSymbol: canvas.DrawSymbol(record, ElementHeader(record).Layer()); break;
    case kElementWire:
    case kElementVWire:
    case kElementLine: {
      const LineElement line(record);
      canvas.DrawLine(line.X1(), line.Y1(), line.X2(), line.Y2(), line.LineType());
      break;
    }
    case kElementJunction: {
      const JunctionElement junction(record);
      canvas.DrawJunction(junction.X(), junction.Y(), junction.Radius());
      break;
    }
    case kElementCable:
    // A plain cable always asks for its label; a flagged one passes false and shows it only when
    // its own flag says so.
    case kElementFlaggedCable: DrawCableElement(canvas, CableElement(record), kind == kElementCable, policy); break;
    case kElementText:
    case kElementTableText: DrawTextElement(canvas, TextElement(record), policy); break;
    case kElementWireNumber: DrawWireNumberElement(canvas, WireNumberElement(record), policy); break;
    case kElementSheetId: DrawSheetIdElement(canvas, TextElement(record), sheet, policy); break;
    case kElementTextPair: DrawTextPairElement(canvas, TextElement(record), policy); break;
    case kElementRectangle: {
      const RectangleElement rect(record);
      canvas.DrawRect(rect.X1(), rect.Y1(), rect.X2(), rect.Y2(), rect.Style(), rect.LineType());
      break;
    }
    case kElementCircle: {
      const CircleElement circle(record);
      canvas.DrawCircle(circle.X(), circle.Y(), circle.Radius(), circle.Style(), circle.LineType());
      break;
    }
    case kElementArc: {
      const ArcElement arc(record);
      canvas.DrawArc(arc.X(), arc.Y(), arc.Radius(), {arc.StartX(), arc.StartY()}, {arc.EndX(), arc.EndY()},
                     arc.LineType());
      break;
    }
    case kElementPolygon: canvas.DrawPolygon(PolygonElement(record)); break;
    case kElementDimension: DrawDimensionElement(canvas, DimensionElement(record), policy); break;
    case kElementOleObject: canvas.DrawOleObject(OleObjectElement(record)); break;
    case kElementWall: canvas.DrawWall(WallElement(record)); break;
    case kElementMetafile: canvas.DrawMetafile(MetafileElement(record)); break;
    default: break;  // 17, 19 and everything above 21 have no drawing
  }
}

namespace {

// Handles the record at `offset`, which lies below `used`: the offset after
// it, or nothing when the walk ends there (`result` says why).
std::optional<size_t> WalkStep(const SheetSource& sheet, size_t used, size_t offset, ElementCanvas& canvas,
                               const DrawPolicy& policy, PaintResult& result, bool checked = false) {
  // Bounded by the used length rather than the walk's end: a record that starts before the end may
  // reach beyond it, but not into unused bytes.
  const std::span<uint8_t> rest = sheet.list.subspan(offset, used - offset);
  const RecordCheck check = checked ? RecordCheck::kOk : ValidateElementRecord(rest);
  if (check == RecordCheck::kBelowHeader || check == RecordCheck::kRunsPastList) {
    result.brokenOffset = offset;
    return std::nullopt;
  }
  // A record of length 0 is drawn from what follows it in the list before
  // the walk stops there.
  const bool zeroLength = check == RecordCheck::kZeroLength;
  // For length 0 the whole rest is kept, since a span of no bytes would leave no header to read.
  const std::span<uint8_t> record = zeroLength ? rest : rest.first(static_cast<size_t>(LoadRecordLength(rest)));
  // A record that failed some other check is not drawn, but its length can be followed, so the
  // walk goes on behind it.
  if (check == RecordCheck::kOk || zeroLength) {
    const ElementHeader header(record);
    const uint16_t kind = header.DispatchKind();
    // KindBit gives 0 for a kind above the last one, so such kinds fail here without an oversized
    // shift.
    if ((kAllDrawnKinds & KindBit(kind)) != 0) {
      if (const std::optional<ElementColors> colors = ColorsOf(header, sheet.header, policy.colors)) {
        canvas.SetColors(colors->pen, colors->fill);
        canvas.BeginRecord(offset);
        DrawElementRecord(canvas, record, kind, sheet, policy);
      }
    }
  }
  if (zeroLength) {
    result.zeroLengthOffset = offset;
    return std::nullopt;
  }
  return offset + record.size();
}

size_t UsedPart(const SheetSource& sheet) { return std::min(sheet.usedLength, sheet.list.size()); }

}  // namespace

PaintResult WalkElements(const SheetSource& sheet, size_t first, size_t end, ElementCanvas& canvas,
                         const DrawPolicy& policy) {
  PaintResult result;
  const size_t used = UsedPart(sheet);
  // Offsets visited thus stay below the used length, as WalkStep's subspan needs. A `first` at or
  // past the end draws nothing and returns an empty result.
  end = std::min(end, used);
  for (std::optional<size_t> offset = first; offset && *offset < end;) {
    offset = WalkStep(sheet, used, *offset, canvas, policy, result);
  }
  return result;
}

PaintResult WalkElementsAt(const SheetSource& sheet, std::span<const uint32_t> offsets, ElementCanvas& canvas,
                           const DrawPolicy& policy, size_t checked) {
  PaintResult result;
  const size_t used = UsedPart(sheet);
  for (size_t i = 0; i < offsets.size(); ++i) {
    const uint32_t offset = offsets[i];
    // WalkStep's next offset serves only as a sign to go on, since the following record comes from
    // `offsets`. An offset outside the used part ends the walk without being reported.
    if (offset >= used || !WalkStep(sheet, used, offset, canvas, policy, result, i < checked)) break;
  }
  return result;
}

}  // namespace kv
