#pragma once
// The device context on a Qt paint device: a QImage (the view's retained
// image, which is also its window's backing image), or a QPrinter (printing
// and print preview). Drawing is aliased and follows GDI's rules (dc.h):
// on a 32-bit QImage (device pixel ratio 1) one-pixel pens are rasterised here, pixel by pixel, so
// that lines leave out their end pixel, dashes show GDI's runs and every ROP2
// (R2_NOT for the tracking feedback) works, and only the pixels inside the
// clip are traced however far a line reaches; ellipses and rounded
// rectangles are filled row by row (round_shape.h); on other devices Qt
// draws them.
// Wide solid pens have round caps and joins. Hatches are 8 x 8 patterns
// aligned to the device origin. Fonts: see font_realizer.h.

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/cosmetic_line.h"
#include "platform/gdi/dc.h"
#include "platform/qt/font_realizer.h"

namespace kv {

class PenPixels;
class PennedRoundShape;

class QPainterDc final : public Dc {
 public:
  // Begins a painter of its own on `device`, ended with the Dc. The device
  // is a printer when `printing` (QPrinter devices are found by themselves;
  // pass true for a print preview's device).
  explicit QPainterDc(QPaintDevice& device, bool printing = false);
  // Draws through a painter that is already active on its device (a device
  // holds one painter at a time); the painter's state is saved here and put
  // back with the Dc. Its transform and clip are not used: the Dc draws in
  // device pixels and clips by its own region (Dc::SetVisibleRegion).
  explicit QPainterDc(QPainter& active, bool printing = false);
  ~QPainterDc() override;

  QPainter& painter() { return *painter_; }
  // Leaves the pixels outside `rows` (device pixels) alone whatever the clip
  // says, while the clip itself, and so what RectVisible and GetClipBox
  // answer, stays as the owner set it: each band of a banded paint
  // (banded_image.h) decides what to draw as the whole paint decides and
  // writes only its own rows.
  void RestrictOutput(const Rect& rows);
  // False when the device refused the painter (a printer that cannot start its job).
  bool IsActive() const { return painter_->isActive(); }

 protected:
  void DevicePolyline(std::span<const Point> points, bool closed) override;
  void DevicePolygon(std::span<const Point> points) override;
  void DevicePolyPolygon(std::span<const Point> points, std::span<const int32_t> counts) override;
  void DeviceRectangle(const Rect& box) override;
  void DeviceRoundRect(const Rect& box, Size corner) override;
  void DeviceEllipse(const Rect& box) override;
  void DeviceArc(const Rect& box, Point start, Point end) override;
  void DeviceText(Point reference, std::string_view text) override;
  void DeviceSetPixel(Point p, uint32_t color) override;
  void DevicePatBlt(const Rect& box, uint32_t rop) override;
  void DeviceStretchDib(const Rect& box, const DibPixels& bitmap, bool mirrorX, bool mirrorY, uint32_t rop) override;
  Size MeasureText(std::string_view text) override;
  TextMetrics MeasureFont() override;

 private:
  static DeviceCaps CapsOf(QPaintDevice& device, bool printing);
  void Start(QPaintDevice& device);
  bool Active() const { return painter_->isActive(); }

  // Brings the painter's clip, pen, brush, raster operation and background
  // in line with the Dc before a shape. False when nothing is to be drawn
  // (ROP2 no-operation).
  bool PrepareShape(bool withPen, bool withBrush);
  void ApplyClip();
  void ApplyComposition(QPainter::CompositionMode mode);
  void ApplyPen(const QPen& pen);
  void ApplyBrush(const QBrush& brush);
  void ApplyBackground();
  const QPen& ShapePen(const DevicePen& pen);
  const QBrush& ShapeBrush();
  static QPen MakeShapePen(const DevicePen& pen);
  static QBrush MakeShapeBrush(const BrushDesc& brush);
  bool HasBrush() const;
  // One-pixel pens on the image itself.
  bool RasterisesPen(const DevicePen& pen) const;
  void RasterPolyline(std::span<const Point> points, bool closed, const DevicePen& pen);
  PenPixels PenPixelsFor(const DevicePen& pen) const;
  // The clip's rectangles within the output rows (RestrictOutput).
  std::span<const Rect> WritableRects();
  // Ellipses and rounded rectangles on the image, pixel row by pixel row.
  void RasterRoundShape(const PennedRoundShape& shape, const DevicePen& pen);
  void StrokeOutline(std::span<const Point> points, bool closed);
  const RealizedFont& CurrentFont();

  std::optional<QPainter> own_;
  QPainter* painter_;
  bool adopted_ = false;
  QImage* image_ = nullptr;  // set when pixels may be written directly
  uint32_t* bits_ = nullptr;
  qsizetype wordsPerLine_ = 0;
  std::vector<LineSteps> clipRuns_;  // the steps of a line in a clip of several rectangles

  std::optional<Rect> output_;
  std::vector<Rect> outputRects_;
  uint32_t outputRectsRevision_ = ~0u;
  uint32_t appliedClipRevision_ = ~0u;
  QPainter::CompositionMode appliedComposition_ = QPainter::CompositionMode_SourceOver;
  QPen appliedPen_;
  QBrush appliedBrush_;
  int32_t appliedBkMode_ = 0;
  ColorRef appliedBkColor_ = ~0u;
  bool appliedFontValid_ = false;
  const QPen noPen_{Qt::NoPen};
  const QBrush noBrush_{Qt::NoBrush};
  bool shapePenMade_ = false;
  DevicePen shapePenFor_;
  QPen shapePen_;
  bool arcPenMade_ = false;
  DevicePen arcPenFor_;
  QPen arcPen_;
  bool shapeBrushMade_ = false;
  BrushDesc shapeBrushFor_;
  QBrush shapeBrush_;

  // The last fonts realised (a symbol's texts take turns in a few), the
  // current one of them.
  struct KeptFont {
    LogFont key{};
    RealizedFont font;
  };
  static constexpr size_t kKeptFonts = 4;
  std::array<KeptFont, kKeptFonts> keptFonts_;
  size_t keptFontCount_ = 0, nextKeptFont_ = 0;
  LogFont currentFontKey_{};
  const RealizedFont* currentFont_ = nullptr;
  int32_t currentEscapement_ = 0;
};

}  // namespace kv
