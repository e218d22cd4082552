/*
 * Pins down the recording device context that the metafile tests draw on. Each test drives one
 * RecordingDc directly and then reads its log, either as formatted strings or as calls with their
 * arguments. The order of calls matters: a drawing call carries a snapshot of the objects and
 * modes set before it. Text measures follow plain arithmetic on the selected font, and flags on
 * the Dc make the creation of fonts, pens or brushes fail.
 */
#include "platform/gdi/recording_dc.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_constants.h"

namespace {

using kv::DcOp;
using kv::RecordingDc;

TEST(RecordingDc, RecordsEveryCallWithItsArguments) {
  RecordingDc dc;
  const kv::GdiObject pen = dc.CreatePen(kv::kPenDash, 0, 0x0000FF);
  // The returned handle is the pen selected until now, 0x80000007 in the log, while created
  // objects are numbered from 1.
  const kv::GdiObject old = dc.SelectObject(pen);
  dc.MoveTo(1, 2);
  dc.LineTo(3, 4);
  const kv::Point corners[] = {{0, 0}, {10, 0}, {10, 10}};
  dc.Polygon(corners);
  dc.TextOut(5, 6, "Hi");
  dc.SelectObject(old);
  dc.DeleteObject(pen);
  // A creation logs its new handle as the last argument, and a selection logs the new object
  // followed by the old one.
  const std::vector<std::string> expected = {
      "CreatePen(1,0,0xff,0x1)", "SelectObject(0x1,0x80000007)", "MoveTo(1,2)",
      "LineTo(3,4)",             "Polygon(0,0,10,0,10,10)",       "TextOut(5,6,\"Hi\")",
      "SelectObject(0x80000007,0x1)", "DeleteObject(0x1)",
  };
  EXPECT_EQ(dc.Describe(), expected);
  // The drawing log leaves out MoveTo as well as object handling, since neither marks the surface.
  EXPECT_EQ(dc.DescribeDrawing(),
            (std::vector<std::string>{"LineTo(3,4)", "Polygon(0,0,10,0,10,10)", "TextOut(5,6,\"Hi\")"}));
}

TEST(RecordingDc, EachCallCarriesWhatWasSelected) {
  RecordingDc dc;
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", -12);
  dc.SelectObject(dc.CreateFontIndirect(font));
  // The top byte 0x02 must survive, so the colour is not masked to its lower 24 bits.
  dc.SelectObject(dc.CreateSolidBrush(0x02112233));
  dc.SetTextAlign(kv::kTaBaseline | kv::kTaCenter);
  dc.SetTextColor(0x00FF00);
  dc.SetBkMode(kv::kBkTransparent);
  dc.SetROP2(kv::kRop2Not);
  dc.Rectangle(0, 0, 5, 5);
  dc.TextOut(1, 1, "x");
  const std::vector<kv::DcCall> texts = dc.CallsOf(DcOp::kTextOut);
  ASSERT_EQ(texts.size(), 1u);
  const kv::DcSnapshot& s = texts[0].state;
  EXPECT_EQ(s.fontDesc.lfHeight, -12);
  EXPECT_STREQ(s.fontDesc.lfFaceName, "Arial");
  EXPECT_EQ(s.brushDesc.color, 0x02112233u);
  EXPECT_EQ(s.penDesc.style, kv::kPenSolid);
  // Baseline is 0x18 and centre 0x06, together 0x1E.
  EXPECT_EQ(s.textAlign, 0x1Eu);
  EXPECT_EQ(s.textColor, 0x00FF00u);
  EXPECT_EQ(s.bkMode, kv::kBkTransparent);
  EXPECT_EQ(s.rop2, kv::kRop2Not);
  EXPECT_EQ(texts[0].text, "x");
  EXPECT_EQ(dc.CallsOf(DcOp::kRectangle).at(0).args, (std::vector<int32_t>{0, 0, 5, 5}));
}

TEST(RecordingDc, MeasuresTextByFixedRules) {
  RecordingDc dc;
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", -20);
  dc.SelectObject(dc.CreateFontIndirect(font));
  // Without lfWidth a character is half the height wide: 4 * 10 = 40.
  EXPECT_EQ(dc.GetTextExtentPoint32("abcd"), (kv::Size{40, 20}));
  kv::TextMetrics m = dc.GetTextMetrics();
  EXPECT_EQ(m.tmHeight, 20);
  EXPECT_EQ(m.tmAscent, 15);
  EXPECT_EQ(m.tmDescent, 5);
  EXPECT_EQ(m.tmAveCharWidth, 10);
  // A width given in the font replaces the half-height rule: 3 * 7 = 21.
  font.lfWidth = 7;
  dc.SelectObject(dc.CreateFontIndirect(font));
  EXPECT_EQ(dc.GetTextExtentPoint32("abc"), (kv::Size{21, 20}));
  EXPECT_EQ(dc.GetTextMetrics().tmAveCharWidth, 7);
  // The measures are recorded too.
  EXPECT_EQ(kv::FormatDcCall(dc.calls().back()), "GetTextMetrics(20,15,5)");
}

TEST(RecordingDc, HugeFontMeasuresStayWithinInt32) {
  RecordingDc dc;
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", INT32_MIN);
  font.lfWidth = 1 << 30;
  dc.SelectObject(dc.CreateFontIndirect(font));
  // Both results would be 2^31, one more than int32_t holds: the negated height, and 2 * 2^30 for
  // the width. They are held at INT32_MAX.
  EXPECT_EQ(dc.GetTextExtentPoint32("ab"), (kv::Size{INT32_MAX, INT32_MAX}));
  EXPECT_EQ(dc.GetTextMetrics().tmHeight, INT32_MAX);
}

TEST(RecordingDc, CanMakeCreationsFail) {
  RecordingDc dc;
  dc.failFonts = true;
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", 10);
  EXPECT_FALSE(dc.CreateFontIndirect(font));
  // The flags are independent, so pens still work while fonts fail.
  EXPECT_TRUE(dc.CreatePen(kv::kPenSolid, 1, 0));
  dc.failPens = true;
  EXPECT_FALSE(dc.CreatePen(kv::kPenSolid, 1, 0));
  dc.failBrushes = true;
  EXPECT_FALSE(dc.CreateSolidBrush(0));
  // A failed creation is logged too, with 0 as its handle.
  EXPECT_EQ(kv::FormatDcCall(dc.calls().back()), "CreateSolidBrush(0x0,0x0)");
}

}  // namespace
