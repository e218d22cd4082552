// A ruler on a screen of device-pixel ratio 2: its cells follow the view,
// whose zoom counts device pixels, and it keeps Qt's scaling otherwise.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "tabrix/ruler_header.h"
#include "tabrix/tabrix_library.h"

namespace {

TEST(HiDpiRuler, CellsArePlacedInDevicePixelsLikeTheView) {
  const kvtest::TabrixLibrary& lib = kvtest::TabrixLibrary::Get();
  auto host = std::make_unique<QWidget>();
  host->resize(800, 600);
  host->show();
  void* ruler = lib.CreateRuler(host.get(), 1, 20);
  ASSERT_NE(ruler, nullptr);
  const auto header = kvtest::RulerHeader(6000, 4000, 3, 2);
  const char* labels[] = {"1", "2", "3"};
  const int32_t positions[] = {1000, 3000, 5000};
  lib.SetRulerDivisions(ruler, 1, header.data(), labels, positions);
  lib.SetRulerView(ruler, 0, 0, 10);
  QWidget* form = host->findChild<QWidget*>("KVRuller");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->height(), 20);  // as thick as asked, in Qt's pixels
  // 40 device pixels of the ruler's own height, then cells of 200 device
  // pixels (2,000 sheet units at zoom 10): logical 20 to 120, 120 to 220,
  // 220 to 320; the image of the ruler counts device pixels.
  const QImage painted = form->grab().toImage();
  const QRgb base = form->palette().color(QPalette::Base).rgb();
  const QRgb face = form->palette().color(QPalette::Button).rgb();
  auto framesBetween = [&](int from, int to) {
    int frames = 0;
    for (int x = from; x < to; ++x) frames += painted.pixel(x, 20) != base && painted.pixel(x, 20) != face;
    return frames;
  };
  EXPECT_EQ(painted.pixel(30, 20), face) << "the ruler's own height comes first";
  EXPECT_EQ(painted.pixel(48, 20), base) << "inside the first cell";
  EXPECT_EQ(painted.pixel(230, 20), base);
  EXPECT_GE(framesBetween(234, 246), 4) << "the frames of the first and second cells meet at device 240";
  EXPECT_EQ(painted.pixel(250, 20), base) << "inside the second cell";
  EXPECT_EQ(painted.pixel(630, 20), base) << "the last cell ends at device 640";
  EXPECT_EQ(painted.pixel(642, 20), face);
  lib.DestroyRuler(ruler);
}

}  // namespace
