#include "platform/qt/qpainter_terms.h"

#include "platform/gdi/gdi_constants.h"

namespace kv {

QPainter::CompositionMode CompositionFor(int32_t rop) {
  switch (rop) {
    case kRop2Black: return QPainter::RasterOp_ClearDestination;
    case kRop2NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case kRop2MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case kRop2NotCopyPen: return QPainter::RasterOp_NotSource;
    case kRop2MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case kRop2Not: return QPainter::RasterOp_NotDestination;
    case kRop2XorPen: return QPainter::RasterOp_SourceXorDestination;
    case kRop2NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case kRop2MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case kRop2NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case kRop2MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case kRop2MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case kRop2MergePen: return QPainter::RasterOp_SourceOrDestination;
    case kRop2White: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;  // copy pen
  }
}

Qt::BrushStyle HatchPattern(int32_t hatch) {
  switch (hatch) {
    case kHatchHorizontal: return Qt::HorPattern;
    case kHatchVertical: return Qt::VerPattern;
    case kHatchFDiagonal: return Qt::FDiagPattern;
    case kHatchBDiagonal: return Qt::BDiagPattern;
    case kHatchCross: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
  }
}

QPolygon ToQPolygon(std::span<const Point> points) {
  QPolygon polygon(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  return polygon;
}

QRegion UnionOf(std::span<const Rect> rects) {
  QRegion region;
  for (const Rect& r : rects) {
    if (!r.IsEmpty()) region += ToQRect(r);
  }
  return region;
}

}  // namespace kv
