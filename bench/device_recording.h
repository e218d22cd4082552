#pragma once
// The baseline of the drawing benchmarks. A device context that measures
// texts exactly as the QPainter one does, draws nothing and records what
// reaches its device: every shape in device pixels with the pen, brush,
// font, colours, raster operation and clip it is drawn with. RawDraw then
// draws those pixels again on a QImage, or on any QPaintDevice (a PDF
// writer), the way the QPainter device context draws them: on a 32-bit
// image, one-pixel lines, single pixels and the rows of ellipses and rounded
// rectangles written into it by the same pixel writers (image_pixels.h);
// wide pens, other fills, arcs and texts through QPainter, in the clip and
// raster operation of the paint. Texts on an image are
// drawn as the device context draws them there: their pixels (the ink of
// their glyphs, found once per font and text; text_measures.h) written into
// the image, found here when recorded as the device context keeps them;
// texts too large for that, underlined and struck-out texts, texts turned
// other than by quarters and texts on other devices through QPainter (glyph
// runs laid out once, or drawText).
// What it leaves out is the work of the view and of the device context:
// walking the list, deciding and mapping, creating, selecting and deleting
// pens, brushes and fonts, realising fonts, converting texts and finding
// their kept glyphs and ink.
//
// Each benchmark checks, before it measures, that the baseline's pixels are
// the paint's; where they are not, it says so and measures nothing.

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/qt/text_measures.h"

namespace kvbench {

enum class DeviceOpKind : uint8_t {
  kPolyline, kPolygon, kRectangle, kRoundRect, kEllipse, kArc, kText, kPixel, kPatBlt, kImage,
};

struct DeviceOp {
  DeviceOpKind kind = DeviceOpKind::kPolyline;
  std::vector<kv::Point> points;  // polylines and polygons
  bool closed = false;
  kv::Rect box;                   // shapes, pattern fills, images
  kv::Size corner;                // rounded rectangles
  kv::Point start, end;           // arcs
  kv::DevicePen pen;
  kv::BrushDesc brush;
  int32_t fillMode = 1;
  int32_t rop = 13;
  int32_t bkMode = 2;
  kv::ColorRef bkColor = 0;
  uint32_t patBltRop = 0;
  size_t clip = 0;                // index into the recording's clips
  // Texts (TextPart), kept aside so that the ops stay small.
  std::shared_ptr<const struct TextPart> text;
  // Pixels, images.
  uint32_t color = 0;
  QImage image;
  bool mirrorX = false, mirrorY = false;
};

// A text: the realised font, the text, where it starts and how it turns,
// and how the device context draws it on an image.
struct TextPart {
  QFont font;
  QString text;
  kv::Point origin;               // start of the baseline, before the turn
  kv::Point reference;            // what the text turns about
  int32_t escapement = 0;
  kv::ColorRef textColor = 0;
  int32_t textWidth = 0, ascent = 0, cellHeight = 0;
  QList<QGlyphRun> glyphs;        // as laid out for an image
  bool hasGlyphs = false;         // else drawn with drawText
  kv::TextInk ink;                // its pixels on an image, from inkOrigin
  kv::Point inkOrigin;
  bool hasInk = false;
};

class DeviceRecordingDc final : public kv::Dc {
 public:
  explicit DeviceRecordingDc(const kv::DeviceCaps& caps) : Dc(caps) {}

  const std::vector<DeviceOp>& ops() const { return ops_; }
  const std::vector<kv::ClipRegion>& clips() const { return clips_; }

 protected:
  void DevicePolyline(std::span<const kv::Point> points, bool closed) override;
  void DevicePolygon(std::span<const kv::Point> points) override;
  void DevicePolyPolygon(std::span<const kv::Point> points, std::span<const int32_t> counts) override;
  void DeviceRectangle(const kv::Rect& box) override;
  void DeviceRoundRect(const kv::Rect& box, kv::Size corner) override;
  void DeviceEllipse(const kv::Rect& box) override;
  void DeviceArc(const kv::Rect& box, kv::Point start, kv::Point end) override;
  void DeviceText(kv::Point reference, std::string_view text) override;
  void DeviceSetPixel(kv::Point p, uint32_t color) override;
  void DevicePatBlt(const kv::Rect& box, uint32_t rop) override;
  void DeviceStretchDib(const kv::Rect& box, const kv::DibPixels& bitmap, bool mirrorX, bool mirrorY,
                        uint32_t rop) override;
  kv::Size MeasureText(std::string_view text) override;
  kv::TextMetrics MeasureFont() override;

 private:
  DeviceOp& Add(DeviceOpKind kind);

  std::vector<DeviceOp> ops_;
  std::vector<kv::ClipRegion> clips_;
  uint32_t clipRevisionSeen_ = ~0u;
};

// Draws the ops on the device in their clips; one-pixel lines and pixels go
// straight into the image's bits when `device` is a 32-bit image.
void RawDraw(QPaintDevice& device, const std::vector<DeviceOp>& ops, const std::vector<kv::ClipRegion>& clips);
// The same with a painter already begun on its device (the pages of one PDF).
void RawDraw(QPainter& painter, const std::vector<DeviceOp>& ops, const std::vector<kv::ClipRegion>& clips);

}  // namespace kvbench
