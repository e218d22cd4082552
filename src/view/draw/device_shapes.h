#pragma once
// Where a canvas's shapes go once they are mapped to device points: through
// the clipped primitives on the screen, by plain Dc calls on paper. Each
// canvas keeps one, with the point buffer its outlines are mapped into; the
// mapping, the pens and brushes and which styles draw stay the canvas's.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/limits.h"
#include "platform/gdi/dc.h"

namespace kv {

enum class ShapeOutput : uint8_t { kClipped, kPlain };

class DeviceShapes {
 public:
  DeviceShapes(Dc& dc, ShapeOutput output) : dc_(dc), output_(output) {}

  void Line(Point a, Point b);
  // Clipped, these draw the box as the clipped primitives clamp it.
  void Rectangle(Rect box);
  void RoundRect(Rect box, int32_t corner);
  void Ellipse(Rect box);
  void Arc(Rect box, Point start, Point end);
  // Clipped, the clamped box only decides: the corners given are drawn.
  void EllipseAt(Rect corners);
  void TextLine(Point at, std::string_view line);

  // The first `count` corners (at most the buffer's 256), corner i at
  // cornerAt(i): three or more a polygon, two a line, fewer nothing.
  template <class CornerAt>
  void Outline(size_t count, CornerAt cornerAt) {
    const size_t n = std::min(count, points_.size());
    for (size_t i = 0; i < n; ++i) points_[i] = cornerAt(i);
    if (n > 2) {
      Polygon(std::span<Point>(points_.data(), n));
    } else if (n == 2) {
      Line(points_[0], points_[1]);
    }
  }

 private:
  void Polygon(std::span<Point> points);

  Dc& dc_;
  ShapeOutput output_;
  std::array<Point, kMaxPolygonDevicePoints> points_{};
};

}  // namespace kv
