#include "platform/qt/qpainter_dc.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/arc_geometry.h"
#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/round_shape.h"
#include "platform/gdi/text_placement.h"
#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

QColor ToQColor(ColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// 0x00BBGGRR as a 32-bit image pixel 0xffRRGGBB.
uint32_t ToPixel(uint32_t color) {
  return 0xFF000000u | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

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

// A box Qt takes in int: one within the device.
QRect ToQRect(const Rect& r) {
  return QRect(r.left, r.top, static_cast<int>(r.Width()), static_cast<int>(r.Height()));
}

// The shape's box as Qt draws outlines: x from left to right - 1.
QRectF OutlineBox(const Rect& box) {
  return QRectF(box.left, box.top, static_cast<qreal>(box.Width() - 1), static_cast<qreal>(box.Height() - 1));
}

bool IsDirectFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

// One-pixel pens written straight into a 32-bit image: the pen's colour on
// a dash, the background colour in a gap when the background is opaque,
// each combined with the pixel by the ROP2, only inside the clip.
class PenPixels {
 public:
  PenPixels(uint32_t* bits, qsizetype stride, const ClipRegion& clip, int32_t rop, bool opaque, uint32_t penPixel,
            uint32_t gapPixel)
      : bits_(bits), stride_(stride), clip_(clip), rop_(rop), opaque_(opaque), penPixel_(penPixel), gapPixel_(gapPixel) {
    const std::span<const Rect> rects = clip.rects();
    oneRect_ = rects.size() == 1;
    bounds_ = rects.empty() ? Rect{} : oneRect_ ? rects[0] : clip.Bounds();
  }
  bool Empty() const { return bounds_.IsEmpty(); }
  void operator()(int64_t x, int64_t y, bool on) const {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) return;
    const Point p{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (!oneRect_ && !clip_.Contains(p)) return;
    PutInside(p.x, p.y, on);
  }
  // A pixel already known to lie inside the clip.
  void PutInside(int32_t x, int32_t y, bool on) const {
    if (!on && !opaque_) return;
    uint32_t& pixel = bits_[y * stride_ + x];
    const uint32_t source = on ? penPixel_ : gapPixel_;
    pixel = rop_ == kRop2CopyPen ? source : 0xFF000000u | ApplyRop2(rop_, source, pixel);
  }

 private:
  uint32_t* bits_;
  qsizetype stride_;
  const ClipRegion& clip_;
  int32_t rop_;
  bool opaque_;
  uint32_t penPixel_, gapPixel_;
  bool oneRect_ = true;
  Rect bounds_;
};

DeviceCaps QPainterDc::CapsOf(QPaintDevice& device, bool printing) {
  return {device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY(),
          printing || device.devType() == QInternal::Printer};
}

QPainterDc::QPainterDc(QPaintDevice& device, bool printing)
    : Dc(CapsOf(device, printing)), own_(std::in_place), painter_(&*own_) {
  painter_->begin(&device);
  Start(device);
}

QPainterDc::QPainterDc(QPainter& active, bool printing)
    : Dc(CapsOf(*active.device(), printing)), painter_(&active), adopted_(true) {
  painter_->save();
  painter_->resetTransform();
  painter_->setClipping(false);
  painter_->setBackgroundMode(Qt::TransparentMode);
  Start(*active.device());
}

void QPainterDc::Start(QPaintDevice& device) {
  if (!Active()) return;
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  painter_->setPen(appliedPen_);
  painter_->setBrush(appliedBrush_);
  painter_->setCompositionMode(appliedComposition_);
  if (device.devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(&device);
    if (IsDirectFormat(image->format()) && image->devicePixelRatio() == 1.0) {
      image_ = image;
      bits_ = reinterpret_cast<uint32_t*>(image->bits());
      wordsPerLine_ = image->bytesPerLine() / 4;
    }
  }
}

QPainterDc::~QPainterDc() {
  if (adopted_) {
    painter_->restore();
  } else if (Active()) {
    painter_->end();
  }
}

// ---- Painter state ----

void QPainterDc::ApplyClip() {
  if (appliedClipRevision_ == clipRevision()) return;
  appliedClipRevision_ = clipRevision();
  const std::span<const Rect> rects = clip().rects();
  const Rect device{0, 0, GetDeviceCaps().widthPixels, GetDeviceCaps().heightPixels};
  if (rects.size() == 1 && rects[0] == device) {
    painter_->setClipping(false);
    return;
  }
  std::vector<QRect> parts;
  for (const Rect& r : rects) {
    parts.emplace_back(r.left, r.top, static_cast<int>(r.Width()), static_cast<int>(r.Height()));
  }
  QRegion region;
  region.setRects(parts.data(), static_cast<int>(parts.size()));
  painter_->setClipRegion(region);
  if (parts.empty()) painter_->setClipRect(QRect(0, 0, 0, 0));  // nothing may be drawn
}

void QPainterDc::ApplyComposition(QPainter::CompositionMode mode) {
  if (mode != QPainter::CompositionMode_SourceOver &&
      !painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    mode = QPainter::CompositionMode_SourceOver;  // printers draw every operation as a copy
  }
  if (mode == appliedComposition_) return;
  appliedComposition_ = mode;
  painter_->setCompositionMode(mode);
}

void QPainterDc::ApplyPen(const QPen& pen) {
  if (pen == appliedPen_) return;
  appliedPen_ = pen;
  painter_->setPen(pen);
}

void QPainterDc::ApplyBrush(const QBrush& brush) {
  if (brush == appliedBrush_) return;
  appliedBrush_ = brush;
  painter_->setBrush(brush);
}

void QPainterDc::ApplyBackground() {
  const int32_t mode = GetBkMode();
  if (mode != appliedBkMode_) {
    appliedBkMode_ = mode;
    painter_->setBackgroundMode(mode == kBkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
  }
  const ColorRef color = ColorBits(GetBkColor());
  if (color != appliedBkColor_) {
    appliedBkColor_ = color;
    painter_->setBackground(ToQColor(color));
  }
}

QPen QPainterDc::ShapePen(const DevicePen& pen) const {
  if (pen.IsNull()) return QPen(Qt::NoPen);
  if (!pen.IsCosmetic()) return QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen cosmetic(ToQColor(pen.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  const std::span<const uint8_t> runs = DashRuns(pen.style);
  if (!runs.empty()) cosmetic.setDashPattern(QList<qreal>(runs.begin(), runs.end()));
  return cosmetic;
}

bool QPainterDc::HasBrush() const { return SelectedBrushDesc().style != kBrushNull; }

QBrush QPainterDc::ShapeBrush() const {
  const BrushDesc& brush = SelectedBrushDesc();
  if (brush.style == kBrushNull) return QBrush(Qt::NoBrush);
  const QColor color = ToQColor(brush.color);
  return brush.style == kBrushHatched ? QBrush(color, HatchPattern(brush.hatch)) : QBrush(color);
}

bool QPainterDc::PrepareShape(bool withPen, bool withBrush) {
  const int32_t rop = GetROP2();
  if (rop == kRop2Nop || !Active()) return false;
  ApplyClip();
  ApplyComposition(CompositionFor(rop));
  ApplyBackground();
  ApplyPen(withPen ? ShapePen(SelectedDevicePen()) : QPen(Qt::NoPen));
  ApplyBrush(withBrush ? ShapeBrush() : QBrush(Qt::NoBrush));
  return true;
}

// ---- Lines ----

bool QPainterDc::RasterisesPen(const DevicePen& pen) const {
  return image_ != nullptr && !pen.IsNull() && pen.IsCosmetic();
}

PenPixels QPainterDc::PenPixelsFor(const DevicePen& pen) const {
  return PenPixels(bits_, wordsPerLine_, clip(), GetROP2(), GetBkMode() == kBkOpaque, ToPixel(pen.color),
                   ToPixel(ColorBits(GetBkColor())));
}

void QPainterDc::RasterPolyline(std::span<const Point> points, bool closed, const DevicePen& pen) {
  if (GetROP2() == kRop2Nop || points.size() < 2) return;
  const PenPixels pixels = PenPixelsFor(pen);
  if (pixels.Empty()) return;
  const std::span<const Rect> rects = clip().rects();
  const Rect& bounds = clip().Bounds();
  auto plot = [&pixels](int32_t x, int32_t y, bool on) { pixels.PutInside(x, y, on); };
  // Only the steps inside the clip are traced, however far the line runs
  // beyond it; the dash pattern still runs over all of it.
  DashCursor dash(DashRuns(pen.style));
  auto trace = [&](Point from, Point to) {
    const CosmeticLine line(from, to);
    const LineSteps inBounds = line.StepsInside(bounds);
    if (rects.size() == 1 || inBounds.IsEmpty()) {
      line.Trace(inBounds, dash, plot);
      return;
    }
    line.StepsInside(rects, clipRuns_);
    line.Trace(clipRuns_, dash, plot);
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) trace(points[i], points[i + 1]);
  if (closed) trace(points.back(), points.front());
}

void QPainterDc::StrokeOutline(std::span<const Point> points, bool closed) {
  const DevicePen pen = SelectedDevicePen();
  if (pen.IsNull() || points.size() < 2) return;
  if (RasterisesPen(pen)) {
    RasterPolyline(points, closed, pen);
    return;
  }
  if (!PrepareShape(true, false)) return;
  if (points.size() == 2 && !closed) {
    painter_->drawLine(points[0].x, points[0].y, points[1].x, points[1].y);
  } else if (closed) {
    painter_->drawPolygon(ToQPolygon(points));
  } else {
    painter_->drawPolyline(ToQPolygon(points));
  }
}

void QPainterDc::DevicePolyline(std::span<const Point> points, bool closed) { StrokeOutline(points, closed); }

// ---- Filled shapes ----

void QPainterDc::DevicePolygon(std::span<const Point> points) {
  if (HasBrush() && PrepareShape(false, true)) {
    painter_->drawPolygon(ToQPolygon(points), GetPolyFillMode() == kFillWinding ? Qt::WindingFill : Qt::OddEvenFill);
  }
  StrokeOutline(points, true);
}

void QPainterDc::DevicePolyPolygon(std::span<const Point> points, std::span<const int32_t> counts) {
  if (HasBrush() && PrepareShape(false, true)) {
    QPainterPath area;
    area.setFillRule(GetPolyFillMode() == kFillWinding ? Qt::WindingFill : Qt::OddEvenFill);
    size_t first = 0;
    for (const int32_t count : counts) {
      QPolygonF ring(ToQPolygon(points.subspan(first, static_cast<size_t>(count))));
      ring << ring.first();
      area.addPolygon(ring);
      first += static_cast<size_t>(count);
    }
    painter_->drawPath(area);
  }
  size_t first = 0;
  for (const int32_t count : counts) {
    StrokeOutline(points.subspan(first, static_cast<size_t>(count)), true);
    first += static_cast<size_t>(count);
  }
}

void QPainterDc::DeviceRectangle(const Rect& box) {
  const DevicePen pen = SelectedDevicePen();
  if (HasBrush()) {
    // Under a one-pixel frame only the inside is filled, so that ROP2 modes
    // touch each pixel once; without a pen the fill leaves out the last
    // column and row.
    Rect fill = box;
    if (pen.IsNull()) {
      fill = {box.left, box.top, box.right - 1, box.bottom - 1};
    } else if (pen.IsCosmetic()) {
      fill = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    }
    // Only what the clip lets through, so that a box reaching the ends of
    // the int32 range is not too wide for Qt.
    fill = fill.Intersected(clip().Bounds());
    if (!fill.IsEmpty() && PrepareShape(false, true)) painter_->drawRect(ToQRect(fill));
  }
  if (pen.IsNull()) return;
  const int32_t right = box.right - 1, bottom = box.bottom - 1;
  if (box.Width() == 1 || box.Height() == 1) {
    // A one-pixel-wide frame is a single line over the whole box.
    const Point line[2] = {{box.left, box.top}, box.Width() == 1 ? Point{box.left, box.bottom} : Point{box.right, box.top}};
    StrokeOutline(line, false);
    return;
  }
  const Point corners[4] = {{box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
  StrokeOutline(corners, true);
}

void QPainterDc::DeviceRoundRect(const Rect& box, Size corner) {
  const DevicePen pen = SelectedDevicePen();
  if (image_) {
    RasterRoundShape(PennedRoundShape::RoundRect(box, corner, pen.IsNull() ? 0 : pen.width), pen);
    return;
  }
  if (!PrepareShape(!pen.IsNull(), HasBrush())) return;
  const QRectF outline = OutlineBox(box);
  const qreal rx = std::min<qreal>(corner.cx, outline.width()) / 2;
  const qreal ry = std::min<qreal>(corner.cy, outline.height()) / 2;
  painter_->drawRoundedRect(outline, rx, ry, Qt::AbsoluteSize);
}

void QPainterDc::DeviceEllipse(const Rect& box) {
  const DevicePen pen = SelectedDevicePen();
  if (image_) {
    RasterRoundShape(PennedRoundShape::Ellipse(box, pen.IsNull() ? 0 : pen.width), pen);
    return;
  }
  if (!PrepareShape(!pen.IsNull(), HasBrush())) return;
  painter_->drawEllipse(OutlineBox(box));
}

void QPainterDc::FillRunsWithBrush(const PennedRoundShape& shape, int64_t firstRow, int64_t endRow) {
  const Rect bounds = clip().Bounds();
  // Rows with the same run go as one rectangle.
  int64_t runTop = firstRow;
  PixelRun pending;
  auto flush = [&](int64_t y) {
    if (pending.IsEmpty() || y <= runTop) return;
    painter_->drawRect(QRect(static_cast<int>(pending.left), static_cast<int>(runTop),
                             static_cast<int>(pending.right - pending.left), static_cast<int>(y - runTop)));
  };
  for (int64_t y = firstRow; y < endRow; ++y) {
    const PixelRun fill = shape.Row(y).fill;
    const PixelRun run{std::max<int64_t>(fill.left, bounds.left), std::min<int64_t>(fill.right, bounds.right)};
    if (run.left != pending.left || run.right != pending.right) {
      flush(y);
      runTop = y;
      pending = run;
    }
  }
  flush(endRow);
}

void QPainterDc::RasterRoundShape(const PennedRoundShape& shape, const DevicePen& pen) {
  const int32_t rop = GetROP2();
  const Rect bounds = clip().Bounds();
  if (rop == kRop2Nop || !Active() || bounds.IsEmpty()) return;
  const BrushDesc& brush = SelectedBrushDesc();
  const bool solidFill = brush.style == kBrushSolid;
  const bool dashed = shape.HasOutline() && pen.IsCosmetic() && !DashRuns(pen.style).empty();
  const bool solidOutline = shape.HasOutline() && !dashed;
  const int64_t firstRow = std::max<int64_t>(shape.top(), bounds.top);
  const int64_t endRow = std::min<int64_t>(shape.bottom(), bounds.bottom);
  // Hatches come from the painter, aligned to the device as every hatch is.
  if (brush.style == kBrushHatched && PrepareShape(false, true)) FillRunsWithBrush(shape, firstRow, endRow);

  if (solidFill || solidOutline) {
    const uint32_t fillPixel = ToPixel(ColorBits(brush.color));
    const uint32_t penPixel = ToPixel(pen.color);
    auto write = [&](int64_t y, PixelRun run, const Rect& part, uint32_t source) {
      const int64_t from = std::max<int64_t>(run.left, part.left), to = std::min<int64_t>(run.right, part.right);
      uint32_t* row = bits_ + y * wordsPerLine_;
      if (rop == kRop2CopyPen) {
        std::fill(row + from, row + std::max(from, to), source);
        return;
      }
      for (int64_t x = from; x < to; ++x) row[x] = 0xFF000000u | ApplyRop2(rop, source, row[x]);
    };
    for (const Rect& part : clip().rects()) {
      for (int64_t y = std::max<int64_t>(firstRow, part.top); y < std::min<int64_t>(endRow, part.bottom); ++y) {
        const PennedRoundShape::RowParts parts = shape.Row(y);
        if (solidFill) write(y, parts.fill, part, fillPixel);
        if (solidOutline) {
          for (const PixelRun& run : parts.outline) write(y, run, part, penPixel);
        }
      }
    }
  }
  if (dashed) {
    // The pattern runs round the whole outline, wherever the clip cuts it.
    const PenPixels plot = PenPixelsFor(pen);
    DashCursor dash(DashRuns(pen.style));
    uint64_t at = 0;
    for (const OutlineRun& run : shape.OutlineRunsInOrder(bounds)) {
      dash.Skip(run.index - at);
      for (int64_t i = 0, x = run.x; i < run.count; ++i, x += run.step) plot(x, run.y, dash.Step());
      at = run.index + static_cast<uint64_t>(run.count);
    }
  }
}

void QPainterDc::DeviceArc(const Rect& box, Point start, Point end) {
  if (SelectedDevicePen().IsNull() || !PrepareShape(true, false)) return;
  if (appliedPen_.isCosmetic() && appliedPen_.capStyle() != Qt::SquareCap) {
    QPen bothEnds = appliedPen_;  // a one-pixel arc keeps both of its ends
    bothEnds.setCapStyle(Qt::SquareCap);
    ApplyPen(bothEnds);
  }
  const ArcSweep sweep = ArcSweepFor(box, start, end);
  const QRectF outline = OutlineBox(box);
  QPainterPath path;
  path.arcMoveTo(outline, sweep.startDegrees);
  path.arcTo(outline, sweep.startDegrees, sweep.spanDegrees);
  painter_->drawPath(path);
}

// ---- Pixels and blocks ----

void QPainterDc::DeviceSetPixel(Point p, uint32_t color) {
  if (image_) {
    if (clip().Contains(p)) bits_[p.y * wordsPerLine_ + p.x] = ToPixel(color);
    return;
  }
  if (!Active()) return;
  ApplyClip();
  ApplyComposition(QPainter::CompositionMode_SourceOver);
  ApplyPen(QPen(ToQColor(color), 0));
  painter_->drawPoint(p.x, p.y);
}

void QPainterDc::DevicePatBlt(const Rect& box, uint32_t rop) {
  QBrush brush;
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  switch (rop) {
    case kPatCopy: brush = ShapeBrush(); break;
    case kPatInvert:
      brush = ShapeBrush();
      mode = QPainter::RasterOp_SourceXorDestination;
      break;
    case kDstInvert:
      brush = QBrush(Qt::white);
      mode = QPainter::RasterOp_NotDestination;
      break;
    case kBlackness: brush = QBrush(Qt::black); break;
    default: brush = QBrush(Qt::white); break;  // whiteness
  }
  if (brush.style() == Qt::NoBrush || !Active()) return;
  ApplyClip();
  ApplyComposition(mode);
  ApplyBackground();
  ApplyPen(QPen(Qt::NoPen));
  ApplyBrush(brush);
  const Rect shown = box.Intersected(clip().Bounds());
  if (!shown.IsEmpty()) painter_->drawRect(ToQRect(shown));
}

void QPainterDc::DeviceStretchDib(const Rect& box, const DibPixels& bitmap, bool mirrorX, bool mirrorY,
                                  uint32_t rop) {
  if (!Active()) return;
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    const uint32_t* source = bitmap.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap.width);
    for (int32_t x = 0; x < bitmap.width; ++x) row[x] = 0xFF000000u | source[x];
  }
  if (mirrorX || mirrorY) image = image.mirrored(mirrorX, mirrorY);
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (rop == kSrcPaint) mode = QPainter::RasterOp_SourceOrDestination;
  if (rop == kSrcAnd) mode = QPainter::RasterOp_SourceAndDestination;
  if (rop == kSrcInvert) mode = QPainter::RasterOp_SourceXorDestination;
  ApplyClip();
  ApplyComposition(mode);
  painter_->drawImage(QRectF(box.left, box.top, static_cast<qreal>(box.Width()), static_cast<qreal>(box.Height())), image);
}

// ---- Text ----

const RealizedFont& QPainterDc::CurrentFont() {
  const DeviceFont device = SelectedDeviceFont();
  if (!currentFontValid_ || device.escapement != currentEscapement_ ||
      std::memcmp(&device.font, &currentFontKey_, sizeof currentFontKey_) != 0) {
    currentFont_ = RealizeFont(device.font);
    currentFontKey_ = device.font;
    currentEscapement_ = device.escapement;
    currentFontValid_ = true;
    appliedFontValid_ = false;
  }
  return currentFont_;
}

void QPainterDc::DeviceText(Point reference, std::string_view text) {
  if (!Active()) return;
  const RealizedFont& font = CurrentFont();
  const QString chars = Cp1252ToQString(text);
  const uint32_t align = GetTextAlign();
  const bool opaque = GetBkMode() == kBkOpaque;
  const bool needsWidth = opaque || (align & kTaHorizontalMask) != kTaLeft;
  const int32_t width = needsWidth ? font.metrics.horizontalAdvance(chars) : 0;
  const TextOffset offset = PlaceText(align, width, font.ascent, font.descent);

  ApplyClip();
  ApplyComposition(QPainter::CompositionMode_SourceOver);  // text ignores ROP2
  if (appliedBkMode_ != kBkTransparent) {
    appliedBkMode_ = kBkTransparent;  // the cell is filled below, at the font's own height
    painter_->setBackgroundMode(Qt::TransparentMode);
  }
  if (!appliedFontValid_) {
    painter_->setFont(font.font);
    appliedFontValid_ = true;
  }
  ApplyPen(QPen(ToQColor(ColorBits(GetTextColor()))));

  const int32_t escapement = currentEscapement_;
  QPoint origin(offset.along, offset.down);
  if (escapement == 0) {
    origin += QPoint(reference.x, reference.y);
  } else {
    QTransform turn;
    turn.translate(reference.x, reference.y);
    turn.rotate(-escapement / 10.0);  // Qt turns clockwise on the device
    painter_->setWorldTransform(turn);
  }
  if (opaque) {
    painter_->fillRect(QRect(origin.x(), origin.y() - font.ascent, width, font.height()),
                      ToQColor(ColorBits(GetBkColor())));
  }
  painter_->drawText(origin, chars);
  if (escapement != 0) painter_->resetTransform();
}

Size QPainterDc::MeasureText(std::string_view text) {
  const RealizedFont& font = CurrentFont();
  const int32_t width = font.metrics.horizontalAdvance(Cp1252ToQString(text));
  return {mapping().WidthToLogical(width), mapping().HeightToLogical(font.height())};
}

TextMetrics QPainterDc::MeasureFont() {
  const RealizedFont& font = CurrentFont();
  const LogFont& logical = SelectedFontDesc();
  const Mapping& m = mapping();
  TextMetrics tm;
  tm.tmHeight = m.HeightToLogical(font.height());
  tm.tmAscent = m.HeightToLogical(font.ascent);
  tm.tmDescent = m.HeightToLogical(font.descent);
  tm.tmInternalLeading = m.HeightToLogical(font.height() - font.em);
  tm.tmExternalLeading = m.HeightToLogical(font.externalLeading);
  tm.tmAveCharWidth = m.WidthToLogical(font.aveCharWidth);
  tm.tmMaxCharWidth = m.WidthToLogical(font.maxCharWidth);
  tm.tmWeight = logical.lfWeight <= 0 ? 400 : logical.lfWeight;
  tm.tmItalic = logical.lfItalic;
  tm.tmUnderlined = logical.lfUnderline;
  tm.tmStruckOut = logical.lfStrikeOut;
  return tm;
}

}  // namespace kv
