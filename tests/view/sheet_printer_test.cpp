// The printed page: the mapping from sheet units to printer units, the
// border and the reference frame, and what the print renderer is given.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "data/config_tables.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "sheet_view_fixture.h"
#include "support/recording_print_renderer.h"
#include "view/page_mapping.h"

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
  std::vector<std::string> PrintPage(const Rect& page = {0, 0, 2800, -1900}) {
    view.OnPrint(dc, page);
    return renderer.calls;
  }

  kv::RecordingDc dc;
  kvtest::RecordingPrintRenderer renderer;
};

TEST_F(SheetPrinterTest, AFittedPagePrintsWithoutMarginsAndPutsThemBack) {
  document.Header().setMargins(300, 400, 500, 600);
  kv::g_printSettings.fitToPage = 1;
  dc.SetMapMode(kv::kMmText);
  PrintPage();
  // Sheet (0, 0) at (65, -2) as with no margins at all.
  EXPECT_EQ(renderer.originAtWalk, (std::pair<int32_t, int32_t>{65, -2}));
  EXPECT_EQ(document.Header().topMargin(), 300);
  EXPECT_EQ(document.Header().bottomMargin(), 400);
  EXPECT_EQ(document.Header().leftMargin(), 500);
  EXPECT_EQ(document.Header().rightMargin(), 600);
  EXPECT_DOUBLE_EQ(view.Printer().m_mapping.scale, 11.0);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmText);
  EXPECT_EQ(view.Printer().Document(), nullptr);
}

TEST_F(SheetPrinterTest, AGivenScaleAddsTheMargins) {
  document.Header().setMargins(100, 0, 100, 0);
  kv::g_printSettings.fitToPage = 0;
  kv::g_printSettings.scale = 2.0;
  kv::g_printSettings.offsetX = 10;
  kv::g_printSettings.offsetY = 5;
  PrintPage();
  EXPECT_EQ(renderer.originAtWalk, (std::pair<int32_t, int32_t>{420, -220}));
  EXPECT_DOUBLE_EQ(view.Printer().m_mapping.scale, 5.0);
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
  const std::vector<std::string> expected{"Rect(0,0,29300,20800,4,0)",
                                          "Elements(0," + std::to_string(document.Elements().used()) + ")"};
  EXPECT_EQ(PrintPage(), expected);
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
    renderer.pens.clear();
    PrintPage();
    ASSERT_FALSE(renderer.pens.empty());
    EXPECT_EQ(renderer.pens.front(), pen) << mode;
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
  const int32_t labelTop = (400 - 198) / 2 + 198;
  const std::vector<std::string> expected{
      "Rect(0,0,29300,20800,4,0)",
      "Rect(400,400,28900,20400,4,0)",
      "Text(" + std::to_string(p0) + "," + std::to_string(labelTop) + ",\"" + col0 + "\",1)",
      "Line(" + std::to_string(mc) + ",0," + std::to_string(mc) + ",400,0)",
      "Text(" + std::to_string(p1) + "," + std::to_string(labelTop) + ",\"" + col1 + "\",1)",
      // One character: centred by half its height, printed a height lower.
      "Text(200," + std::to_string(q0 - 99 + 198) + ",\"" + row0 + "\",1)",
      "Line(0," + std::to_string(mr) + ",400," + std::to_string(mr) + ",0)",
      "Text(200," + std::to_string(q1 - 99 + 198) + ",\"" + row1 + "\",1)",
      "Elements(0," + std::to_string(document.Elements().used()) + ")",
  };
  EXPECT_EQ(PrintPage(), expected);
}

TEST_F(SheetPrinterTest, WithoutARendererThePageIsStillMapped) {
  kv::SetPrintRenderer(nullptr);
  kv::g_printSettings.fitToPage = 1;
  PrintPage();
  EXPECT_TRUE(renderer.calls.empty());
  EXPECT_DOUBLE_EQ(view.Printer().m_mapping.scale, 11.0);
}

}  // namespace
