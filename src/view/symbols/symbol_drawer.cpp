/*
 * Turns a placed symbol into canvas calls by walking its definition's records in the library and
 * then the instance's own texts. SymbolDrawer::Draw settles the library slot and the current
 * definition, which the three parts then read, and puts the symbol's own definition back at the
 * end. Colours travel through the symbol: the drawer sets its pen and fill, and a canvas built on
 * SymbolShapeCanvas takes them from there while it draws. The two code-text functions gather
 * expanded texts without drawing, by the same record walk and placeholder expansion.
 */
#include "view/symbols/symbol_drawer.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "data/project/project_header.h"
#include "data/records/element_validation.h"
#include "view/draw/polygon_points.h"
#include "view/draw/saturate.h"
#include "view/draw/text_align.h"
#include "view/draw/text_box_measure.h"
#include "view/symbols/screen_symbol_canvas.h"

namespace kv {

namespace {

// The arms of a pin's cross, in document units whatever the placement.
constexpr int32_t kPinMarkArm = 10;

// The text at a byte offset of the string pool, up to its terminator or the
// end of the pool.
std::string_view PoolText(std::span<uint8_t> pool, int32_t offset) {
  // An offset outside the pool, its size included, gives an empty text, so `begin` below points at
  // a byte of the pool.
  if (offset < 0 || static_cast<size_t>(offset) >= pool.size()) return {};
  const char* begin = reinterpret_cast<const char*>(pool.data()) + offset;
  const std::string_view rest(begin, pool.size() - static_cast<size_t>(offset));
  return rest.substr(0, rest.find('\0'));
}

ElementPoint Shifted(ElementPoint p, int64_t dx, int64_t dy) {
  return {SaturateInt32(p.x + dx), SaturateInt32(p.y + dy)};
}

// Where an upright pin name moves from its turned anchor, by the quarter
// turn q (1 to 3) and the mirrors: a step by the box's width dx or height dy
// so that the name keeps its place beside the pin. The step at q = 2 is the
// sum of those at q = 1 and q = 3 for every pair of mirrors; the cell for
// both mirrors at q = 1 follows from that rule.
ElementPoint UprightNameAnchor(ElementPoint q, int32_t quarter, bool mirrorX, bool mirrorY, int64_t dx, int64_t dy) {
  struct Step {
    int64_t x, y;
  };
  // [mirror pair][q - 1]: none, x only, y only, x and y.
  const Step steps[4][3] = {
      {{0, dy}, {-dx, dy}, {-dx, 0}},
      {{dx, 0}, {dx, dy}, {0, dy}},
      {{-dx, 0}, {-dx, -dy}, {0, -dy}},
      {{0, -dy}, {dx, -dy}, {dx, 0}},
  };
  if (quarter < 1 || quarter > 3) return q;
  // Mirrored in y only at quarter 3, row 2 and column 2 give {0, -dy}: with dy = 30, (100, 200)
  // moves to (100, 170).
  const Step& step = steps[(mirrorX ? 1 : 0) + (mirrorY ? 2 : 0)][quarter - 1];
  return Shifted(q, step.x, step.y);
}

}  // namespace

int CSymbol::Draw(Dc& dc, int32_t /*flag*/, const SheetCodeSource* document, uint8_t layer,
                  const LockedLibraries* libraries, bool storeInRecords) {
  ScreenSymbolCanvas canvas(dc, *this);
  SymbolPolicy policy = ScreenSymbolPolicy();
  policy.storeInRecords = storeInRecords;
  return SymbolDrawer(*this, canvas, policy, document, libraries).Draw(layer);
}

// Clamps before transforming, as a caller may pass a 64-bit sum, such as a pin's position plus its
// name's offset, that no int32 holds.
ElementPoint SymbolDrawer::T(int64_t x, int64_t y) const {
  return symbol_.TransformPoint(SaturateInt32(x), SaturateInt32(y));
}

void SymbolDrawer::ForceColor() {
  if (policy_.forcedColor) symbol_.SetColors(*policy_.forcedColor, *policy_.forcedColor);
}

// Without locked libraries slot_ plays no part: the block comes from whichever library is selected
// at that moment, so Draw's selection must still hold when the parts run.
std::span<uint8_t> SymbolDrawer::Block(LibraryBlock block) const {
  return libraries_ ? libraries_->Block(slot_, block) : SelectedBlock(block);
}

// `lines` is written only when the text is measured. Callers start it at -1 and take a negative
// count to mean that the stored box was used. When the policy does not store, a stale box stays
// stale and is measured again at the next drawing.
TextBox SymbolDrawer::MeasuredBox(TextBoxField box, bool always, std::string_view text, const LogFont& font,
                                  int32_t code, int32_t* lines) {
  TextBox measured = box.Get();
  if (!always && !box.IsStale()) return measured;
  const int32_t count = GetTextBox(&canvas_.dc(), text, font, measured, code);
  if (lines) *lines = count;
  if (policy_.storeInRecords) box.Set(measured);
  return measured;
}

int SymbolDrawer::Draw(uint8_t layer) {
  // Set before the parts run, because Block looks up locked libraries by it. A library that cannot
  // be had ends the call before the definition is switched, so nothing needs restoring.
  slot_ = symbol_.CurrentInstance().LibrarySlot();
  if (libraries_ ? !libraries_->Has(slot_) : !SelectLibrary(slot_)) return 1;
  // Back to the own definition however the drawing ends: selecting another
  // library may move the blocks.
  struct OwnDefinitionAgain {
    CSymbol& symbol;
    ~OwnDefinitionAgain() { symbol.UseOwnDefinition(); }
  } restore{symbol_};
  symbol_.UseDefinition(DefinitionAt(Block(kLibSymbolsBlock), symbol_.CurrentInstance().DefinitionOffset()));
  DrawGraphics();
  DrawPins();
  DrawTexts(layer);
  return 1;
}

namespace {

// Calls handle(record) for each graphics record of a definition that can be
// drawn, in order.
template <class Handler>
void ForEachGraphicsRecord(std::span<uint8_t> graphics, const SymbolDefinition& definition, Handler&& handle) {
  const std::span<uint8_t> run = GraphicsRun(graphics, definition);
  for (size_t offset = 0; offset < run.size();) {
    const std::span<uint8_t> rest = run.subspan(offset);
    const RecordCheck check = ValidateElementRecord(rest);
    // A record that cannot be followed ends this symbol's graphics.
    if (check == RecordCheck::kZeroLength || check == RecordCheck::kBelowHeader ||
        check == RecordCheck::kRunsPastList) {
      return;
    }
    // The checks above leave a length that is not zero and fits in `rest`, so the walk moves on
    // each time. A record that fails in another way is passed over by its length: with records of
    // 20, 30 and 25 bytes, a bad second one still leaves the third to be handled at offset 50.
    const std::span<uint8_t> record = rest.first(static_cast<size_t>(LoadRecordLength(rest)));
    if (check == RecordCheck::kOk) handle(record);
    offset += record.size();
  }
}

}  // namespace

void SymbolDrawer::DrawGraphics() {
  ForEachGraphicsRecord(Block(kLibGraphicsBlock), symbol_.CurrentDefinition(), [&](std::span<uint8_t> record) {
    const ElementHeader header(record);
    DrawGraphicsRecord(record, policy_.skipDeletedGraphics ? header.DispatchKind() : header.Kind());
  });
}

SymbolDefinitionCodes DefinitionCodeTexts(int slot, int32_t definitionOffset, const SheetCodeSource* document) {
  SymbolDefinitionCodes codes;
  if (!SelectLibrary(slot)) return codes;
  codes.selected = true;
  const SymbolDefinition definition = DefinitionAt(SelectedBlock(kLibSymbolsBlock), definitionOffset);
  codes.module = definition.IsModule();
  if (!document) return codes;
  std::string expanded;
  ForEachGraphicsRecord(SelectedBlock(kLibGraphicsBlock), definition, [&](std::span<uint8_t> record) {
    if (ElementHeader(record).DispatchKind() != kElementSheetId) return;
    ExpandTextCodes(*document, TextElement(record).Text(), {}, 1, 1, expanded, 1);
    codes.texts += expanded;
    // Keeps the split between texts visible: "ab", "c" and "a", "bc" would otherwise join to the
    // same string.
    codes.texts += '\0';
    codes.sheetIds = true;
  });
  return codes;
}

// Does not ask whether the definition is a module; the caller has to know, for instance from
// SymbolDefinitionCodes. The '%' test matches the one in DrawTexts, so a text drawn as stored adds
// nothing.
bool AppendModuleCodeTexts(CSymbol& symbol, std::string& out) {
  const SymbolInstance& instance = symbol.CurrentInstance();
  bool any = false;
  for (size_t s = 0; s < kSymbolTextSlots; ++s) {
    const std::string_view text = instance.SlotText(s);
    if (!instance.SlotVisible(s) || text.find('%') == std::string_view::npos) continue;
    out += symbol.ExpandPlaceholders(text);
    out += '\0';
    any = true;
  }
  return any;
}

void SymbolDrawer::DrawGraphicsRecord(std::span<uint8_t> record, uint16_t kind) {
  ForceColor();
  switch (kind) {
    case kElementLine: {
      const LineElement line(record);
      canvas_.DrawLine(T(line.X1(), line.Y1()), T(line.X2(), line.Y2()), line.LineType());
      break;
    }
    case kElementText: DrawGraphicsText(record, false); break;
    case kElementSheetId: DrawGraphicsText(record, true); break;
    case kElementRectangle: {
      const RectangleElement rect(record);
      if (symbol_.Quadrant() != kFreeAngleQuadrant) {
        canvas_.DrawRect(T(rect.X1(), rect.Y1()), T(rect.X2(), rect.Y2()), rect.Style(), rect.LineType());
        break;
      }
      // Turned by a free angle, the rectangle becomes a four-cornered polygon.
      const ElementPoint corners[4] = {T(rect.X1(), rect.Y1()), T(rect.X2(), rect.Y1()), T(rect.X2(), rect.Y2()),
                                       T(rect.X1(), rect.Y2())};
      canvas_.DrawPolygon(corners, rect.LineType(), rect.Style(), {}, rect.LineType());
      break;
    }
    case kElementCircle: {
      const CircleElement circle(record);
      canvas_.DrawCircle(T(circle.X(), circle.Y()), symbol_.ScaleLength(circle.Radius()), circle.Style(),
                         circle.LineType());
      break;
    }
    case kElementArc: {
      const ArcElement arc(record);
      ElementPoint start = T(arc.StartX(), arc.StartY());
      ElementPoint end = T(arc.EndX(), arc.EndY());
      // Each mirror reverses the arc's direction.
      if (symbol_.MirrorX()) std::swap(start, end);
      // With both mirrors the two swaps cancel, since two reflections make a half turn, which
      // keeps the direction.
      if (symbol_.MirrorY()) std::swap(start, end);
      canvas_.DrawArc(T(arc.X(), arc.Y()), symbol_.ScaleLength(arc.Radius()), start, end, arc.LineType());
      break;
    }
    case kElementPolygon: DrawGraphicsPolygon(PolygonElement(record)); break;
    default: break;  // other kinds have no drawing in a symbol
  }
}

void SymbolDrawer::DrawGraphicsText(std::span<uint8_t> record, bool sheetId) {
  TextElement text(record);
  // `shown` may come to view this buffer, so it has to live until the text is drawn.
  std::string expanded;
  std::string_view shown = text.Text();
  if (sheetId && document_) {
    // The zone of the symbol plays no part: column and row 1.
    ExpandTextCodes(*document_, shown, {}, 1, 1, expanded, 1);
    shown = expanded;
  }
  LogFont font = text.Font();
  const int32_t code = AlignmentCode(text.Alignment());
  int32_t lines = -1;
  // A sheet ID's expansion depends on the document, not on the record alone, so the policy can
  // have it measured even when the stored box is not stale.
  const TextBox drawn =
      MeasuredBox(text.Box(), sheetId && policy_.measureSheetIdAlways, shown, font, code, &lines);
  const ElementPoint anchor = T(text.X(), text.Y());
  canvas_.DrawText(anchor.x, anchor.y, shown, font, kSymbolTextTurns | kSymbolTextScales, code, &drawn);
  if (!policy_.storeInRecords) return;
  if (lines >= 0) text.SetLineCount(static_cast<uint8_t>(lines));
  // Stored after DrawText, as a width settled there would be lost if the font were written
  // earlier.
  text.SetFont(font);
}

void SymbolDrawer::DrawGraphicsPolygon(const PolygonElement& polygon) {
  const PolygonCounts counts = BoundedPolygonCounts(polygon);
  if (counts.corners < 2) return;
  const size_t n = counts.buffered();
  for (size_t i = 0; i < n; ++i) {
    const ElementPoint corner = polygon.Corner(i);
    corners_[i] = T(corner.x, corner.y);
  }
  std::vector<ElementSegment> hatches;
  if (polygon.Style() == 45) {
    hatches.reserve(counts.hatches);
    for (size_t j = 0; j < counts.hatches; ++j) {
      const ElementSegment segment = polygon.HatchSegment(j);
      hatches.push_back({T(segment.start.x, segment.start.y), T(segment.end.x, segment.end.y)});
    }
  }
  canvas_.DrawPolygon(std::span<const ElementPoint>(corners_.data(), n), polygon.LineType(), polygon.Style(),
                      hatches, polygon.HatchLineType());
}

void SymbolDrawer::DrawPins() {
  const ColorRef savedPen = symbol_.PenColor();
  if (policy_.forcedColor) {
    ForceColor();
  } else {
    symbol_.SetColors(g_colorSlots[kColorPinName], symbol_.FillColor());
  }
  const SymbolDefinition& definition = symbol_.CurrentDefinition();
  const std::span<uint8_t> pins = Block(kLibPinsBlock);
  const std::span<uint8_t> strings = Block(kLibStringsBlock);
  const bool upright = g_projectHeader.uprightPinNames() != 0;
  const int16_t angle = symbol_.CurrentInstance().Angle();
  for (size_t i = 0; i < definition.PinCount(); ++i) {
    PinRecord pin = PinAt(pins, definition, i);
    if (!pin.Exists()) continue;
    const ElementPoint p = T(pin.X(), pin.Y());
    // Drawn before the name test, so a pin with a hidden name still gets its cross. At (500, 300)
    // the strokes run from (490, 290) to (510, 310) and from (510, 290) to (490, 310).
    if (policy_.pinMarks) {
      canvas_.DrawLine(Shifted(p, -kPinMarkArm, -kPinMarkArm), Shifted(p, kPinMarkArm, kPinMarkArm), 0);
      canvas_.DrawLine(Shifted(p, kPinMarkArm, -kPinMarkArm), Shifted(p, -kPinMarkArm, kPinMarkArm), 0);
    }
    if (!pin.NameShown()) continue;
    // The offset is added before the transform, so the anchor turns and mirrors with the symbol.
    const ElementPoint q = T(static_cast<int64_t>(pin.X()) + pin.NameX(), static_cast<int64_t>(pin.Y()) + pin.NameY());
    const std::string_view name = PoolText(strings, pin.NameOffset());
    const int32_t code = AlignmentCode(pin.Alignment());
    LogFont font = pin.Font();
    if (!upright) {
      canvas_.DrawText(q.x, q.y, name, font, kSymbolTextTurns | kSymbolTextScales, code, nullptr);
      if (policy_.storeInRecords) pin.SetFont(font);
      continue;
    }
    const int32_t orientation = font.lfOrientation;
    font.lfEscapement = 0;
    font.lfOrientation = 0;
    const TextBox box = MeasuredBox(pin.Box(), false, name, font, code, nullptr);
    const int64_t dx = std::abs(static_cast<int64_t>(box.x[1]));
    const int64_t dy = std::abs(static_cast<int64_t>(box.y[1]));
    // On the stored angle with its sign: a negative angle gives no shift.
    const int32_t quarter = (angle % 360) / 90;
    const ElementPoint anchor = UprightNameAnchor(q, quarter, symbol_.MirrorX(), symbol_.MirrorY(), dx, dy);
    canvas_.DrawText(anchor.x, anchor.y, name, font, kSymbolTextScales, code, nullptr);
    // The angles were zeroed to measure and draw the name upright. Both take the saved orientation
    // before the font is stored, or the record would keep zeros.
    font.lfEscapement = orientation;
    font.lfOrientation = orientation;
    if (policy_.storeInRecords) pin.SetFont(font);
  }
  symbol_.SetColors(savedPen, symbol_.FillColor());
}

void SymbolDrawer::DrawTexts(uint8_t layer) {
  SymbolInstance& instance = symbol_.CurrentInstance();
  const bool module = symbol_.CurrentDefinition().IsModule();
  for (size_t s = 0; s < kSymbolTextSlots; ++s) {
    if (!instance.SlotVisible(s)) continue;
    const std::string_view text = instance.SlotText(s);
    // Under measureEmptySlots an empty text still gets its stale box measured; it leaves the loop
    // body below, before any colour is set or text drawn.
    if (text.empty() && !policy_.measureEmptySlots) continue;
    LogFont font = instance.SlotFont(s);
    const int32_t code = AlignmentCode(instance.SlotAlignment(s));
    int32_t lines = -1;
    const TextBox drawn = MeasuredBox(instance.SlotBox(s), false, text, font, code, &lines);
    if (policy_.storeInRecords && lines >= 0) instance.SetSlotLineCount(s, static_cast<uint8_t>(lines));
    if (text.empty()) continue;
    // A forced colour comes first; on layer 0 the slot's own entry of g_colorSlots is the pen, and
    // on other layers the pen stays as it was.
    if (policy_.forcedColor) {
      ForceColor();
    } else if (layer == 0) {
      symbol_.SetColors(g_colorSlots[s], symbol_.FillColor());
    }
    // A module's codes are expanded after its text was measured.
    std::string expanded;
    std::string_view shown = text;
    if (module && text.find('%') != std::string_view::npos) {
      expanded = symbol_.ExpandPlaceholders(text);
      shown = expanded;
    }
    // The position is passed without T, and flags 0 ask for neither turning nor scaling, so the
    // text keeps the place the instance gives it however the symbol is turned or mirrored.
    canvas_.DrawText(instance.SlotX(s), instance.SlotY(s), shown, font, 0, code, &drawn);
    if (policy_.storeInRecords) instance.SetSlotFont(s, font);
  }
}

}  // namespace kv
