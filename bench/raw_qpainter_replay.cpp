#include "raw_qpainter_replay.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/gdi/gdi_constants.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/font_realizer.h"

namespace kvbench {

namespace {

QColor ToQColor(kv::ColorRef c) { return QColor(kv::RedOf(c), kv::GreenOf(c), kv::BlueOf(c)); }

QPen RawPen(const kv::PenDesc& pen) {
  if (pen.style == kv::kPenNull) return QPen(Qt::NoPen);
  QPen out(ToQColor(pen.color), pen.width <= 1 ? 0 : pen.width);
  if (pen.width > 1) {
    out.setCapStyle(Qt::RoundCap);
    out.setJoinStyle(Qt::RoundJoin);
  }
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  if (pen.style > 0 && pen.style < 5 && pen.width <= 1) out.setStyle(styles[pen.style]);
  return out;
}

QBrush RawBrush(const kv::BrushDesc& brush) {
  if (brush.style == kv::kBrushNull) return QBrush(Qt::NoBrush);
  if (brush.style == kv::kBrushHatched) return QBrush(ToQColor(brush.color), Qt::BDiagPattern);
  return QBrush(ToQColor(brush.color));
}

int Angle16(QPoint centre, QPoint p) {
  return static_cast<int>(std::lround(std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI * 16));
}

}  // namespace

std::vector<RawOp> RawOpsOf(const kv::RecordingDc& dc) {
  std::map<std::tuple<int32_t, int32_t, std::string>, QFont> fonts;
  std::vector<RawOp> out;
  QPoint position;
  for (const kv::DcCall& call : dc.calls()) {
    if (call.op == kv::DcOp::kMoveTo) position = QPoint(call.args[0], call.args[1]);
    if (!kv::IsDrawingOp(call.op)) continue;
    RawOp op;
    op.op = call.op;
    op.pen = RawPen(call.state.penDesc);
    op.brush = RawBrush(call.state.brushDesc);
    const auto& a = call.args;
    switch (call.op) {
      case kv::DcOp::kLineTo:
        op.a = position;
        op.b = QPoint(a[0], a[1]);
        position = op.b;
        break;
      case kv::DcOp::kRectangle:
      case kv::DcOp::kEllipse: op.rect = QRect(QPoint(a[0], a[1]), QPoint(a[2] - 1, a[3] - 1)); break;
      case kv::DcOp::kRoundRect:
        op.rect = QRect(QPoint(a[0], a[1]), QPoint(a[2] - 1, a[3] - 1));
        op.corner = a[4] / 2;
        break;
      case kv::DcOp::kArc: {
        op.rect = QRect(QPoint(a[0], a[1]), QPoint(a[2] - 1, a[3] - 1));
        const QPoint centre = op.rect.center();
        op.startAngle = Angle16(centre, QPoint(a[4], a[5]));
        int end = Angle16(centre, QPoint(a[6], a[7]));
        op.spanAngle = end > op.startAngle ? end - op.startAngle : end - op.startAngle + 360 * 16;
        break;
      }
      case kv::DcOp::kPolygon:
        for (size_t i = 0; i + 1 < a.size(); i += 2) op.polygon << QPoint(a[i], a[i + 1]);
        break;
      case kv::DcOp::kTextOut: {
        const kv::LogFont& f = call.state.fontDesc;
        auto key = std::make_tuple(f.lfHeight, f.lfWidth, std::string(f.lfFaceName));
        auto it = fonts.find(key);
        if (it == fonts.end()) it = fonts.emplace(key, kv::RealizeFont(f).font).first;
        op.font = it->second;
        op.color = ToQColor(call.state.textColor);
        op.escapement = f.lfEscapement;
        op.a = QPoint(a[0], a[1]);
        op.text = kv::Cp1252ToQString(call.text);
        break;
      }
      case kv::DcOp::kSetPixelV:
        op.a = QPoint(a[0], a[1]);
        op.color = ToQColor(static_cast<kv::ColorRef>(a[2]));
        break;
      case kv::DcOp::kPatBlt: op.rect = QRect(a[0], a[1], a[2], a[3]); break;
      default: break;
    }
    out.push_back(std::move(op));
  }
  return out;
}

void RawDraw(QImage& image, const std::vector<RawOp>& ops) {
  QPainter painter(&image);
  for (const RawOp& op : ops) {
    switch (op.op) {
      case kv::DcOp::kTextOut:
        painter.setFont(op.font);
        painter.setPen(op.color);
        if (op.escapement == 0) {
          painter.drawText(op.a, op.text);
        } else {
          painter.save();
          painter.translate(op.a);
          painter.rotate(-op.escapement / 10.0);
          painter.drawText(QPoint(0, 0), op.text);
          painter.restore();
        }
        continue;
      case kv::DcOp::kSetPixelV:
        painter.setPen(op.color);
        painter.drawPoint(op.a);
        continue;
      case kv::DcOp::kPatBlt: painter.fillRect(op.rect, op.brush); continue;
      default: break;
    }
    painter.setPen(op.pen);
    painter.setBrush(op.brush);
    switch (op.op) {
      case kv::DcOp::kLineTo: painter.drawLine(op.a, op.b); break;
      case kv::DcOp::kRectangle: painter.drawRect(op.rect); break;
      case kv::DcOp::kEllipse: painter.drawEllipse(op.rect); break;
      case kv::DcOp::kRoundRect: painter.drawRoundedRect(op.rect, op.corner, op.corner); break;
      case kv::DcOp::kArc: painter.drawArc(op.rect, op.startAngle, op.spanAngle); break;
      case kv::DcOp::kPolygon: painter.drawPolygon(op.polygon, Qt::OddEvenFill); break;
      default: break;
    }
  }
}

}  // namespace kvbench
