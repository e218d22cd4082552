#include "view/draw/device_shapes.h"

#include "view/draw/clipped_primitives.h"

namespace kv {

void DeviceShapes::Line(Point a, Point b) {
  if (output_ == ShapeOutput::kClipped) {
    ClipLine(dc_, a.x, a.y, b.x, b.y);
    return;
  }
  dc_.MoveTo(a.x, a.y);
  dc_.LineTo(b.x, b.y);
}

void DeviceShapes::Rectangle(Rect box) {
  if (output_ == ShapeOutput::kClipped) {
    ClipRectangle(dc_, box);
    return;
  }
  dc_.Rectangle(box.left, box.top, box.right, box.bottom);
}

void DeviceShapes::RoundRect(Rect box, int32_t corner) {
  if (output_ == ShapeOutput::kClipped) {
    ClipRoundRect(dc_, box, corner, corner);
    return;
  }
  dc_.RoundRect(box.left, box.top, box.right, box.bottom, corner, corner);
}

void DeviceShapes::Ellipse(Rect box) {
  if (output_ == ShapeOutput::kClipped) {
    ClipEllipse(dc_, box);
    return;
  }
  dc_.Ellipse(box.left, box.top, box.right, box.bottom);
}

void DeviceShapes::EllipseAt(Rect corners) {
  if (output_ == ShapeOutput::kClipped) {
    ClipEllipsePts(dc_, corners.left, corners.top, corners.right, corners.bottom);
    return;
  }
  dc_.Ellipse(corners.left, corners.top, corners.right, corners.bottom);
}

void DeviceShapes::Arc(Rect box, Point start, Point end) {
  if (output_ == ShapeOutput::kClipped) {
    ClipArc(dc_, box, start.x, start.y, end.x, end.y);
    return;
  }
  dc_.Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

void DeviceShapes::TextLine(Point at, std::string_view line) {
  if (output_ == ShapeOutput::kClipped) {
    ClipTextOut(dc_, at.x, at.y, line);
    return;
  }
  dc_.TextOut(at.x, at.y, line);
}

void DeviceShapes::Polygon(std::span<Point> points) {
  if (output_ == ShapeOutput::kClipped) {
    ClipPolygon(dc_, points);
    return;
  }
  dc_.Polygon(std::span<const Point>(points.data(), points.size()));
}

}  // namespace kv
