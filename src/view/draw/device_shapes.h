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
#include "view/draw/clipped_primitives.h"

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


inline void DeviceShapes::Line(Point a, Point b) {
  if (output_ == ShapeOutput::kClipped) {
    ClipLine(dc_, a.x, a.y, b.x, b.y);
    return;
  }
  dc_.MoveTo(a.x, a.y);
  dc_.LineTo(b.x, b.y);
}

inline void DeviceShapes::Rectangle(Rect box) {
  if (output_ == ShapeOutput::kClipped) {
    ClipRectangle(dc_, box);
    return;
  }
  dc_.Rectangle(box.left, box.top, box.right, box.bottom);
}

inline void DeviceShapes::RoundRect(Rect box, int32_t corner) {
  if (output_ == ShapeOutput::kClipped) {
    ClipRoundRect(dc_, box, corner, corner);
    return;
  }
  dc_.RoundRect(box.left, box.top, box.right, box.bottom, corner, corner);
}

inline void DeviceShapes::Ellipse(Rect box) {
  if (output_ == ShapeOutput::kClipped) {
    ClipEllipse(dc_, box);
    return;
  }
  dc_.Ellipse(box.left, box.top, box.right, box.bottom);
}

inline void DeviceShapes::EllipseAt(Rect corners) {
  if (output_ == ShapeOutput::kClipped) {
    ClipEllipsePts(dc_, corners.left, corners.top, corners.right, corners.bottom);
    return;
  }
  dc_.Ellipse(corners.left, corners.top, corners.right, corners.bottom);
}

inline void DeviceShapes::Arc(Rect box, Point start, Point end) {
  if (output_ == ShapeOutput::kClipped) {
    ClipArc(dc_, box, start.x, start.y, end.x, end.y);
    return;
  }
  dc_.Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

inline void DeviceShapes::TextLine(Point at, std::string_view line) {
  if (output_ == ShapeOutput::kClipped) {
    ClipTextOut(dc_, at.x, at.y, line);
    return;
  }
  dc_.TextOut(at.x, at.y, line);
}

inline void DeviceShapes::Polygon(std::span<Point> points) {
  if (output_ == ShapeOutput::kClipped) {
    ClipPolygon(dc_, points);
    return;
  }
  dc_.Polygon(std::span<const Point>(points.data(), points.size()));
}

}  // namespace kv
