// The printed page: the mapping from sheet units to printer units, the
// border and the reference frame, and the elements on the page's Dc.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "data/config/config_tables.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "sheet_view_fixture.h"
#include "support/element_fixture.h"
#include "view/print/page_mapping.h"

namespace {

using kv::PageMapping;
using kv::Point;
using kv::Rect;

struct FitCase {
  Rect page;
  int32_t w, h;
  double scale, offsetX, offsetY;
  Point first, last;  // sheet (0, 0) and (w, h)
};

TEST(PageMapping, FitsTheDrawableAreaWithAHundredUnitsToSpare) {
  const FitCase cases[] = {
      {{0, 0, 2800, -1900}, 29300, 20800, 11.0, -725, -25, {65, -2}, {2729, -1893}},
      // Height decides: b > a.
      {{0, 0, 2800, -1900}, 20800, 29300, 15.4736842105, -11238.1578947, -25.0, {726, -1}, {2070, -1895}},
      // A page that does not start at 0.
      {{100, 0, 2900, -1900}, 29300, 20800, 11.0, -625, -25, {56, -2}, {2720, -1893}},
  };
  for (const FitCase& c : cases) {
    const std::optional<PageMapping> m = kv::FitToPage(c.page, c.w, c.h);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->scale, c.scale, 1e-9);
    EXPECT_NEAR(m->offsetX, c.offsetX, 1e-6);
    EXPECT_NEAR(m->offsetY, c.offsetY, 1e-6);
    EXPECT_EQ(m->flipY, 1);
    EXPECT_EQ(m->ToDevice(0, 0, 0, 0), c.first) << c.w;
    EXPECT_EQ(m->ToDevice(c.w, c.h, 0, 0), c.last) << c.w;
  }
}

TEST(PageMapping, APageWithoutWidthOrHeightIsNotFitted) {
  EXPECT_FALSE(kv::FitToPage({0, 0, 0, -1900}, 29300, 20800));
  EXPECT_FALSE(kv::FitToPage({0, 0, 2800, 0}, 29300, 20800));
}

struct ScaleCase {
  double scale, offsetX, offsetY;
  int32_t leftMargin, topMargin;
  Point origin;  // where sheet (0, 0) prints
};

TEST(PageMapping, PrintsAtTheGivenScaleAndOffset) {
  const ScaleCase cases[] = {
      {1.0, 10, 5, 100, 100, {110, -60}},
      {2.0, 10, 5, 100, 100, {420, -220}},
      {1.0, 0, 0, 0, 0, {0, 0}},
      // An offset of d mm moves the print by d x scale x scale mm.
      {3.0, 1, 0, 0, 0, {90, 0}},
      // A scale of 0 prints at 1.0.
      {0.0, 10, 5, 100, 100, {110, -60}},
  };
  for (const ScaleCase& c : cases) {
    const PageMapping m = kv::AtGivenScale(c.scale, c.offsetX, c.offsetY);
    EXPECT_EQ(m.ToDevice(0, 0, c.leftMargin, c.topMargin), c.origin) << c.scale;
  }
}

TEST(PageMapping, ANegativeScaleTurnsBothAxes) {
  const PageMapping m = kv::AtGivenScale(-2.0, 0, 0);
  EXPECT_DOUBLE_EQ(m.scale, -5.0);
  EXPECT_EQ(m.ToDevice(1000, 500, 0, 0), (Point{-200, 100}));
  EXPECT_EQ(m.ToDevice(100), -20);
}

TEST(PageMapping, TruncatesTowardZeroAndHoldsResultsWithinInt32) {
  PageMapping m;
  m.scale = 10.0;
  m.flipY = 1;
  EXPECT_EQ(m.ToDevice(-19, 19, 0, 0), (Point{-1, -1}));
  EXPECT_EQ(m.ToDevice(19), 1);
  m.scale = 1e-6;
  const int32_t most = std::numeric_limits<int32_t>::max();
  const int32_t least = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(m.ToDevice(most, least, most, least), (Point{most, most}));
  m.scale = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(m.ToDevice(5), least);
}

class SheetPrinterTest : public kvtest::SheetViewTest {
 protected:
  void SetUp() override {
    SetDrawable(29300, 20800);
    document.Header().setFrameSides(0);
  }
  // The drawing calls of the page, in printer units.
  std::vector<std::string> PrintPage(const Rect& page = {0, 0, 2800, -1900}) {
    view.OnPrint(dc, page);
    std::vector<std::string> out;
    for (const kv::DcCall& call : dc.calls()) {
      if (call.op == kv::DcOp::kMoveTo || call.op == kv::DcOp::kLineTo || call.op == kv::DcOp::kRectangle ||
          call.op == kv::DcOp::kTextOut) {
        out.push_back(kv::FormatDcCall(call));
      }
    }
    return out;
  }
  // Where the last page put the sheet point (x, y).
  std::string Dev(int32_t x, int32_t y) {
    view.Printer().SheetToDevice(x, y);
    return std::to_string(x) + "," + std::to_string(y);
  }
  // A rectangle of sheet corners as printed: normalised on the page.
  std::string Frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    view.Printer().SheetRectToDevice(x1, y1, x2, y2);
    const Rect r = Rect{x1, y1, x2, y2}.Normalized();
    return "Rectangle(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
  }
  std::string Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return "MoveTo(" + Dev(x1, y1) + ")|LineTo(" + Dev(x2, y2) + ")";
  }
  static std::vector<std::string> Joined(const std::vector<std::string>& drawing) {
    std::vector<std::string> out;
    for (const std::string& call : drawing) {
      if (call.rfind("LineTo(", 0) == 0 && !out.empty() && out.back().rfind("MoveTo(", 0) == 0) {
        out.back() += "|" + call;
      } else {
        out.push_back(call);
      }
    }
    return out;
  }

  kv::RecordingDc dc;
};

TEST_F(SheetPrinterTest, AFittedPagePrintsWithoutMarginsAndPutsThemBack) {
  document.Header().setMargins(300, 400, 500, 600);
  kv::g_printSettings.fitToPage = 1;
  dc.SetMapMode(kv::kMmText);
  const std::vector<std::string> drawing = PrintPage();
  // Sheet (0, 0) at (65, -2) as with no margins at all.
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.front(), "Rectangle(65,-1893,2729,-2)");
  EXPECT_EQ(Dev(0, 0), "65,-2");
  EXPECT_EQ(document.Header().topMargin(), 300);
  EXPECT_EQ(document.Header().bottomMargin(), 400);
  EXPECT_EQ(document.Header().leftMargin(), 500);
  EXPECT_EQ(document.Header().rightMargin(), 600);
  EXPECT_DOUBLE_EQ(view.Printer().m_state.mapping.scale, 11.0);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmText);
  EXPECT_EQ(view.Printer().Document(), nullptr);
}

TEST_F(SheetPrinterTest, AGivenScaleAddsTheMargins) {
  document.Header().setMargins(100, 0, 100, 0);
  kv::g_printSettings.fitToPage = 0;
  kv::g_printSettings.scale = 2.0;
  kv::g_printSettings.offsetX = 10;
  kv::g_printSettings.offsetY = 5;
  const std::vector<std::string> drawing = PrintPage();
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.front(), Frame(0, 0, 29300, 20800));
  EXPECT_EQ(Dev(0, 0), "420,-220");
  EXPECT_DOUBLE_EQ(view.Printer().m_state.mapping.scale, 5.0);
  EXPECT_EQ(view.Printer().ScaleToDevice(1000), 200);
}

TEST_F(SheetPrinterTest, MapsThePageInTenthsOfAMillimetreWithoutABrushAndRestoresTheRasterOperation) {
  kv::g_printSettings.fitToPage = 1;
  dc.SetROP2(kv::kRop2Not);
  PrintPage();
  bool sawLoMetric = false;
  for (const kv::DcCall& call : dc.calls()) {
    if (call.op == kv::DcOp::kSetMapMode && !call.args.empty() && call.args[0] == kv::kMmLoMetric) sawLoMetric = true;
  }
  EXPECT_TRUE(sawLoMetric);
  EXPECT_EQ(dc.GetROP2(), kv::kRop2Not);
  EXPECT_EQ(dc.GetBkMode(), kv::kBkTransparent);
}

TEST_F(SheetPrinterTest, ASheetWithoutFrameSidesPrintsItsBorderAndElements) {
  kv::g_printSettings.fitToPage = 1;
  Install(kvtest::ElementList({kvtest::LineRecord({.x1 = 1000, .y1 = 2000, .x2 = 5000, .y2 = 2000})}));
  const std::vector<std::string> drawing = Joined(PrintPage());
  const std::vector<std::string> expected{Frame(0, 0, 29300, 20800), Line(1000, 2000, 5000, 2000)};
  EXPECT_EQ(drawing, expected);
}

TEST_F(SheetPrinterTest, APageOfNoWidthPrintsNothingWhenFitted) {
  kv::g_printSettings.fitToPage = 1;
  EXPECT_TRUE(PrintPage({0, 0, 0, -1900}).empty());
}

TEST_F(SheetPrinterTest, TheBorderIsInTheBorderColourOnlyWithoutColourConversion) {
  kv::g_printSettings.fitToPage = 1;
  kv::g_colorSlots[kv::kColorBorder] = 0x00123456;
  for (const auto& [mode, pen] : {std::pair{0, 0x00123456u}, std::pair{1, 0u}, std::pair{2, 0u}}) {
    kv::g_printColorMode = mode;
    kv::RecordingDc page;
    view.OnPrint(page, {0, 0, 2800, -1900});
    const std::vector<kv::DcCall> borders = page.CallsOf(kv::DcOp::kRectangle);
    ASSERT_FALSE(borders.empty());
    EXPECT_EQ(borders.front().state.penDesc.color, pen) << mode;
  }
}

TEST_F(SheetPrinterTest, TheFrameHasLabelsAndSeparatorsOnEachSideItsBitsName) {
  kv::g_printSettings.fitToPage = 1;
  kv::SheetHeader& header = document.Header();
  header.setColumns(2);
  header.setRows(2);
  header.setFirstColumn(1);
  header.setFirstRow(1);
  header.setLabelStyle(0);
  kv::LogFont font = header.labelFont();
  font.lfHeight = 6;  // labels 198 units high
  header.setLabelFont(font);
  header.setFrameSides(kv::kFrameTop | kv::kFrameLeft);
  document.SetRowsColumns();
  const kv::ReferenceFrame& frame = document.Frame();
  const int32_t p0 = frame.columns[0];
  const int32_t p1 = frame.columns[1];
  const int32_t q0 = frame.rows[0];
  const int32_t q1 = frame.rows[1];
  const int32_t mc = p0 + std::abs(p1 - p0) / 2;
  const int32_t mr = q0 + std::abs(q1 - q0) / 2;
  char buffer[32];
  const std::string col0 = kv::GetRowColLabel(header, 0, 0, buffer, 1);
  const std::string col1 = kv::GetRowColLabel(header, 0, 1, buffer, 1);
  const std::string row0 = kv::GetRowColLabel(header, 1, 0, buffer, 1);
  const std::string row1 = kv::GetRowColLabel(header, 1, 1, buffer, 1);
  ASSERT_EQ(row0.size(), 1u);
  const std::vector<std::string> drawing = Joined(PrintPage());
  const int32_t labelTop = (400 - 198) / 2 + 198;
  const auto text = [&](int32_t x, int32_t y, const std::string& label) {
    return "TextOut(" + Dev(x, y) + ",\"" + label + "\")";
  };
  const std::vector<std::string> expected{
      Frame(0, 0, 29300, 20800),
      Frame(400, 400, 28900, 20400),
      text(p0, labelTop, col0),
      Line(mc, 0, mc, 400),
      text(p1, labelTop, col1),
      // One character: centred by half its height, printed a height lower.
      text(200, q0 - 99 + 198, row0),
      Line(0, mr, 400, mr),
      text(200, q1 - 99 + 198, row1),
  };
  EXPECT_EQ(drawing, expected);
  // Labels are centred on their baseline in the frame font, sized on paper.
  for (const kv::DcCall& call : dc.CallsOf(kv::DcOp::kTextOut)) {
    EXPECT_EQ(call.state.fontDesc.lfHeight, -view.Printer().ScaleToDevice(6 * 40));
  }
}

}  // namespace
