// Dashed and dotted one-pixel outlines of ellipses and rounded rectangles
// drawn through the QPainter device context into a QImage: whatever part of
// the shape a clip lets through shows the pixels the whole outline shows
// there, at every size and however far the shape reaches beyond the image.

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/round_shape.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/image_rows.h"
#include "support/outline_by_angle.h"

namespace {

using kv::Rect;
using kvqt::Canvas;

constexpr QRgb kPenPixel = 0xFF000000;
constexpr QRgb kGapPixel = 0xFF0000FF;  // the opaque background

struct Shape {
  Rect box;
  kv::Size corner;  // 0 x 0: an ellipse
  bool IsEllipse() const { return corner.cx == 0 && corner.cy == 0; }
  std::string Name() const {
    return (IsEllipse() ? "ellipse " : "round rect ") + std::to_string(box.Width()) + " x " +
           std::to_string(box.Height()) + " corner " + std::to_string(corner.cx) + " x " + std::to_string(corner.cy);
  }
};

Shape Moved(const Shape& shape, int32_t dx, int32_t dy) {
  return {{shape.box.left + dx, shape.box.top + dy, shape.box.right + dx, shape.box.bottom + dy}, shape.corner};
}

// Whether the index-th pixel of an outline is in a dash: dashes of 18 with
// gaps of 6, dots of 3 with gaps of 3.
bool InDash(int32_t style, uint64_t index) {
  return style == kv::kPenDash ? index % 24 < 18 : index % 6 < 3;
}

QImage Draw(int width, int height, const Shape& shape, int32_t style, const Rect& clip) {
  QImage image = Canvas(width, height);
  kv::QPainterDc dc(image);
  dc.IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);
  dc.SetBkColor(kv::RgbColor(0, 0, 255));
  dc.SelectObject(dc.CreatePen(style, 0, kv::RgbColor(0, 0, 0)));
  dc.SelectStockObject(kv::kStockNullBrush);
  const Rect& b = shape.box;
  if (shape.IsEllipse()) {
    dc.Ellipse(b.left, b.top, b.right, b.bottom);
  } else {
    dc.RoundRect(b.left, b.top, b.right, b.bottom, shape.corner.cx, shape.corner.cy);
  }
  return image;
}

// What the whole outline, numbered the slow way, shows inside `clip`.
QImage Expected(int width, int height, const std::vector<kvtest::NumberedPixel>& outline, int32_t style,
                const Rect& clip) {
  QImage image = Canvas(width, height);
  for (const kvtest::NumberedPixel& p : kvtest::PixelsInside(outline, clip.Intersected({0, 0, width, height}))) {
    image.setPixel(static_cast<int>(p.x), static_cast<int>(p.y), InDash(style, p.index) ? kPenPixel : kGapPixel);
  }
  return image;
}

QImage Kept(const QImage& image, const Rect& clip) {
  QImage kept = Canvas(image.width(), image.height());
  const Rect area = clip.Intersected({0, 0, image.width(), image.height()});
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) kept.setPixel(x, y, image.pixel(x, y));
  }
  return kept;
}

kv::PennedRoundShape Penned(const Shape& shape) {
  return shape.IsEllipse() ? kv::PennedRoundShape::Ellipse(shape.box, 1)
                           : kv::PennedRoundShape::RoundRect(shape.box, shape.corner, 1);
}

// Clips on a box: each quarter, bands across each axis, each corner, the
// centre, a pixel on each axis.
std::vector<Rect> ClipsOn(const Rect& box) {
  const int32_t l = box.left, t = box.top, r = box.right, b = box.bottom;
  const int32_t mx = (l + r) / 2, my = (t + b) / 2;
  const int32_t qx = std::max(1, (r - l) / 4), qy = std::max(1, (b - t) / 4);
  return {
      {mx, t - 1, r + 1, my},     {l - 1, t - 1, mx, my}, {l - 1, my, mx, b + 1}, {mx, my, r + 1, b + 1},
      {l - 1, my - 1, r + 1, my + 1}, {l - 1, my, r + 1, my + 2}, {mx - 1, t - 1, mx + 1, b + 1},
      {mx, t - 1, mx + 2, b + 1}, {l - 1, t - 1, l + qx, t + qy}, {r - qx, t - 1, r + 1, t + qy},
      {l - 1, b - qy, l + qx, b + 1}, {r - qx, b - qy, r + 1, b + 1}, {mx - 1, my - 1, mx + 2, my + 2},
      {r - 1, my, r, my + 1},     {mx, t, mx + 1, t + 1},
  };
}

TEST(DashedOutlinePixels, SmallShapesShowInEveryClipWhatTheyShowWhole) {
  constexpr int32_t kMargin = 3;
  for (int32_t w = 1; w <= 64; ++w) {
    for (const int32_t h : {w, w / 3 + 1, 2 * w + 1}) {
      const Rect box{kMargin, kMargin, kMargin + w, kMargin + h};
      const int width = w + 2 * kMargin, height = h + 2 * kMargin;
      for (const Shape& shape : {Shape{box, {}}, Shape{box, {w / 2 + 1, h / 3 + 2}}}) {
        const std::vector<kvtest::NumberedPixel> outline = kvtest::OutlineByAngle(Penned(shape), box);
        for (const int32_t style : {kv::kPenDash, kv::kPenDot}) {
          const Rect all{0, 0, width, height};
          const QImage whole = Draw(width, height, shape, style, all);
          ASSERT_EQ(whole, Expected(width, height, outline, style, all)) << shape.Name() << " style " << style;
          for (const Rect& clip : ClipsOn(box)) {
            ASSERT_EQ(Draw(width, height, shape, style, clip), Kept(whole, clip))
                << shape.Name() << " style " << style << " clip " << clip.left << "," << clip.top << " to "
                << clip.right << "," << clip.bottom;
          }
        }
      }
    }
  }
}

TEST(DashedOutlinePixels, HugeShapesShowInEveryClipThePatternOfTheirWholeOutline) {
  constexpr int kWidth = 240, kHeight = 180;
  const Shape shapes[] = {
      {{-39850, -19850, 151, 20151}, {}},          // the box that once showed a seam at 150,151
      {{-100000, -100000, 100001, 100001}, {}},    // a circle of 200,001
      {{-75000, -30000, 75000, 30001}, {}},
      {{-99999, -3, 100001, 4}, {}},               // flat: long runs in few rows
      {{-90000, -60000, 90000, 60001}, {90001, 50000}},
      {{-1000, -70000, 1001, 70000}, {400, 300}},  // long straight sides
  };
  const Rect clips[] = {
      {0, 0, kWidth, kHeight},
      {0, 0, kWidth / 2, kHeight / 2},
      {kWidth / 2, kHeight / 2, kWidth, kHeight},
      {0, kHeight / 2 - 1, kWidth, kHeight / 2 + 2},
      {kWidth / 2 - 3, 0, kWidth / 2 + 4, kHeight},
  };
  for (const Shape& shape : shapes) {
    const std::vector<kvtest::NumberedPixel> outline = kvtest::OutlineByAngle(Penned(shape), shape.box);
    // The image centred on the outline's start at 3 o'clock, at each eighth
    // of the way round from there, and just before the end.
    std::vector<size_t> places;
    for (size_t eighth = 0; eighth < 8; ++eighth) places.push_back(outline.size() * eighth / 8);
    places.push_back(outline.size() - 1);
    for (const size_t place : places) {
      const int32_t dx = kWidth / 2 - static_cast<int32_t>(outline[place].x);
      const int32_t dy = kHeight / 2 - static_cast<int32_t>(outline[place].y);
      std::vector<kvtest::NumberedPixel> moved;  // the pixels that fall in the image
      for (kvtest::NumberedPixel p : outline) {
        p.x += dx;
        p.y += dy;
        if (p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight) moved.push_back(p);
      }
      for (const int32_t style : {kv::kPenDash, kv::kPenDot}) {
        for (const Rect& clip : clips) {
          ASSERT_EQ(Draw(kWidth, kHeight, Moved(shape, dx, dy), style, clip),
                    Expected(kWidth, kHeight, moved, style, clip))
              << shape.Name() << " at pixel " << place << " style " << style << " clip " << clip.left << ","
              << clip.top << " to " << clip.right << "," << clip.bottom;
        }
      }
    }
  }
}

}  // namespace
