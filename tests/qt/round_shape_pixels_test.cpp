// Ellipses and rounded rectangles drawn through the QPainter device context
// into a QImage: symmetric about their box, with the box's extents, the
// fill inside the outline, at many sizes and with every kind of pen.

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/image_rows.h"

namespace {

using kvqt::Canvas;
using kvqt::InkBox;
using kvqt::kBlack;
using kvqt::kRed;
using kvqt::kWhite;
using kvqt::Row;

constexpr int kMargin = 12;
constexpr QRgb kBlue = 0xFF0000FF;

struct PenCase {
  const char* name;
  int32_t style;  // -1: the null pen
  int32_t width;
  bool brush;
};

const PenCase kPens[] = {
    {"one-pixel pen and brush", kv::kPenSolid, 1, true},
    {"null pen and brush", -1, 0, true},
    {"five-pixel pen and brush", kv::kPenSolid, 5, true},
    {"four-pixel pen and brush", kv::kPenSolid, 4, true},
    {"one-pixel pen alone", kv::kPenSolid, 1, false},
};

// A shape of w x h at (kMargin, kMargin); corner -1 is an ellipse.
QImage Draw(int w, int h, int corner, const PenCase& pen) {
  QImage image = Canvas(w + 2 * kMargin, h + 2 * kMargin);
  kv::QPainterDc dc(image);
  if (pen.style < 0) {
    dc.SelectStockObject(kv::kStockNullPen);
  } else {
    dc.SelectObject(dc.CreatePen(pen.style, pen.width, kv::RgbColor(0, 0, 255)));
  }
  if (pen.brush) {
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
  } else {
    dc.SelectStockObject(kv::kStockNullBrush);
  }
  if (corner < 0) {
    dc.Ellipse(kMargin, kMargin, kMargin + w, kMargin + h);
  } else {
    dc.RoundRect(kMargin, kMargin, kMargin + w, kMargin + h, corner, corner);
  }
  return image;
}

// What is wrong with a drawn shape, or nothing.
std::string Fault(const QImage& image, int w, int h, const PenCase& pen) {
  const int out = pen.style < 0 ? 0 : pen.width / 2;  // a wide pen is centred on the box's edge pixels
  const QRect box(kMargin - out, kMargin - out, w + 2 * out, h + 2 * out);
  if (InkBox(image) != box) return "extents";
  const int right = kMargin + w - 1, bottom = kMargin + h - 1;  // the mirrors map x to left + right - x
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (p != image.pixel(kMargin + right - x, y)) return "left-right mirror at " + std::to_string(x - kMargin);
      if (p != image.pixel(x, kMargin + bottom - y)) return "top-bottom mirror at " + std::to_string(y - kMargin);
      if (p == kRed && pen.style >= 0) {
        // The fill lies inside the outline: it never meets the outside.
        for (const QPoint n : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
          if (image.pixel(n) == kWhite) return "fill outside the outline";
        }
      }
    }
  }
  // A filled shape's rows are each one run: no holes, no stray pixels.
  for (int y = box.top(); y <= box.bottom() && pen.brush; ++y) {
    const std::string r = Row(image, y, box.left(), box.right() + 1);
    const size_t first = r.find_first_not_of('.');
    if (first == std::string::npos || r.find('.', first) < r.find_last_not_of('.')) {
      return "row " + std::to_string(y - kMargin);
    }
  }
  return {};
}

std::vector<int> Sizes() {
  std::vector<int> sizes;
  for (int s = 1; s <= 40; ++s) sizes.push_back(s);
  for (int s : {50, 63, 64, 99, 100, 128, 199, 256, 300}) sizes.push_back(s);
  return sizes;
}

TEST(RoundShapePixels, EllipsesOfEverySizeAreSymmetricWithTheBoxsExtents) {
  for (const PenCase& pen : kPens) {
    for (const int w : Sizes()) {
      for (const int h : {w, w / 3 + 1, 2 * w + 1}) {
        EXPECT_EQ(Fault(Draw(w, h, -1, pen), w, h, pen), "") << pen.name << ", " << w << " x " << h;
      }
    }
  }
}

TEST(RoundShapePixels, RoundedRectanglesOfEverySizeAreSymmetricWithTheBoxsExtents) {
  for (const PenCase& pen : kPens) {
    for (const int w : Sizes()) {
      for (const int corner : {0, 3, w / 2, w, 2 * w}) {
        const int h = w / 2 + 3;
        EXPECT_EQ(Fault(Draw(w, h, corner, pen), w, h, pen), "")
            << pen.name << ", " << w << " x " << h << " corner " << corner;
      }
    }
  }
}

TEST(RoundShapePixels, AJunctionDotIsRoundAndItsFillStaysInsideTheOutline) {
  // RoundRect 195,295 to 206,306 with corners of 10: the quarter ellipses of
  // a 10 x 10 ellipse cut 3, 2, 1 pixels off the first rows, the same off the
  // last rows and nothing in between.
  QImage image = Canvas(220, 320);
  {
    kv::QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.RoundRect(195, 295, 206, 306, 10, 10);
  }
  const std::vector<std::string> expected = {
      "...#####...", "..#rrrrr#..", ".#rrrrrrr#.", "#rrrrrrrrr#", "#rrrrrrrrr#", "#rrrrrrrrr#",
      "#rrrrrrrrr#", "#rrrrrrrrr#", ".#rrrrrrr#.", "..#rrrrr#..", "...#####...",
  };
  for (int y = 0; y < 11; ++y) EXPECT_EQ(Row(image, 295 + y, 195, 206), expected[y]) << "row " << y;
  EXPECT_EQ(InkBox(image), QRect(195, 295, 11, 11));
}

TEST(RoundShapePixels, AFourPixelBoxWithCornersOfThreeFillsItsFourByFour) {
  QImage image = Canvas(12, 12);
  {
    kv::QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.RoundRect(4, 4, 8, 8, 3, 3);
  }
  EXPECT_EQ(Row(image, 4, 3, 9), "..##..");
  EXPECT_EQ(Row(image, 5, 3, 9), ".#rr#.");
  EXPECT_EQ(Row(image, 6, 3, 9), ".#rr#.");
  EXPECT_EQ(Row(image, 7, 3, 9), "..##..");
  EXPECT_EQ(InkBox(image), QRect(4, 4, 4, 4));
}

TEST(RoundShapePixels, InvertedOnceEveryPixelOfTheShapeTurnsOnceAndTwiceRestoresIt) {
  // Outline and fill share no pixel, so an inverting shape turns each of its
  // pixels exactly once: the same pixels that a copied shape covers.
  for (const int corner : {-1, 12}) {
    QImage copied = Draw(41, 30, corner, kPens[0]);
    QImage inverted = Canvas(41 + 2 * kMargin, 30 + 2 * kMargin);
    auto invert = [&] {
      kv::QPainterDc dc(inverted);
      dc.SetROP2(kv::kRop2Not);
      dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
      if (corner < 0) {
        dc.Ellipse(kMargin, kMargin, kMargin + 41, kMargin + 30);
      } else {
        dc.RoundRect(kMargin, kMargin, kMargin + 41, kMargin + 30, corner, corner);
      }
    };
    invert();
    for (int y = 0; y < copied.height(); ++y) {
      for (int x = 0; x < copied.width(); ++x) {
        ASSERT_EQ(inverted.pixel(x, y) == kBlack, copied.pixel(x, y) != kWhite) << x << "," << y;
      }
    }
    invert();
    EXPECT_TRUE(InkBox(inverted).isNull());
  }
}

TEST(RoundShapePixels, ADashedOutlineRunsItsPatternRoundTheShapeWhereverTheClipCutsIt) {
  const PenCase solid{"solid", kv::kPenSolid, 1, false};
  const PenCase dashed{"dashed", kv::kPenDash, 1, false};
  const QImage whole = Draw(120, 90, -1, solid);
  const QImage dashes = Draw(120, 90, -1, dashed);
  int outline = 0, inked = 0;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      outline += whole.pixel(x, y) != kWhite;
      if (dashes.pixel(x, y) != kWhite) {
        ++inked;
        ASSERT_NE(whole.pixel(x, y), kWhite) << "a dash off the outline at " << x << "," << y;
      }
    }
  }
  EXPECT_NEAR(inked, outline * 18 / 24, 18);  // dashes of 18 pixels, gaps of 6
  // Drawn in two halves through the clip, the dashes fall where they fell.
  QImage halves = Canvas(whole.width(), whole.height());
  for (const int top : {0, 57}) {
    kv::QPainterDc dc(halves);
    dc.IntersectClipRect(0, top, halves.width(), top + 57);
    dc.SelectObject(dc.CreatePen(kv::kPenDash, 0, kv::RgbColor(0, 0, 255)));
    dc.SelectStockObject(kv::kStockNullBrush);
    dc.Ellipse(kMargin, kMargin, kMargin + 120, kMargin + 90);
  }
  EXPECT_EQ(halves, dashes);
}

TEST(RoundShapePixels, ShapesFarLargerThanTheDeviceDrawOnlyWhatCanBeSeen) {
  QImage image = Canvas(100, 100);
  {
    kv::QPainterDc dc(image);
    dc.SelectObject(dc.CreateSolidBrush(kv::RgbColor(255, 0, 0)));
    dc.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);  // the device lies inside it
    dc.SelectStockObject(kv::kStockNullBrush);
    dc.SelectObject(dc.CreatePen(kv::kPenDash, 0, 0));
    dc.Ellipse(-2000000000, 40, 2000000000, 60);  // flat: its top and bottom rows cross the device
    dc.SelectObject(dc.CreatePen(kv::kPenSolid, 21, 0));  // a band from row 70 to row 90 here
    dc.RoundRect(-2000000000, 80, 2000000000, 2000000000, 2000000000, 2000000000);
    dc.SelectObject(dc.CreatePen(kv::kPenSolid, 100000000, 0));
    dc.Ellipse(-2000000000, 1000000000, 2000000000, 2000000000);  // its band starts far below
  }
  EXPECT_EQ(Row(image, 20, 0, 100), std::string(100, 'r'));
  const std::string top = Row(image, 40, 0, 100);
  EXPECT_NE(top.find('#'), std::string::npos) << top;
  EXPECT_NE(top.find('.'), std::string::npos) << top;  // dashes and gaps
  EXPECT_EQ(Row(image, 50, 0, 100), std::string(100, 'r'));
  EXPECT_EQ(Row(image, 69, 0, 100), std::string(100, 'r'));
  EXPECT_EQ(Row(image, 70, 0, 100), std::string(100, '#'));  // inside the wide pen's band
  EXPECT_EQ(Row(image, 90, 0, 100), std::string(100, '#'));
  EXPECT_EQ(Row(image, 91, 0, 100), std::string(100, 'r'));
}

}  // namespace
