#pragma once
// The walk over a sheet's element list that every renderer shares: records
// in list order from a first offset to an end offset, each one's colours
// decided by the policy's colour rule, each kind that has a drawing handed
// to the renderer's canvas (element_canvas.h), texts measured into their
// records. The screen's entry point is DrawElements (screen_painter.h).
//
// The walk keeps nothing between calls. It writes into the records only what
// drawing writes: text boxes, line counts and the fields of fonts that the
// canvas changes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/records/element_records.h"
#include "data/sheet/reference_frame.h"
#include "data/sheet/sheet_header.h"
#include "data/sheet/text_codes.h"
#include "view/paint/draw_policy.h"
#include "view/paint/element_canvas.h"

namespace kv {

class OleItemHost;

// What the walk reads of the sheet document besides the canvas.
struct SheetSource {
  std::span<uint8_t> list;   // the element list's block
  size_t usedLength = 0;     // bytes of it in use; held within the block
  const SheetHeader& header;  // layer flags and colours, the codes of Sheet ID texts
  const ReferenceFrame& frame;  // the column and row of a Sheet ID text
  std::string_view path{};   // the document's full path, for the codes of Sheet ID texts
  std::string_view date{};   // the sheet's date text, likewise
  OleItemHost* oleItems = nullptr;  // none: OLE objects draw nothing

  SheetCodeSource Codes() const { return {path, date, &header}; }
};

struct PaintResult {
  // The offset of a record of length 0: the walk drew it and stopped there.
  std::optional<size_t> zeroLengthOffset;
  // The offset of a record whose length runs past the list or below its
  // header: the walk stopped there without drawing it.
  std::optional<size_t> brokenOffset;
};

// Walks the records from `first` while the offset is below `end` (and the
// used length). A record the record check rejects is not drawn, and one
// whose length cannot be followed ends the walk. A record on a hidden layer
// (by the colour rule) or of a kind without a drawing is stepped over.
PaintResult WalkElements(const SheetSource& sheet, size_t first, size_t end, ElementCanvas& canvas,
                         const DrawPolicy& policy);

// The same walk over some records only: `offsets` are record offsets of the
// list in list order (a full walk would reach each of them), every record
// handled as the full walk handles it; the walk ends early where a full walk
// would end. What is drawn is what the full walk draws of these records.
// The first `checked` records are known to pass the record check (the
// paint index checked them when it was made from this very list) and are
// not checked again.
PaintResult WalkElementsAt(const SheetSource& sheet, std::span<const uint32_t> offsets, ElementCanvas& canvas,
                           const DrawPolicy& policy, size_t checked = 0);

// One record of a dispatched kind (kind word AND 0x80FF), colours already set.
void DrawElementRecord(ElementCanvas& canvas, std::span<uint8_t> record, uint16_t kind, const SheetSource& sheet,
                       const DrawPolicy& policy);

// The pen and fill colours of a record by the colour rule; nothing when the
// record lies on a hidden layer and is not drawn.
struct ElementColors {
  ColorRef pen = 0;
  ColorRef fill = 0;
};
std::optional<ElementColors> ColorsOf(const ElementHeader& record, const SheetHeader& header, ColorRule rule);

// Composed drawers: a cable's line and, when shown, its label with the text
// of its code record as a second line; a dimension's lines, text and
// terminators in line type `lineType`. The text is drawn with `box`, and its
// font stored back unless the policy keeps the records as they are.
void DrawCable(ElementCanvas& canvas, const CableElement& cable, bool showLabel, const TextBox& box,
               const DrawPolicy& policy);
void DrawDimension(ElementCanvas& canvas, const DimensionElement& dimension, std::string_view text,
                   uint8_t lineType, const TextBox& box, const DrawPolicy& policy);

// The longest label of a cable with its code record's text, terminator
// included.
constexpr size_t kCableTextBufferBytes = 256;

}  // namespace kv
