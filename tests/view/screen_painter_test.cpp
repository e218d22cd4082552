#include "view/paint/screen_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/config_tables.h"
#include "data/records/element_header.h"
#include "painter_test_fixture.h"
#include "view/sheet_view/paint_messages.h"

namespace {

using kv::DcOp;
using kvtest::ElementStyle;
using kvtest::Record;

constexpr uint32_t kSelect = 0x00ABCDEF;

// A filled rectangle whose corners tell the records apart.
Record Box(int32_t at, const ElementStyle& style = {}) {
  return kvtest::RectangleRecord({.x1 = at, .y1 = at, .x2 = at + 10, .y2 = at + 10, .style = 24}, style);
}

class ScreenPainterTest : public kvtest::PainterTest {
 protected:
  void SetUp() override {
    PainterTest::SetUp();
    kv::g_colorSlots[kv::kColorSelect] = kSelect;
  }

  // The left edge of every rectangle drawn, with its pen and brush colours.
  struct Drawn {
    int32_t left;
    uint32_t pen, fill;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::vector<Drawn> Rectangles() const {
    std::vector<Drawn> out;
    for (const kv::DcCall& call : dc.CallsOf(DcOp::kRectangle)) {
      out.push_back({call.args[0], call.state.penDesc.color, call.state.brushDesc.color});
    }
    return out;
  }
};

TEST_F(ScreenPainterTest, ColoursComeFromTheHighlightTheLayerOrTheRecord) {
  sheet.header.setLayerColor(4, 0x000011);
  sheet.header.setLayerFlags(6, 0);  // layer byte 7 hidden
  Paint({
      Box(100, {.pen = 0x0000FF, .fill = 0x00FF00}),                                  // layer 0: own colours
      Box(200, {.pen = 0x0000FF, .fill = 0x00FF00, .layer = 5}),                      // layer slot 4
      Box(300, {.flags = kv::kKindWordHighlighted, .pen = 0x0000FF, .layer = 7}),    // hidden, but highlighted
      Box(400, {.pen = 0x0000FF, .layer = 7}),                                        // hidden
      Box(500, {.flags = kv::kKindWordHighlighted, .pen = 0x0000FF, .layer = 5}),    // Select beats the layer
  });
  EXPECT_EQ(Rectangles(), (std::vector<Drawn>{{100, 0x0000FF, 0x00FF00},
                                              {200, 0x000011, 0x000011},
                                              {300, kSelect, kSelect},
                                              {500, kSelect, kSelect}}));
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(ScreenPainterTest, StepsOverDeletedRecordsAndTheKindsWithoutADrawing) {
  Record deleted = Box(200, {.flags = kv::kKindWordDeleted});
  Record marked = Box(600, {.flags = kv::kKindWordMarked});
  Record unknown = kvtest::ElementRecord(22, std::vector<uint8_t>(20, 0));
  const kv::PaintResult result = Paint({
      Box(100),
      kvtest::ElementRecord(kv::kElementUnread17, std::vector<uint8_t>(37, 0xFF)),
      deleted,
      kvtest::ElementRecord(kv::kElementUnread19, {}),
      unknown,
      Box(500),
      marked,
  });
  std::vector<int32_t> lefts;
  for (const Drawn& d : Rectangles()) lefts.push_back(d.left);
  EXPECT_EQ(lefts, (std::vector<int32_t>{100, 500, 600}));
  EXPECT_FALSE(result.zeroLengthOffset);
  EXPECT_FALSE(result.brokenOffset);
}

TEST_F(ScreenPainterTest, DrawsTheRecordsBetweenTheFirstAndTheEndOffset) {
  const std::vector<Record> records = {Box(100), Box(200), Box(300), Box(400)};
  sheet.list = kvtest::ElementList(records);
  const size_t size = records[0].size();
  Paint(size, 3 * size);
  std::vector<int32_t> lefts;
  for (const Drawn& d : Rectangles()) lefts.push_back(d.left);
  EXPECT_EQ(lefts, (std::vector<int32_t>{200, 300}));
}

TEST_F(ScreenPainterTest, RecordsTheCheckRejectsAreNotDrawnAndTheWalkGoesOn) {
  // A polygon whose corners run past its record, a text without terminator.
  Record polygon = kvtest::PolygonRecord({.corners = {{0, 0}, {100, 0}, {0, 100}}, .style = 25});
  polygon[20] = 200;  // n = 200 corners
  Record text = kvtest::TextRecord({.x = 10, .y = 10, .text = "abc"});
  text.back() = 'd';
  Paint({polygon, text, Box(300)});
  EXPECT_TRUE(dc.CallsOf(DcOp::kPolygon).empty());
  EXPECT_TRUE(dc.CallsOf(DcOp::kTextOut).empty());
  EXPECT_EQ(Rectangles().size(), 1u);
}

TEST_F(ScreenPainterTest, AZeroLengthRecordIsDrawnAndTheQuestionWaitsUntilAfterThePaint) {
  Record broken = Box(400);
  broken[4] = broken[5] = broken[6] = broken[7] = 0;
  std::vector<Record> records = {Box(100), Box(200), Box(300), broken, Box(500)};
  const kv::PaintResult result = Paint(records);
  const size_t three = 3 * records[0].size();

  std::vector<int32_t> lefts;
  for (const Drawn& d : Rectangles()) lefts.push_back(d.left);
  EXPECT_EQ(lefts, (std::vector<int32_t>{100, 200, 300, 400}));
  ASSERT_EQ(result.zeroLengthOffset, three);
  EXPECT_TRUE(prompter.texts.empty()) << "nothing is asked inside the paint";

  prompter.script({kv::PromptAnswer::No});
  EXPECT_EQ(kv::AskToCutDisplayList(result), std::nullopt);
  prompter.script({kv::PromptAnswer::Yes});
  EXPECT_EQ(kv::AskToCutDisplayList(result), three);
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kInvalidDisplayListQuestion,
                                                      kv::kInvalidDisplayListQuestion}));
  EXPECT_EQ(prompter.buttons[0], kv::PromptButtons::YesNo);

  // Cut there, the list holds the three records and paints without a question.
  sheet.list.resize(three);
  dc.Clear();
  EXPECT_FALSE(Paint().zeroLengthOffset);
  EXPECT_EQ(Rectangles().size(), 3u);
  EXPECT_EQ(kv::AskToCutDisplayList(kv::PaintResult{}), std::nullopt);
  EXPECT_EQ(prompter.texts.size(), 2u);
}

TEST_F(ScreenPainterTest, AZeroLengthRecordOnAHiddenLayerStillEndsTheWalk) {
  sheet.header.setLayerFlags(0, 0);
  Record broken = Box(200, {.layer = 1});
  broken[4] = 0;
  broken[5] = 0;
  const kv::PaintResult result = Paint({Box(100), broken, Box(300)});
  EXPECT_EQ(Rectangles().size(), 1u);
  EXPECT_TRUE(result.zeroLengthOffset);
}

TEST_F(ScreenPainterTest, ARecordRunningPastTheListEndsTheWalkWithItsWarningAfterThePaint) {
  Record tooLong = Box(200);
  tooLong[4] = 0xFF;
  tooLong[5] = 0x7F;
  kv::PaintMessages held;
  kv::PaintResult result;
  {
    kv::DeferMessagesScope defer(held);
    result = Paint({Box(100), tooLong, Box(300)});
  }
  EXPECT_EQ(Rectangles().size(), 1u);
  EXPECT_TRUE(result.brokenOffset);
  EXPECT_TRUE(prompter.texts.empty());
  held.ShowPending();
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kDrawElementsFailure}));
}

TEST_F(ScreenPainterTest, DrawsEveryKindOnceInListOrder) {
  // Far from the origin at zoom 1 nothing would be seen; zoom 2 keeps the
  // fixture's records in the window.
  view.transform.zoom = 2;
  const kv::PaintResult result = Paint(kvtest::OneRecordOfEachKind());
  EXPECT_FALSE(result.zeroLengthOffset);
  EXPECT_FALSE(result.brokenOffset);
  // Wire, VWire, junction, the cable's line and label, line, the text's two
  // lines, the wire number's main text and its one row with a text, the
  // Sheet ID, the table text, the hatched rectangle, the circle, the arc,
  // the polygon with its hatch segment; the symbol (no library), the OLE
  // object (no item) and the picture (no player) draw nothing.
  std::vector<std::string> ops;
  for (const kv::DcCall& call : dc.calls()) {
    if (kv::IsDrawingOp(call.op)) ops.emplace_back(kv::DcOpName(call.op));
  }
  const std::vector<std::string> expected = {
      "LineTo",  "LineTo",  "RoundRect", "LineTo",  "TextOut", "LineTo", "TextOut", "TextOut", "TextOut", "TextOut",
      "TextOut", "TextOut", "Rectangle", "Ellipse", "Arc",     "Polygon", "LineTo",
      // dimension: its line, two extension lines, the text, terminators of type 3
      "LineTo", "LineTo", "LineTo", "TextOut", "LineTo", "LineTo",
      // wall: the filled quadrilateral and two edges; kind 20's second text;
      // kind 21's line and label
      "Polygon", "LineTo", "LineTo", "TextOut", "LineTo", "TextOut"};
  EXPECT_EQ(ops, expected);
}

}  // namespace
