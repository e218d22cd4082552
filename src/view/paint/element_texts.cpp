/*
 * Measures and draws the texts of records, with the lines and terminators that belong to them. The
 * usual path copies the font out of the record, lets MeasureRecordText supply the box and line
 * count, draws through the canvas, and writes count and font back. DrawRecordText holds that
 * sequence for plain texts and wire numbers; cables and dimensions measure first, then pass the
 * box to DrawCable or DrawDimension, which store the font. When storeInRecords is false these
 * writes are skipped and the code table is read under the caller's lock.
 */
#include "view/paint/element_texts.h"

#include <string>

#include "data/config/config_block.h"
#include "data/project/project.h"
#include "platform/core/strings.h"
#include "view/draw/text_box_measure.h"
#include "view/paint/element_painter.h"

namespace kv {

namespace {

// One text of a record with the places its font and line count are stored.
template <class StoreFont, class StoreLines>
void DrawRecordText(ElementCanvas& canvas, const DrawPolicy& policy, int32_t x, int32_t y, std::string_view text,
                    LogFont font, int32_t code, TextBoxField box, StoreFont storeFont, StoreLines storeLines) {
  // Measured before drawing because the canvas may change `font`, which is a local copy until
  // storeFont puts it into the record.
  const MeasuredText measured = MeasureRecordText(canvas.dc(), policy, text, font, box, code);
  canvas.DrawText(x, y, text, font, code, &measured.box);
  if (!policy.storeInRecords) return;
  // A count of -1 means the box was not stale, so the stored line count still holds.
  if (measured.lines >= 0) storeLines(static_cast<uint8_t>(measured.lines));
  storeFont(font);
}

void DrawPlainText(ElementCanvas& canvas, TextElement& element, std::string_view text, const DrawPolicy& policy) {
  DrawRecordText(
      canvas, policy, element.X(), element.Y(), text, element.Font(), AlignmentCode(element.Alignment()),
      element.Box(), [&](const LogFont& f) { element.SetFont(f); },
      [&](uint8_t lines) { element.SetLineCount(lines); });
}

}  // namespace

std::string CableLabelText(const CableElement& cable, bool storing, bool& shown) {
  shown = true;
  std::string text(cable.Label());
  // An offset at or past the used part of the table names no code record, and the label stands
  // alone.
  if ((cable.Flags() & kCableAppendCodeText) == 0 || cable.CodeOffset() >= g_codeTable.used) return text;
  // When storing, the lock is taken here and released below. Otherwise the table is only looked
  // at, so threads that draw together do not change its lock. The early return needs no unlock, as
  // none was obtained.
  if (storing ? !LockCodeTable() : g_codeTable.locked == nullptr) {
    shown = false;
    return {};
  }
  CodeRecord code{};
  // A code record that cannot be read leaves the label as it is, and control still reaches the
  // unlock.
  if (storing ? CodeRecordAt(cable.CodeOffset(), &code) : ReadLockedCodeRecord(cable.CodeOffset(), &code)) {
    text += '\n';
    text += FieldText(code.text);
    // One byte is set aside for the terminator: a label of 200 characters, the line break and a
    // code text of 100 make 301, cut to 255. A label without a code text is not cut.
    if (text.size() > kCableTextBufferBytes - 1) text.resize(kCableTextBufferBytes - 1);
  }
  if (storing) UnlockCodeTable();
  return text;
}

MeasuredText MeasureRecordText(Dc& dc, const DrawPolicy& policy, std::string_view text, const LogFont& font,
                               TextBoxField box, int32_t code) {
  MeasuredText result{box.Get()};
  if (!box.IsStale()) return result;
  // Measured in a copy so that kLineCountOnly can return the count with the stored box unchanged.
  // That box stays stale and is measured again at the next drawing.
  TextBox measured = result.box;
  result.lines = GetTextBox(&dc, text, font, measured, code);
  if (policy.measure == TextMeasure::kLineCountOnly) return result;
  result.box = measured;
  if (policy.storeInRecords) box.Set(measured);
  return result;
}

void DrawCable(ElementCanvas& canvas, const CableElement& cable, bool showLabel, const TextBox& box,
               const DrawPolicy& policy) {
  canvas.DrawLine(cable.X1(), cable.Y1(), cable.X2(), cable.Y2(), cable.LineType());
  if (!showLabel && (cable.Flags() & kCableShowLabel) == 0) return;
  bool shown = false;
  const std::string text = CableLabelText(cable, policy.storeInRecords, shown);
  // The cable's line has been drawn by now; only the label is dropped.
  if (!shown) return;
  LogFont font = cable.LabelFont();
  canvas.DrawText(cable.LabelX(), cable.LabelY(), text, font, AlignmentCode(cable.LabelAlignment()), &box);
  // The element is a view of the record's bytes, so the setter called on a copy still reaches the
  // record, although the parameter is const.
  if (policy.storeInRecords) CableElement(cable).SetLabelFont(font);
}

void DrawDimension(ElementCanvas& canvas, const DimensionElement& dimension, std::string_view text,
                   uint8_t lineType, const TextBox& box, const DrawPolicy& policy) {
  // Each flag suppresses one part, and the text is drawn whatever the flags are.
  const uint8_t flags = dimension.Flags();
  if ((flags & kDimensionNoLine) == 0) {
    canvas.DrawLine(dimension.X1(), dimension.Y1(), dimension.X2(), dimension.Y2(), lineType);
  }
  const auto ex = [&](size_t i) { return dimension.ExtensionX(i); };
  const auto ey = [&](size_t i) { return dimension.ExtensionY(i); };
  if ((flags & kDimensionNoExtensionLines) == 0) {
    canvas.DrawLine(ex(0), ey(0), ex(1), ey(1), lineType);
    canvas.DrawLine(ex(2), ey(2), ex(3), ey(3), lineType);
  }
  LogFont font = dimension.Font();
  canvas.DrawText(dimension.TextX(), dimension.TextY(), text, font, AlignmentCode(dimension.Alignment()), &box);
  if (policy.storeInRecords) DimensionElement(dimension).SetFont(font);
  if ((flags & kDimensionNoTerminators) != 0) return;

  const auto tx = [&](size_t i) { return dimension.TerminatorX(i); };
  const auto ty = [&](size_t i) { return dimension.TerminatorY(i); };
  const auto line = [&](size_t a, size_t b) { canvas.DrawLine(tx(a), ty(a), tx(b), ty(b), lineType); };
  constexpr uint8_t kHollowCircle = 6;
  constexpr uint8_t kFilledCircle = 39;
  // Types 1 and 2 close two triangles, from points 0 to 2 and 3 to 5. Type 3 draws two strokes, 0
  // to 1 and 2 to 3. Types 4 and 5 put circles at points 0 and 2 and differ only in style. Other
  // values draw no terminator.
  switch (dimension.TerminatorType()) {
    case 1:
    case 2:
      line(0, 1);
      line(1, 2);
      line(2, 0);
      line(3, 4);
      line(4, 5);
      line(5, 3);
      break;
    case 3:
      line(0, 1);
      line(2, 3);
      break;
    case 4:
    case 5: {
      const uint8_t style = dimension.TerminatorType() == 4 ? kHollowCircle : kFilledCircle;
      // The radii are held in the x slots of T1 and T3.
      canvas.DrawCircle(tx(0), ty(0), tx(1), style, lineType);
      canvas.DrawCircle(tx(2), ty(2), tx(3), style, lineType);
      break;
    }
    default: break;
  }
}

void DrawCableElement(ElementCanvas& canvas, CableElement cable, bool showLabel, const DrawPolicy& policy) {
  const MeasuredText measured = MeasureRecordText(canvas.dc(), policy, cable.Label(), cable.LabelFont(),
                                                  cable.LabelBox(), AlignmentCode(cable.LabelAlignment()));
  // The count is stored here because DrawCable receives only the box.
  if (policy.storeInRecords && measured.lines >= 0) cable.SetLabelLineCount(static_cast<uint8_t>(measured.lines));
  DrawCable(canvas, cable, showLabel, measured.box, policy);
}

void DrawTextElement(ElementCanvas& canvas, TextElement text, const DrawPolicy& policy) {
  DrawPlainText(canvas, text, text.Text(), policy);
}

std::string SheetIdShownText(const TextElement& text, const SheetSource& sheet, const DrawPolicy& policy) {
  if (policy.sheetIdRawOption && g_config.sheetIdRaw() != 0) return std::string(text.Text());
  std::string expanded;
  ExpandTextCodes(sheet.Codes(), text.Text(), {}, ColumnFromX(sheet.header, sheet.frame, text.X()),
                  RowFromY(sheet.header, sheet.frame, text.Y()), expanded, 1);
  return expanded;
}

void DrawSheetIdElement(ElementCanvas& canvas, TextElement text, const SheetSource& sheet, const DrawPolicy& policy) {
  // The temporary string lives until the call returns, which covers the view DrawPlainText takes
  // of it.
  DrawPlainText(canvas, text, SheetIdShownText(text, sheet, policy), policy);
}

void DrawTextPairElement(ElementCanvas& canvas, TextElement text, const DrawPolicy& policy) {
  std::string_view shown = text.Text();
  // Either condition selects the second text, even if that one is empty. With both policy switches
  // off, an empty first text stays chosen.
  if ((policy.textPairFallback && shown.empty()) || (policy.sheetIdRawOption && g_config.sheetIdRaw() != 0)) {
    shown = text.SecondText();
  }
  DrawPlainText(canvas, text, shown, policy);
}

void DrawWireNumberElement(ElementCanvas& canvas, WireNumberElement number, const DrawPolicy& policy) {
  DrawRecordText(
      canvas, policy, number.X(), number.Y(), number.MainText(), number.Font(), AlignmentCode(number.Alignment()),
      number.Box(), [&](const LogFont& f) { number.SetFont(f); },
      [&](uint8_t lines) { number.SetLineCount(lines); });
  // Only the measure rule differs for the rows; the copy keeps the other choices, storeInRecords
  // among them.
  DrawPolicy rows = policy;
  rows.measure = policy.wireNumberRowMeasure;
  for (size_t k = 0; k < kWireNumberRows; ++k) {
    if (!number.RowShown(k)) continue;
    const std::string_view row = number.RowText(k);
    // A hidden or empty row is skipped before measuring, so a stale box stays stale until the row
    // is drawn. The main text has no such test.
    if (row.empty()) continue;
    DrawRecordText(
        canvas, rows, number.RowX(k), number.RowY(k), row, number.RowFont(k),
        AlignmentCode(number.RowAlignment(k)), number.RowBox(k), [&](const LogFont& f) { number.SetRowFont(k, f); },
        [&](uint8_t lines) { number.SetRowLineCount(k, lines); });
  }
}

void DrawDimensionElement(ElementCanvas& canvas, DimensionElement dimension, const DrawPolicy& policy) {
  const std::string_view text = dimension.Text();
  const MeasuredText measured = MeasureRecordText(canvas.dc(), policy, text, dimension.Font(), dimension.Box(),
                                                  AlignmentCode(dimension.Alignment()));
  // As with cables, the count is written before the shared drawer runs, which then stores the
  // font.
  if (policy.storeInRecords && measured.lines >= 0) dimension.SetLineCount(static_cast<uint8_t>(measured.lines));
  DrawDimension(canvas, dimension, text, dimension.LineType(), measured.box, policy);
}

}  // namespace kv
