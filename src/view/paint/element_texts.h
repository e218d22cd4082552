#pragma once
// The kinds whose drawing holds texts: each text measured into its record
// when its box is stale (kept, or by the policy only for its line count),
// then drawn through the canvas, its font stored back as the canvas left it.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/element_records.h"
#include "platform/core/log_font.h"
#include "view/draw/text_align.h"
#include "view/paint/draw_policy.h"
#include "view/paint/element_canvas.h"

namespace kv {

struct SheetSource;

// The box a text of a record is drawn with: measured on `dc` first when it
// is stale, and then kept in the record unless the policy measures only for the line count or keeps the records
// as they are. `lines` is the line count for the text's line-count byte, or
// -1 when nothing was measured.
struct MeasuredText {
  TextBox box;
  int32_t lines = -1;
};
MeasuredText MeasureRecordText(Dc& dc, const DrawPolicy& policy, std::string_view text, const LogFont& font,
                               TextBoxField box, int32_t code);

// The text a cable's label shows: the label, with the text of its code
// record as a second line when the cable asks for it and the record exists.
// `shown` is false when the code table cannot be locked (storing) or is not
// locked by the caller (not storing): the cable then shows no label.
std::string CableLabelText(const CableElement& cable, bool storing, bool& shown);
// The text a Sheet ID record shows: as stored under the raw option (when
// the policy consults it), else with its codes expanded for the zone of its
// anchor.
std::string SheetIdShownText(const TextElement& text, const SheetSource& sheet, const DrawPolicy& policy);

// Kinds 4 and 21: the label measured, then DrawCable.
void DrawCableElement(ElementCanvas& canvas, CableElement cable, bool showLabel, const DrawPolicy& policy);
// Kinds 6 and 9.
void DrawTextElement(ElementCanvas& canvas, TextElement text, const DrawPolicy& policy);
// Kind 8: the stored text, or with its codes expanded for the zone of its anchor.
void DrawSheetIdElement(ElementCanvas& canvas, TextElement text, const SheetSource& sheet, const DrawPolicy& policy);
// Kind 20: the first text, or the second by the policy.
void DrawTextPairElement(ElementCanvas& canvas, TextElement text, const DrawPolicy& policy);
// Kind 7: the main text, then the shown rows that have a text.
void DrawWireNumberElement(ElementCanvas& canvas, WireNumberElement number, const DrawPolicy& policy);
// Kind 14: the text measured, then DrawDimension.
void DrawDimensionElement(ElementCanvas& canvas, DimensionElement dimension, const DrawPolicy& policy);

}  // namespace kv
