#pragma once
// What tells the screen and the printer apart while they walk the same
// element list with the same kind dispatch: the colour rule and how they
// treat a few texts. The device mapping and the shapes are the renderer's
// ElementCanvas (element_canvas.h). The screen's choices are ScreenPolicy();
// the printer keeps the layer rule without the highlight and its own text
// choices.

#include <cstdint>

#include "data/records/element_kinds.h"

namespace kv {

enum class ColorRule : uint8_t {
  // Highlighted records in the Select colour whatever their layer; records
  // on hidden layers not drawn; layer colour for pen and fill, the record's
  // own colours on layer 0.
  kScreen,
  // As kScreen without the highlight: a highlighted record goes through the
  // layer test and takes its layer's or its own colours.
  kLayers,
};

enum class TextMeasure : uint8_t {
  kWhenStale,          // a box marked stale is measured and kept
  kLineCountOnly,      // a stale box is measured for its line count and stays stale
};

// Bit k set: records of kind k are drawn. Kinds above 21 (deleted records
// among them) are never drawn.
using KindSet = uint32_t;
constexpr KindSet KindBit(int kind) { return kind >= 0 && kind <= kLastElementKind ? KindSet{1} << kind : 0; }
// Kinds 0 to 16, 18, 20 and 21: every kind that has a drawing.
constexpr KindSet kAllDrawnKinds =
    ((KindSet{1} << 17) - 1) | KindBit(kElementMetafile) | KindBit(kElementTextPair) | KindBit(kElementFlaggedCable);

struct DrawPolicy {
  ColorRule colors = ColorRule::kScreen;
  TextMeasure measure = TextMeasure::kWhenStale;
  // The raw sheet-identifier option of g_config is consulted: Sheet ID texts
  // are then shown as stored, and kind 20 shows its second text.
  bool sheetIdRawOption = true;
  // Kind 20 shows its second text when the first is empty.
  bool textPairFallback = true;
  // How the boxes of the twelve rows of a wire number are measured.
  TextMeasure wireNumberRowMeasure = TextMeasure::kWhenStale;
  // False: the drawing writes nothing into the records. A box the measure
  // rule asks for is measured for this drawing alone, fonts and line counts
  // stay as stored, and the code table is read while the caller holds it
  // locked. The workers of a banded paint draw so, once the paint's index
  // has measured what was stale, so that several threads may read a record.
  bool storeInRecords = true;
};

// The screen painter's policy.
constexpr DrawPolicy ScreenPolicy() { return DrawPolicy{}; }

// The printer's: the layer rule without the highlight; Sheet ID texts
// always expanded, kind 20 always its first text, the rows of wire numbers
// measured only for their line counts.
constexpr DrawPolicy PrintPolicy() {
  return DrawPolicy{.colors = ColorRule::kLayers,
                    .measure = TextMeasure::kWhenStale,
                    .sheetIdRawOption = false,
                    .textPairFallback = false,
                    .wireNumberRowMeasure = TextMeasure::kLineCountOnly};
}

}  // namespace kv
