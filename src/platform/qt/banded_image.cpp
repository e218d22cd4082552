/*
 * Splits one paint among worker threads. DrawImageInBands first turns down what it cannot cut,
 * then computes the bands' rows and reads the pixel pointer and the Dc's attributes on the calling
 * thread. Only then do the workers start, each building its own image view and Dc from those
 * values.
 */
#include "platform/qt/banded_image.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "platform/qt/qpainter_terms.h"

namespace kv {

namespace {

bool PlainPixels(const Dc& dc) {
  return dc.GetMapMode() == kMmText && dc.GetWindowOrg() == Point{0, 0} && dc.GetViewportOrg() == Point{0, 0};
}

}  // namespace

size_t BandWorkerCount() {
  const unsigned processors = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is unknown; that gives no workers, as one
  // processor does.
  return processors > 1 ? processors - 1 : 0;
}

size_t DrawImageInBands(QImage& image, Dc& paintDc, size_t maxBands, WorkerThreads& workers,
                        const BandDraw& draw) {
  const ClipRegion& clip = paintDc.clip();
  const Rect box = clip.Bounds();
  if (!PlainPixels(paintDc) || !IsDirectFormat(image.format()) || image.isNull() || box.IsEmpty()) return 0;
  const size_t bands = std::min(maxBands, static_cast<size_t>(box.Height() / kMinBandRows));
  if (bands < 2) return 0;

  std::vector<Rect> rows(bands);
  for (size_t i = 0; i < bands; ++i) {
    const auto edge = [&](size_t k) {
      // Each edge is computed from the whole height, so neighbouring bands share it without gap or
      // overlap: 50 rows in 3 bands give edges at 0, 16, 33 and 50. The product is taken in 64
      // bits.
      return static_cast<int32_t>(box.top + box.Height() * static_cast<int64_t>(k) / static_cast<int64_t>(bands));
    };
    rows[i] = Rect{box.left, edge(i), box.right, edge(i + 1)};
  }
  // Taken here, on the paint's thread: the image is not shared while it is painted.
  uchar* const bits = image.bits();
  const int width = image.width(), height = image.height();
  const qsizetype stride = image.bytesPerLine();
  const QImage::Format format = image.format();
  const qreal ratio = image.devicePixelRatio();
  const int32_t bkMode = paintDc.GetBkMode(), rop = paintDc.GetROP2(), fill = paintDc.GetPolyFillMode();
  const ColorRef bkColor = paintDc.GetBkColor(), textColor = paintDc.GetTextColor();
  const uint32_t align = paintDc.GetTextAlign(), mapper = paintDc.GetMapperFlags();

  // The lambda refers to locals of this function, so it relies on Run returning only after the
  // last band. The view wraps the existing pixels and copies none.
  workers.Run(bands, [&](size_t i) {
    QImage view(bits, width, height, stride, format);
    view.setDevicePixelRatio(ratio);
    QPainterDc dc(view);
    // The paint's clip decides what is drawn; the band's rows take the pixels.
    dc.SetVisibleRegion(clip);
    dc.RestrictOutput(rows[i]);
    dc.SetBkMode(bkMode);
    dc.SetBkColor(bkColor);
    dc.SetTextColor(textColor);
    dc.SetTextAlign(align);
    dc.SetROP2(rop);
    dc.SetPolyFillMode(fill);
    dc.SetMapperFlags(mapper);
    draw(dc, i, rows[i]);
  });
  return bands;
}

}  // namespace kv
