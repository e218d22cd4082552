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
#include "platform/qt/image_pixels.h"
#include "platform/gdi/text_placement.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/qpainter_terms.h"
#include "platform/qt/text_measures.h"

namespace kv {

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

void QPainterDc::RestrictOutput(const Rect& rows) {
  output_ = rows;
  appliedClipRevision_ = ~0u;
  outputRectsRevision_ = ~0u;
}

void QPainterDc::ApplyClip() {
  if (appliedClipRevision_ == clipRevision()) return;
  appliedClipRevision_ = clipRevision();
  const std::span<const Rect> rects = clip().rects();
  const Rect device{0, 0, GetDeviceCaps().widthPixels, GetDeviceCaps().heightPixels};
  if (rects.size() == 1 && rects[0] == device && !output_) {
    painter_->setClipping(false);
    return;
  }
  const QRegion region = UnionOf(WritableRects());
  painter_->setClipRegion(region);
  if (region.isEmpty()) painter_->setClipRect(QRect(0, 0, 0, 0));  // nothing may be drawn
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

const QPen& QPainterDc::ShapePen(const DevicePen& pen) {
  if (shapePenMade_ && pen == shapePenFor_) return shapePen_;
  shapePenMade_ = true;
  shapePenFor_ = pen;
  shapePen_ = MakeShapePen(pen);
  return shapePen_;
}

QPen QPainterDc::MakeShapePen(const DevicePen& pen) {
  if (pen.IsNull()) return QPen(Qt::NoPen);
  if (!pen.IsCosmetic()) return QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen cosmetic(ToQColor(pen.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  const std::span<const uint8_t> runs = DashRuns(pen.style);
  if (!runs.empty()) cosmetic.setDashPattern(QList<qreal>(runs.begin(), runs.end()));
  return cosmetic;
}

bool QPainterDc::HasBrush() const { return SelectedBrushDesc().style != kBrushNull; }

const QBrush& QPainterDc::ShapeBrush() {
  const BrushDesc& brush = SelectedBrushDesc();
  if (shapeBrushMade_ && brush.style == shapeBrushFor_.style && brush.hatch == shapeBrushFor_.hatch &&
      brush.color == shapeBrushFor_.color) {
    return shapeBrush_;
  }
  shapeBrushMade_ = true;
  shapeBrushFor_ = brush;
  shapeBrush_ = MakeShapeBrush(brush);
  return shapeBrush_;
}

QBrush QPainterDc::MakeShapeBrush(const BrushDesc& brush) {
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
  // Pens and brushes are made when they change: making one allocates, and
  // a pen or brush of nothing takes a reference on data all threads share.
  if (withPen) {
    ApplyPen(ShapePen(SelectedDevicePen()));
  } else {
    ApplyPen(noPen_);
  }
  if (withBrush) {
    ApplyBrush(ShapeBrush());
  } else {
    ApplyBrush(noBrush_);
  }
  return true;
}

// ---- Lines ----

bool QPainterDc::RasterisesPen(const DevicePen& pen) const {
  return image_ != nullptr && !pen.IsNull() && pen.IsCosmetic();
}

PenPixels QPainterDc::PenPixelsFor(const DevicePen& pen) const {
  return PenPixels({bits_, wordsPerLine_}, clip(), output_, GetROP2(), GetBkMode() == kBkOpaque, ToPixel(pen.color),
                   ToPixel(ColorBits(GetBkColor())));
}

std::span<const Rect> QPainterDc::WritableRects() {
  if (!output_) return clip().rects();
  if (outputRectsRevision_ != clipRevision()) {
    outputRectsRevision_ = clipRevision();
    outputRects_.clear();
    for (const Rect& r : clip().rects()) {
      const Rect part = r.Intersected(*output_);
      if (!part.IsEmpty()) outputRects_.push_back(part);
    }
  }
  return outputRects_;
}

void QPainterDc::RasterPolyline(std::span<const Point> points, bool closed, const DevicePen& pen) {
  if (GetROP2() == kRop2Nop) return;
  TraceImagePolyline(PenPixelsFor(pen), WritableRects(), points, closed, DashRuns(pen.style), clipRuns_);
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

void QPainterDc::RasterRoundShape(const PennedRoundShape& shape, const DevicePen& pen) {
  if (GetROP2() == kRop2Nop || !Active()) return;
  const bool hatched = SelectedBrushDesc().style == kBrushHatched && PrepareShape(false, true);
  WriteImageRoundShape(shape, pen, SelectedBrushDesc(), PenPixelsFor(pen), WritableRects(), GetROP2(),
                       {bits_, wordsPerLine_}, hatched ? painter_ : nullptr);
}

void QPainterDc::DeviceArc(const Rect& box, Point start, Point end) {
  const DevicePen pen = SelectedDevicePen();
  if (pen.IsNull() || !PrepareShape(true, false)) return;
  if (appliedPen_.isCosmetic() && appliedPen_.capStyle() != Qt::SquareCap) {
    if (!arcPenMade_ || !(pen == arcPenFor_)) {
      arcPenMade_ = true;
      arcPenFor_ = pen;
      arcPen_ = appliedPen_;  // a one-pixel arc keeps both of its ends
      arcPen_.setCapStyle(Qt::SquareCap);
    }
    ApplyPen(arcPen_);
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
    if (clip().Contains(p) && (!output_ || output_->Contains(p))) bits_[p.y * wordsPerLine_ + p.x] = ToPixel(color);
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
  ApplyPen(noPen_);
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
  if (currentFont_ && device.escapement == currentEscapement_ &&
      std::memcmp(&device.font, &currentFontKey_, sizeof currentFontKey_) == 0) {
    return *currentFont_;
  }
  const auto same = [&device](const KeptFont& kept) {
    return std::memcmp(&device.font, &kept.key, sizeof kept.key) == 0;
  };
  const auto end = keptFonts_.begin() + static_cast<ptrdiff_t>(keptFontCount_);
  auto found = std::find_if(keptFonts_.begin(), end, same);
  if (found == end) {
    found = keptFonts_.begin() + static_cast<ptrdiff_t>(nextKeptFont_);
    nextKeptFont_ = (nextKeptFont_ + 1) % kKeptFonts;
    keptFontCount_ = std::min(keptFontCount_ + 1, kKeptFonts);
    found->key = device.font;
    found->font = RealizeFont(device.font);
  }
  currentFont_ = &found->font;
  currentFontKey_ = device.font;
  currentEscapement_ = device.escapement;
  appliedFontValid_ = false;
  return *currentFont_;
}

void QPainterDc::DeviceText(Point reference, std::string_view text) {
  if (!Active()) return;
  const RealizedFont& font = CurrentFont();
  const uint32_t align = GetTextAlign();
  const bool opaque = GetBkMode() == kBkOpaque;
  const bool needsWidth = opaque || (align & kTaHorizontalMask) != kTaLeft;
  const int32_t width = needsWidth ? TextWidth(currentFontKey_, font, text) : 0;
  const TextOffset offset = PlaceText(align, width, font.ascent, font.descent);
  const int32_t escapement = currentEscapement_;

  // On an image of device pixels: the kept ink written straight in (an
  // opaque turned text's cell is filled by QPainter below).
  const TextInk* ink = image_ && (escapement == 0 || !opaque) ? TextInkOf(currentFontKey_, escapement, font, text)
                                                             : nullptr;
  if (ink) {
    const Point moved = TurnedOffset(escapement, offset.along, offset.down);
    const Point origin{reference.x + moved.x, reference.y + moved.y};
    if (opaque) {
      ApplyClip();
      ApplyComposition(QPainter::CompositionMode_SourceOver);
      painter_->fillRect(QRect(origin.x, origin.y - font.ascent, width, font.height()), ToQColor(ColorBits(GetBkColor())));
    }
    WriteTextInk(*ink, origin, ToPixel(ColorBits(GetTextColor())), bits_, wordsPerLine_, clip().rects(), output_);
    return;
  }

  ApplyClip();
  ApplyComposition(QPainter::CompositionMode_SourceOver);  // text ignores ROP2
  if (appliedBkMode_ != kBkTransparent) {
    appliedBkMode_ = kBkTransparent;  // the cell is filled below, at the font's own height
    painter_->setBackgroundMode(Qt::TransparentMode);
  }
  ApplyPen(QPen(ToQColor(ColorBits(GetTextColor()))));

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
  // On an image of device pixels, unturned: the kept glyphs, as drawText lays them out.
  const QList<QGlyphRun>* glyphs =
      escapement == 0 && image_ ? TextGlyphs(currentFontKey_, font, text) : nullptr;
  if (glyphs) {
    for (const QGlyphRun& run : *glyphs) painter_->drawGlyphRun(origin, run);
  } else {
    if (!appliedFontValid_) {
      painter_->setFont(font.font);
      appliedFontValid_ = true;
    }
    painter_->drawText(origin, Cp1252ToQString(text));
  }
  if (escapement != 0) painter_->resetTransform();
}

Size QPainterDc::MeasureText(std::string_view text) {
  const RealizedFont& font = CurrentFont();
  const int32_t width = TextWidth(currentFontKey_, font, text);
  return {mapping().WidthToLogical(width), mapping().HeightToLogical(font.height())};
}

TextMetrics QPainterDc::MeasureFont() { return LogicalMetrics(CurrentFont(), SelectedFontDesc(), mapping()); }

}  // namespace kv
