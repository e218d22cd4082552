// Ruler windows made, fed and destroyed through the library's exports, and
// what they paint.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <memory>

#include "tabrix/ruler_header.h"
#include "tabrix/tabrix_library.h"

namespace {

using kvtest::TabrixLibrary;

class RulerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<QWidget>();
    host->resize(800, 600);
    host->show();
  }
  void TearDown() override {
    lib.DestroyRuler(ruler);
    host.reset();
  }
  QWidget* Form() const { return host->findChild<QWidget*>("KVRuller"); }
  QImage Painted() const { return Form()->grab().toImage(); }
  QRgb Pixel(int x, int y) const { return Painted().pixel(x, y); }
  QRgb Base() const { return Form()->palette().color(QPalette::Base).rgb(); }
  QRgb Face() const { return Form()->palette().color(QPalette::Button).rgb(); }
  QRgb Shadow() const { return Form()->palette().color(QPalette::Dark).rgb(); }
  QRgb Highlight() const { return Form()->palette().color(QPalette::Light).rgb(); }

  // Three columns at 1,000, 3,000 and 5,000 on a sheet 6,000 wide.
  void ThreeColumns(const char* const* labels) {
    const auto header = kvtest::RulerHeader(6000, 4000, 3, 2);
    const int32_t positions[] = {1000, 3000, 5000};
    lib.SetRulerDivisions(ruler, 1, header.data(), labels, positions);
  }

  const TabrixLibrary& lib = TabrixLibrary::Get();
  std::unique_ptr<QWidget> host;
  void* ruler = nullptr;
};

TEST_F(RulerWindowTest, ARulerIsAsLongAsTheScreenAndAsThickAsAsked) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  struct Case {
    int orientation, thickness;
    QSize expected;
  };
  for (const Case& c : {Case{1, 20, QSize(screen.width(), 20)}, Case{1, 0, QSize(screen.width(), 15)},
                        Case{2, 30, QSize(30, screen.height())}, Case{3, 30, QSize(536, 348)}}) {
    ruler = lib.CreateRuler(host.get(), c.orientation, c.thickness);
    ASSERT_NE(ruler, nullptr);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->parentWidget(), host.get());
    EXPECT_EQ(Form()->pos(), QPoint(0, 0));
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(Form()->size(), c.expected) << c.orientation << " " << c.thickness;
    lib.DestroyRuler(ruler);
    EXPECT_EQ(Form(), nullptr);
    ruler = nullptr;
  }
}

TEST_F(RulerWindowTest, CellsAreSunkenAndFilledWithTheWindowColour) {
  ruler = lib.CreateRuler(host.get(), 1, 20);
  const char* labels[] = {"1", "2", "3"};
  ThreeColumns(labels);
  lib.SetRulerView(ruler, 0, 0, 10);

  EXPECT_EQ(Pixel(10, 10), Face()) << "before the first cell: the ruler's own height";
  EXPECT_EQ(Pixel(20, 10), Shadow()) << "left edge of the first cell";
  EXPECT_EQ(Pixel(100, 0), Shadow()) << "top edge";
  EXPECT_EQ(Pixel(100, 19), Highlight()) << "bottom edge";
  EXPECT_EQ(Pixel(219, 10), Highlight()) << "right edge of the first cell";
  EXPECT_EQ(Pixel(220, 10), Shadow()) << "left edge of the second cell";
  EXPECT_EQ(Pixel(50, 4), Base());
  EXPECT_EQ(Pixel(619, 10), Highlight()) << "the last cell ends at the sheet's edge";
  EXPECT_EQ(Pixel(620, 10), Face());
}

TEST_F(RulerWindowTest, ScrollAndZoomMoveTheCellsAtOnce) {
  ruler = lib.CreateRuler(host.get(), 1, 20);
  const char* labels[] = {"1", "2", "3"};
  ThreeColumns(labels);
  lib.SetRulerView(ruler, 1000, 0, 10);
  EXPECT_EQ(Pixel(120, 10), Shadow()) << "the second cell starts at 20 + 100";
  EXPECT_EQ(Pixel(520, 10), Face()) << "the last ends at 20 + 500";

  lib.SetRulerView(ruler, 0, 0, 0);  // a zoom of 0 counts as 1
  EXPECT_EQ(Pixel(20, 10), Shadow());
  EXPECT_EQ(Pixel(700, 4), Base()) << "the first cell runs to 20 + 2,000";
}

TEST_F(RulerWindowTest, LabelsAreDrawnInTheirCells) {
  ruler = lib.CreateRuler(host.get(), 1, 20);
  auto inkIn = [&](int from, int to) {
    const QImage image = Painted();
    int ink = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 2; y < 18; ++y) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
  };
  const char* labels[] = {"W", "", "M"};
  ThreeColumns(labels);
  lib.SetRulerView(ruler, 0, 0, 10);
  EXPECT_GT(inkIn(100, 140), 0) << "W centred on 120";
  EXPECT_EQ(inkIn(222, 418), 0) << "an empty label";
  EXPECT_GT(inkIn(500, 540), 0) << "M centred on 520";
}

TEST_F(RulerWindowTest, AVerticalRulerShowsTheRows) {
  ruler = lib.CreateRuler(host.get(), 2, 16);
  const auto header = kvtest::RulerHeader(6000, 4000, 3, 2);
  const char* labels[] = {"A", "B"};
  const int32_t positions[] = {1000, 3000};
  lib.SetRulerDivisions(ruler, 2, header.data(), labels, positions);
  lib.SetRulerView(ruler, 0, 0, 10);
  EXPECT_EQ(Pixel(5, 0), Shadow()) << "the first row starts at the top";
  EXPECT_EQ(Pixel(5, 199), Highlight());
  EXPECT_EQ(Pixel(5, 200), Shadow());
  EXPECT_EQ(Pixel(5, 399), Highlight()) << "the last row ends at the sheet's height";
  EXPECT_EQ(Pixel(5, 400), Face());
}

TEST_F(RulerWindowTest, WithoutDivisionsOrAnOrientationOnlyTheBackgroundIsPainted) {
  for (int orientation : {1, 3}) {
    ruler = lib.CreateRuler(host.get(), orientation, 20);
    lib.SetRulerView(ruler, 0, 0, 10);
    const QImage image = Painted();
    for (int x : {0, 25, 100, 300}) EXPECT_EQ(image.pixel(x, 10), Face()) << orientation << " " << x;
    lib.DestroyRuler(ruler);
    ruler = nullptr;
  }
}

TEST_F(RulerWindowTest, ANullHandleDoesNothingAndAHandleOutlivesItsHost) {
  const auto header = kvtest::RulerHeader(6000, 4000, 1, 1);
  const char* labels[] = {"1"};
  const int32_t positions[] = {100};
  lib.SetRulerDivisions(nullptr, 1, header.data(), labels, positions);
  lib.SetRulerView(nullptr, 0, 0, 10);
  lib.DestroyRuler(nullptr);

  ruler = lib.CreateRuler(host.get(), 1, 20);
  host.reset();
  lib.SetRulerDivisions(ruler, 1, header.data(), labels, positions);
  lib.SetRulerView(ruler, 0, 0, 10);
}

}  // namespace
