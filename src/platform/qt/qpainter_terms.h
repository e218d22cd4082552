#pragma once
// The device context's terms in QPainter's, for the QPainter device context
// and for what draws the same pixels beside it (the benchmarks' baseline).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRectF>
#include <QRegion>
#include <cstdint>
#include <span>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi_geometry.h"

namespace kv {

inline QColor ToQColor(ColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// 0x00BBGGRR as a 32-bit image pixel 0xffRRGGBB.
inline uint32_t ToPixel(uint32_t color) {
  return 0xFF000000u | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// The composition of a ROP2 code; copy pen (and anything unknown) draws over.
QPainter::CompositionMode CompositionFor(int32_t rop);

// The pattern of a hatch style (kHatch*).
Qt::BrushStyle HatchPattern(int32_t hatch);

QPolygon ToQPolygon(std::span<const Point> points);

// A box Qt takes in int: one within the device.
inline QRect ToQRect(const Rect& r) {
  return QRect(r.left, r.top, static_cast<int>(r.Width()), static_cast<int>(r.Height()));
}

// The union of a clip's rectangles, which may overlap and come in any
// order (QRegion::setRects takes neither).
QRegion UnionOf(std::span<const Rect> rects);

// The shape's box as Qt draws outlines: x from left to right - 1.
inline QRectF OutlineBox(const Rect& box) {
  return QRectF(box.left, box.top, static_cast<qreal>(box.Width() - 1), static_cast<qreal>(box.Height() - 1));
}

// Images whose pixels the device context writes itself (one-pixel lines, pixels).
inline bool IsDirectFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace kv
