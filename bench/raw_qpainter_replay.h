#pragma once
// The baseline of the drawing benchmarks: what a painter put on a recording
// Dc, turned once into raw QPainter calls (pen, brush, shape, text) and
// drawn again on a QImage without any of the Dc's own work.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/gdi/dc_op.h"
#include "platform/gdi/recording_dc.h"

namespace kvbench {

// One primitive as raw QPainter draws it.
struct RawOp {
  kv::DcOp op = kv::DcOp::kLineTo;
  QPen pen;
  QBrush brush;
  QRect rect;
  QPoint a, b;
  int startAngle = 0, spanAngle = 0, corner = 0;
  QPolygon polygon;
  QFont font;
  QColor color;  // of texts and pixels
  int escapement = 0;
  QString text;
};

// The drawing calls of the recording (lines, shapes, texts, pixels, fills).
std::vector<RawOp> RawOpsOf(const kv::RecordingDc& dc);

void RawDraw(QImage& image, const std::vector<RawOp>& ops);

}  // namespace kvbench
