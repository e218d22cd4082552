/*
 * Records the primitives that reach a device context and draws them again with as little work as
 * possible. Each Device call goes through Add, which stores the drawing state beside the shape,
 * with clips held apart and referred to by index; texts are also realised, measured and laid out
 * at that point. RawDraw hands the finished list to a Replay, which sets the painter's clip when
 * the index changes and picks a drawing routine by kind. On a suitable 32-bit image many shapes
 * are written straight into the pixels, and elsewhere they go through QPainter. The ops and the
 * clips of one recording belong together, since an index means nothing in another clip list.
 */
#include "device_recording.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <algorithm>

#include "platform/gdi/arc_geometry.h"
#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/text_placement.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/font_realizer.h"
#include "platform/qt/image_pixels.h"
#include "platform/qt/qpainter_terms.h"
#include "platform/qt/text_measures.h"

namespace kvbench {

using kv::ClipRegion;
using kv::DevicePen;
using kv::Point;
using kv::Rect;

// ---- Recording ----

DeviceOp& DeviceRecordingDc::Add(DeviceOpKind kind) {
  // A clip is stored when an op arrives after the revision has changed, so ops in between share
  // one entry: three ops, a clip change and a fourth op give the indexes 0, 0, 0, 1. Several
  // changes without an op between them store just the last.
  if (clipRevisionSeen_ != clipRevision()) {
    clipRevisionSeen_ = clipRevision();
    clips_.push_back(clip());
  }
  // The reference holds until the next Add, which may move the vector's storage, so callers fill
  // in the op before recording another.
  DeviceOp& op = ops_.emplace_back();
  op.kind = kind;
  op.pen = SelectedDevicePen();
  op.brush = SelectedBrushDesc();
  op.fillMode = GetPolyFillMode();
  op.rop = GetROP2();
  op.bkMode = GetBkMode();
  op.bkColor = kv::ColorBits(GetBkColor());
  op.clip = clips_.size() - 1;
  return op;
}

void DeviceRecordingDc::DevicePolyline(std::span<const Point> points, bool closed) {
  DeviceOp& op = Add(DeviceOpKind::kPolyline);
  op.points.assign(points.begin(), points.end());
  op.closed = closed;
}

void DeviceRecordingDc::DevicePolygon(std::span<const Point> points) {
  Add(DeviceOpKind::kPolygon).points.assign(points.begin(), points.end());
}

void DeviceRecordingDc::DevicePolyPolygon(std::span<const Point> points, std::span<const int32_t> counts) {
  // Each polygon becomes an op of its own. Counts of 4 and 3 over seven points take points 0 to 3,
  // then 4 to 6.
  size_t first = 0;
  for (const int32_t count : counts) {
    DevicePolygon(points.subspan(first, static_cast<size_t>(count)));
    first += static_cast<size_t>(count);
  }
}

void DeviceRecordingDc::DeviceRectangle(const Rect& box) { Add(DeviceOpKind::kRectangle).box = box; }

void DeviceRecordingDc::DeviceRoundRect(const Rect& box, kv::Size corner) {
  DeviceOp& op = Add(DeviceOpKind::kRoundRect);
  op.box = box;
  op.corner = corner;
}

void DeviceRecordingDc::DeviceEllipse(const Rect& box) { Add(DeviceOpKind::kEllipse).box = box; }

void DeviceRecordingDc::DeviceArc(const Rect& box, Point start, Point end) {
  DeviceOp& op = Add(DeviceOpKind::kArc);
  op.box = box;
  op.start = start;
  op.end = end;
}

// Does the costly part of a text once, at recording: realising the font, converting, measuring and
// finding glyphs and ink. Replay::Text then has only to place the results.
void DeviceRecordingDc::DeviceText(Point reference, std::string_view text) {
  DeviceOp& op = Add(DeviceOpKind::kText);
  auto part = std::make_shared<TextPart>();
  const kv::DeviceFont device = SelectedDeviceFont();
  const kv::RealizedFont font = kv::RealizeFont(device.font);
  part->font = font.font;
  part->text = kv::Cp1252ToQString(text);
  const uint32_t align = GetTextAlign();
  const bool opaque = GetBkMode() == kv::kBkOpaque;
  // The width matters for the opaque background box and for centred or right-aligned text;
  // left-aligned transparent text skips the measuring and keeps 0.
  const bool needsWidth = opaque || (align & kv::kTaHorizontalMask) != kv::kTaLeft;
  part->textWidth = needsWidth ? font.metrics.horizontalAdvance(part->text) : 0;
  const kv::TextOffset offset = kv::PlaceText(align, part->textWidth, font.ascent, font.descent);
  part->escapement = device.escapement;
  part->reference = reference;
  // Unturned text gets an absolute origin, turned text one relative to the reference, since the
  // replay moves the painter there before it rotates. Reference (100, 50) with offset (-20, 9)
  // gives (80, 59) unturned and (-20, 9) turned.
  part->origin = device.escapement == 0 ? Point{reference.x + offset.along, reference.y + offset.down}
                                        : Point{offset.along, offset.down};
  part->textColor = kv::ColorBits(GetTextColor());
  // Without glyph runs hasGlyphs stays false and the replay falls back to drawText.
  if (device.escapement == 0) {
    if (const QList<QGlyphRun>* glyphs = kv::TextGlyphs(device.font, font, text)) {
      part->glyphs = *glyphs;
      part->hasGlyphs = true;
    }
  }
  // Turned opaque text gets no ink: its background box has to turn with it, and the replay's ink
  // branch fills an upright one.
  if (device.escapement == 0 || !opaque) {
    if (const kv::TextInk* ink = kv::TextInkOf(device.font, device.escapement, font, text)) {
      part->ink = *ink;
      part->hasInk = true;
      // Ink is placed in device pixels without a painter transform, so the alignment offset is
      // itself turned before it is added to the reference.
      const Point moved = kv::TurnedOffset(device.escapement, offset.along, offset.down);
      part->inkOrigin = {reference.x + moved.x, reference.y + moved.y};
    }
  }
  part->ascent = font.ascent;
  part->cellHeight = font.height();
  op.text = std::move(part);
}

void DeviceRecordingDc::DeviceSetPixel(Point p, uint32_t color) {
  DeviceOp& op = Add(DeviceOpKind::kPixel);
  op.start = p;
  op.color = color;
}

void DeviceRecordingDc::DevicePatBlt(const Rect& box, uint32_t rop) {
  DeviceOp& op = Add(DeviceOpKind::kPatBlt);
  op.box = box;
  op.patBltRop = rop;
}

void DeviceRecordingDc::DeviceStretchDib(const Rect& box, const kv::DibPixels& bitmap, bool mirrorX, bool mirrorY,
                                         uint32_t rop) {
  DeviceOp& op = Add(DeviceOpKind::kImage);
  op.box = box;
  // The pixels are copied, so the op does not depend on the caller's bitmap after this call.
  op.image = QImage(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(op.image.scanLine(y));
    for (int32_t x = 0; x < bitmap.width; ++x) {
      // Format_RGB32 expects the top byte to be 0xFF, so 0x00102030 is stored as 0xFF102030.
      // Widening before the multiplication keeps large bitmaps from overflowing 32 bits.
      row[x] = 0xFF000000u | bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)];
    }
  }
  op.mirrorX = mirrorX;
  op.mirrorY = mirrorY;
  op.patBltRop = rop;
}

// Measures in device pixels, then converts through the current mapping, because the caller works
// in logical units.
kv::Size DeviceRecordingDc::MeasureText(std::string_view text) {
  const kv::LogFont device = SelectedDeviceFont().font;
  const kv::RealizedFont font = kv::RealizeFont(device);
  const int32_t width = kv::TextWidth(device, font, text);
  return {mapping().WidthToLogical(width), mapping().HeightToLogical(font.height())};
}

kv::TextMetrics DeviceRecordingDc::MeasureFont() {
  return kv::LogicalMetrics(kv::RealizeFont(SelectedDeviceFont().font), SelectedFontDesc(), mapping());
}

// ---- Drawing again ----

namespace {

// Draws ops one by one and carries clip, pen and brush over from one to the next. It holds
// references to the painter and the clips, so both must outlive it, and the painter must already
// be active on a device.
class Replay {
 public:
  Replay(QPainter& painter, const std::vector<ClipRegion>& clips) : painter_(painter), clips_(clips) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    QPaintDevice& device = *painter.device();
    if (device.devType() == QInternal::Image) {
      auto& image = static_cast<QImage&>(device);
      // Direct writing uses op coordinates as pixel indexes, which holds only at a pixel ratio of
      // 1.
      if (kv::IsDirectFormat(image.format()) && image.devicePixelRatio() == 1.0) {
        bits_ = reinterpret_cast<uint32_t*>(image.bits());
        // The stride counts pixels, not bytes: 6400 bytes per line make 1600.
        stride_ = image.bytesPerLine() / 4;
      }
    }
  }

  void Draw(const DeviceOp& op) {
    // Setting a clip is skipped while the index stays the same; clip_ starts at SIZE_MAX, which is
    // no index, so the first op sets one.
    if (op.clip != clip_) SetClip(op.clip);
    switch (op.kind) {
      case DeviceOpKind::kPolyline: Stroke(op, op.points, op.closed); break;
      case DeviceOpKind::kPolygon: Polygon(op); break;
      case DeviceOpKind::kRectangle: Rectangle(op); break;
      case DeviceOpKind::kRoundRect:
      case DeviceOpKind::kEllipse: RoundShape(op); break;
      case DeviceOpKind::kArc: Arc(op); break;
      case DeviceOpKind::kText: Text(op); break;
      case DeviceOpKind::kPixel: Pixel(op); break;
      case DeviceOpKind::kPatBlt: PatBlt(op); break;
      case DeviceOpKind::kImage: Image(op); break;
    }
  }

 private:
  void SetClip(size_t index) {
    clip_ = index;
    const ClipRegion& clip = clips_[index];
    bounds_ = clip.Bounds();
    painter_.setClipRegion(kv::UnionOf(clip.rects()));
    // An empty clip is also given as an empty rectangle, so that it is a clip that lets nothing
    // through and not the lack of one.
    if (clip.IsEmpty()) painter_.setClipRect(QRect(0, 0, 0, 0));
  }

  void Set(QPainter::CompositionMode mode, const QPen& pen, const QBrush& brush) {
    painter_.setCompositionMode(mode);
    painter_.setPen(pen);
    painter_.setBrush(brush);
  }

  // Pens and brushes made when they change, as the device context makes them.
  const QPen& ShapePen(const DevicePen& pen) {
    // Keeps the last pen made. The returned reference is to that one slot, so a call with a
    // different pen changes what it refers to.
    if (penMade_ && pen == penFor_) return pen_;
    penMade_ = true;
    penFor_ = pen;
    if (pen.IsNull()) {
      pen_ = QPen(Qt::NoPen);
    } else if (!pen.IsCosmetic()) {
      pen_ = QPen(kv::ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    } else {
      pen_ = QPen(kv::ToQColor(pen.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
      const std::span<const uint8_t> runs = kv::DashRuns(pen.style);
      // Qt counts dash lengths in pen widths, and a cosmetic pen counts as one pixel. No runs
      // leaves the line solid.
      if (!runs.empty()) pen_.setDashPattern(QList<qreal>(runs.begin(), runs.end()));
    }
    return pen_;
  }

  const QBrush& ShapeBrush(const kv::BrushDesc& brush) {
    // Compares the three fields the QBrush is built from, so a match can reuse it unchanged.
    if (brushMade_ && brush.style == brushFor_.style && brush.hatch == brushFor_.hatch &&
        brush.color == brushFor_.color) {
      return brush_;
    }
    brushMade_ = true;
    brushFor_ = brush;
    const QColor color = kv::ToQColor(brush.color);
    brush_ = brush.style == kv::kBrushNull      ? QBrush(Qt::NoBrush)
             : brush.style == kv::kBrushHatched ? QBrush(color, kv::HatchPattern(brush.hatch))
                                                : QBrush(color);
    return brush_;
  }

  void Background(const DeviceOp& op) {
    // In opaque mode QPainter fills the gaps of dashes and hatches with the background colour; in
    // transparent mode it leaves them.
    painter_.setBackgroundMode(op.bkMode == kv::kBkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(kv::ToQColor(op.bkColor));
  }

  void Stroke(const DeviceOp& op, std::span<const Point> points, bool closed) {
    // Nothing is drawn without a pen, with fewer than two points, or with the raster operation
    // that leaves the destination as it is. Callers such as Polygon rely on the pen test here.
    if (op.pen.IsNull() || points.size() < 2 || op.rop == kv::kRop2Nop) return;
    if (bits_ && op.pen.IsCosmetic()) {
      Rasterise(op, points, closed);
      return;
    }
    Set(kv::CompositionFor(op.rop), ShapePen(op.pen), noBrush_);
    Background(op);
    if (points.size() == 2 && !closed) {
      painter_.drawLine(points[0].x, points[0].y, points[1].x, points[1].y);
    } else if (closed) {
      // Without a brush drawPolygon gives just the outline, including the side from the last point
      // back to the first.
      painter_.drawPolygon(kv::ToQPolygon(points));
    } else {
      painter_.drawPolyline(kv::ToQPolygon(points));
    }
  }

  kv::PenPixels PenPixelsFor(const DeviceOp& op) const {
    return kv::PenPixels({bits_, stride_}, clips_[clip_], std::nullopt, op.rop, op.bkMode == kv::kBkOpaque,
                         kv::ToPixel(op.pen.color), kv::ToPixel(op.bkColor));
  }

  void Rasterise(const DeviceOp& op, std::span<const Point> points, bool closed) {
    kv::TraceImagePolyline(PenPixelsFor(op), clips_[clip_].rects(), points, closed, kv::DashRuns(op.pen.style),
                           clipRuns_);
  }

  void Polygon(const DeviceOp& op) {
    // The fill goes first and without a pen, so that the outline lies on top of it and can still
    // take the direct pixel path in Stroke.
    if (op.brush.style != kv::kBrushNull && op.rop != kv::kRop2Nop) {
      Set(kv::CompositionFor(op.rop), noPen_, ShapeBrush(op.brush));
      Background(op);
      painter_.drawPolygon(kv::ToQPolygon(op.points), op.fillMode == kv::kFillWinding ? Qt::WindingFill : Qt::OddEvenFill);
    }
    Stroke(op, op.points, true);
  }

  void Rectangle(const DeviceOp& op) {
    const Rect& box = op.box;
    if (op.brush.style != kv::kBrushNull && op.rop != kv::kRop2Nop) {
      // The fill depends on the pen. For the box (10, 10, 20, 20) a one-pixel outline covers
      // columns 10 and 19, so the fill takes 11 to 18 and no pixel is combined twice by the raster
      // operation. Without a pen it takes 10 to 18, and under a wide pen the whole box.
      Rect fill = box;
      if (op.pen.IsNull()) {
        fill = {box.left, box.top, box.right - 1, box.bottom - 1};
      } else if (op.pen.IsCosmetic()) {
        fill = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
      }
      // Cutting to the clip's bounds changes no pixel, as the painter clips too and a hatch is not
      // anchored to the rectangle.
      fill = fill.Intersected(bounds_);
      if (!fill.IsEmpty()) {
        Set(kv::CompositionFor(op.rop), noPen_, ShapeBrush(op.brush));
        Background(op);
        painter_.drawRect(kv::ToQRect(fill));
      }
    }
    if (op.pen.IsNull()) return;
    const int32_t right = box.right - 1, bottom = box.bottom - 1;
    // A box one pixel wide or high would run back over its own pixels as a closed outline, so it
    // becomes one open line: (5, 5, 6, 9) goes from (5, 5) to (5, 9).
    if (box.Width() == 1 || box.Height() == 1) {
      const Point line[2] = {{box.left, box.top}, box.Width() == 1 ? Point{box.left, box.bottom} : Point{box.right, box.top}};
      Stroke(op, line, false);
      return;
    }
    // Right and bottom are exclusive in a box, so the corners step in by one: (10, 10, 20, 15) has
    // its last corner pixels at x 19 and y 14.
    const Point corners[4] = {{box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
    Stroke(op, corners, true);
  }

  void RoundShape(const DeviceOp& op) {
    // A null pen is no reason to stop here, unlike in Arc, because the shape may still have a
    // fill.
    if (op.rop == kv::kRop2Nop) return;
    if (bits_) {
      const int32_t width = op.pen.IsNull() ? 0 : op.pen.width;
      const kv::PennedRoundShape shape = op.kind == DeviceOpKind::kEllipse
                                             ? kv::PennedRoundShape::Ellipse(op.box, width)
                                             : kv::PennedRoundShape::RoundRect(op.box, op.corner, width);
      // A hatch needs QPainter's pattern, so the painter is set up beforehand and passed on; for
      // other brushes the writer gets no painter.
      const bool hatched = op.brush.style == kv::kBrushHatched;
      if (hatched) {
        Set(kv::CompositionFor(op.rop), noPen_, ShapeBrush(op.brush));
        Background(op);
      }
      kv::WriteImageRoundShape(shape, op.pen, op.brush, PenPixelsFor(op), clips_[clip_].rects(), op.rop,
                               {bits_, stride_}, hatched ? &painter_ : nullptr);
      return;
    }
    Set(kv::CompositionFor(op.rop), ShapePen(op.pen), ShapeBrush(op.brush));
    Background(op);
    const QRectF outline = kv::OutlineBox(op.box);
    if (op.kind == DeviceOpKind::kEllipse) {
      painter_.drawEllipse(outline);
      return;
    }
    // The corner gives the full width and height of the rounding ellipse, cut to the outline and
    // halved into radii: a corner 30 wide on an outline 20 wide gives 10.
    const qreal rx = std::min<qreal>(op.corner.cx, outline.width()) / 2;
    const qreal ry = std::min<qreal>(op.corner.cy, outline.height()) / 2;
    painter_.drawRoundedRect(outline, rx, ry, Qt::AbsoluteSize);
  }

  void Arc(const DeviceOp& op) {
    if (op.pen.IsNull() || op.rop == kv::kRop2Nop) return;
    // Arcs keep their own pen because their cap differs. It is a copy, so changing the cap leaves
    // the pen of the other shapes alone.
    if (!arcPenMade_ || !(op.pen == arcPenFor_)) {
      arcPenMade_ = true;
      arcPenFor_ = op.pen;
      arcPen_ = ShapePen(op.pen);
      if (arcPen_.isCosmetic()) arcPen_.setCapStyle(Qt::SquareCap);  // both ends drawn, as the device context does
    }
    Set(kv::CompositionFor(op.rop), arcPen_, noBrush_);
    Background(op);
    const kv::ArcSweep sweep = kv::ArcSweepFor(op.box, op.start, op.end);
    const QRectF outline = kv::OutlineBox(op.box);
    QPainterPath path;
    // Starts the path at the arc's first point; arcTo alone would add a line from the path's
    // current position.
    path.arcMoveTo(outline, sweep.startDegrees);
    path.arcTo(outline, sweep.startDegrees, sweep.spanDegrees);
    painter_.drawPath(path);
  }

  void Text(const DeviceOp& op) {
    const TextPart& t = *op.text;
    const bool opaque = op.bkMode == kv::kBkOpaque;
    // Ink already includes alignment and turn, so it needs no transform, and its writer is given
    // the clip because it bypasses the painter.
    if (bits_ && t.hasInk) {
      if (opaque) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.fillRect(QRect(t.origin.x, t.origin.y - t.ascent, t.textWidth, t.cellHeight), kv::ToQColor(op.bkColor));
      }
      kv::WriteTextInk(t.ink, t.inkOrigin, kv::ToPixel(t.textColor), bits_, stride_, clips_[clip_].rects(), std::nullopt);
      return;
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The opaque box is filled explicitly below over the full cell height, so QPainter must not
    // add a background of its own.
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setPen(QPen(kv::ToQColor(t.textColor)));
    if (t.escapement != 0) {
      QTransform turn;
      turn.translate(t.reference.x, t.reference.y);
      // Escapement counts tenths of a degree anticlockwise, while Qt turns clockwise with y
      // pointing down: 900 becomes -90. Translating first makes the reference the centre of the
      // turn.
      turn.rotate(-t.escapement / 10.0);
      painter_.setWorldTransform(turn);
    }
    if (opaque) {
      painter_.fillRect(QRect(t.origin.x, t.origin.y - t.ascent, t.textWidth, t.cellHeight), kv::ToQColor(op.bkColor));
    }
    // The stored glyph runs were laid out for an image, so other devices have the text laid out by
    // drawText.
    if (bits_ && t.hasGlyphs) {
      for (const QGlyphRun& run : t.glyphs) painter_.drawGlyphRun(QPoint(t.origin.x, t.origin.y), run);
    } else {
      painter_.setFont(t.font);
      painter_.drawText(QPoint(t.origin.x, t.origin.y), t.text);
    }
    // Later ops are in plain device pixels and would be drawn turned if the transform stayed.
    if (t.escapement != 0) painter_.resetTransform();
  }

  void Pixel(const DeviceOp& op) {
    if (bits_) {
      // A direct write passes by the painter's clip, so the recorded one is tested here. With a
      // stride of 1600, pixel (3, 2) is entry 3203.
      if (clips_[clip_].Contains(op.start)) bits_[op.start.y * stride_ + op.start.x] = kv::ToPixel(op.color);
      return;
    }
    Set(QPainter::CompositionMode_SourceOver, QPen(kv::ToQColor(op.color), 0), noBrush_);
    painter_.drawPoint(op.start.x, op.start.y);
  }

  void PatBlt(const DeviceOp& op) {
    QBrush brush;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // The pattern operation chooses both brush and mode; the pen-and-brush raster operation in
    // op.rop plays no part. Inverting the destination ignores the source colour, so its white
    // brush serves just to cover the box.
    switch (op.patBltRop) {
      case kv::kPatCopy: brush = ShapeBrush(op.brush); break;
      case kv::kPatInvert:
        brush = ShapeBrush(op.brush);
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
      case kv::kDstInvert:
        brush = QBrush(Qt::white);
        mode = QPainter::RasterOp_NotDestination;
        break;
      case kv::kBlackness: brush = QBrush(Qt::black); break;
      default: brush = QBrush(Qt::white); break;
    }
    // Copying or inverting with a null brush draws nothing.
    if (brush.style() == Qt::NoBrush) return;
    Set(mode, QPen(Qt::NoPen), brush);
    Background(op);
    const Rect shown = op.box.Intersected(bounds_);
    if (!shown.IsEmpty()) painter_.drawRect(kv::ToQRect(shown));
  }

  void Image(const DeviceOp& op) {
    // Operations other than the three below fall to SourceOver, which amounts to a plain copy
    // because the recorded pixels are opaque.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (op.patBltRop == kv::kSrcPaint) mode = QPainter::RasterOp_SourceOrDestination;
    if (op.patBltRop == kv::kSrcAnd) mode = QPainter::RasterOp_SourceAndDestination;
    if (op.patBltRop == kv::kSrcInvert) mode = QPainter::RasterOp_SourceXorDestination;
    painter_.setCompositionMode(mode);
    // A mirrored copy is made only when asked for; drawImage then stretches the result to the box.
    const QImage image = op.mirrorX || op.mirrorY ? op.image.mirrored(op.mirrorX, op.mirrorY) : op.image;
    painter_.drawImage(QRectF(op.box.left, op.box.top, static_cast<qreal>(op.box.Width()), static_cast<qreal>(op.box.Height())),
                       image);
  }

  QPainter& painter_;
  const std::vector<ClipRegion>& clips_;
  size_t clip_ = SIZE_MAX;
  Rect bounds_;
  std::vector<kv::LineSteps> clipRuns_;
  // Null means that everything goes through the painter; otherwise it points at the image's first
  // pixel.
  uint32_t* bits_ = nullptr;
  qsizetype stride_ = 0;
  const QPen noPen_{Qt::NoPen};
  const QBrush noBrush_{Qt::NoBrush};
  bool penMade_ = false, brushMade_ = false, arcPenMade_ = false;
  // The recorded pens and, below, the brush that the Qt objects were last made from; they mean
  // something once the matching flag above is set.
  DevicePen penFor_, arcPenFor_;
  kv::BrushDesc brushFor_;
  QPen pen_, arcPen_;
  QBrush brush_;
};

}  // namespace

void RawDraw(QPainter& painter, const std::vector<DeviceOp>& ops, const std::vector<ClipRegion>& clips) {
  // The caller's clip, pen and modes come back afterwards, so one painter can draw several pages.
  // A new Replay per call also forgets the last clip index, which would otherwise be taken for the
  // same index in another page's clips.
  painter.save();
  Replay replay(painter, clips);
  for (const DeviceOp& op : ops) replay.Draw(op);
  painter.restore();
}

void RawDraw(QPaintDevice& device, const std::vector<DeviceOp>& ops, const std::vector<ClipRegion>& clips) {
  // The painter ends when this returns, so the device is free for another one.
  QPainter painter(&device);
  RawDraw(painter, ops, clips);
}

}  // namespace kvbench
