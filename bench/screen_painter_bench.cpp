// The screen painter drawing a generated sheet of 100,000 elements at the
// fit zoom into a 1920 x 1080 image, against raw QPainter drawing the same
// primitives (the ones the painter put on the device, recorded once) into the
// same kind of image. Each iteration draws both ways; the counters give the
// time of each and raw / painter (1.0: as fast; 0.5: the painter takes twice
// as long).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "data/config_files.h"
#include "data/library_store.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/font_realizer.h"
#include "platform/qt/qpainter_dc.h"
#include "support/paint_fixture.h"
#include "view/screen_painter.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kElements = 100000;

// The smallest zoom at which the whole sheet fits the image.
int32_t FitZoom() {
  const int32_t zx = (kv::kDefaultSheetWidth + kWidth - 1) / kWidth;
  const int32_t zy = (kv::kDefaultSheetHeight + kHeight - 1) / kHeight;
  return std::max(zx, zy);
}

struct Sheet {
  kvtest::PaintedSheet sheet;
  kv::ScreenState view;
  kv::CSymbol symbol;

  Sheet() : sheet(kvtest::ElementList(kvtest::GeneratedSheetRecords(kElements, 1))) {
    kv::ResetConfigDefaults();
    kv::ResetLibrariesForTesting();
    kvtest::LoadLibraryImage(kvtest::PartLibrary(), 0);
    view.transform.zoom = FitZoom();
  }
  void Paint(kv::Dc& dc) {
    dc.SetBkMode(kv::kBkTransparent);  // as the view paints
    kv::DrawElements(0, sheet.list.size(), dc, view, symbol,
                     {.list = sheet.list, .usedLength = sheet.list.size(), .header = sheet.header, .frame = sheet.frame});
  }
};

Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

QColor ToQColor(kv::ColorRef c) { return QColor(kv::RedOf(c), kv::GreenOf(c), kv::BlueOf(c)); }

// One primitive as raw QPainter draws it.
struct RawOp {
  kv::DcOp op = kv::DcOp::kLineTo;
  QPen pen;
  QBrush brush;
  QRect rect;
  QPoint a, b;
  int startAngle = 0, spanAngle = 0, corner = 0;
  QPolygon polygon;
  const QFont* font = nullptr;
  QColor textColor;
  int escapement = 0;
  QString text;
};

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

// The fonts of the recorded texts and the painter's output, recorded once,
// as raw QPainter calls; both go before the application does.
std::map<std::tuple<int32_t, int32_t, std::string>, QFont> g_fonts;
std::vector<RawOp> g_ops;

const std::vector<RawOp>& RawOps() {
  if (!g_ops.empty()) return g_ops;
  auto& fonts = g_fonts;
  g_ops = [&] {
    kv::RecordingDc dc(kv::DeviceCaps{kWidth, kHeight});
    TheSheet().Paint(dc);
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
          op.font = &it->second;
          op.textColor = ToQColor(call.state.textColor);
          op.escapement = f.lfEscapement;
          op.a = QPoint(a[0], a[1]);
          op.text = kv::Cp1252ToQString(call.text);
          break;
        }
        default: break;
      }
      out.push_back(std::move(op));
    }
    return out;
  }();
  return g_ops;
}

void RawDraw(QImage& image) {
  QPainter painter(&image);
  for (const RawOp& op : RawOps()) {
    if (op.op == kv::DcOp::kTextOut) {
      painter.setFont(*op.font);
      painter.setPen(op.textColor);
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

void PainterDraw(QImage& image) {
  kv::QPainterDc dc(image);
  TheSheet().Paint(dc);
}

double SecondsOf(void (*draw)(QImage&), QImage& image) {
  image.fill(Qt::white);
  const auto start = std::chrono::steady_clock::now();
  draw(image);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Sheet100k(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  PainterDraw(image);  // boxes measured, fonts and caches warm for both
  RawDraw(image);
  double rawSeconds = 0, painterSeconds = 0;
  for (auto _ : state) {
    rawSeconds += SecondsOf(RawDraw, image);
    painterSeconds += SecondsOf(PainterDraw, image);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["zoom"] = FitZoom();
  state.counters["primitives"] = static_cast<double>(RawOps().size());
  state.counters["raw_ms"] = rawSeconds * 1000 / runs;
  state.counters["painter_ms"] = painterSeconds * 1000 / runs;
  state.counters["raw/painter"] = painterSeconds > 0 ? rawSeconds / painterSeconds : 0;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kElements));
}

BENCHMARK(Sheet100k)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_ops.clear();
  g_fonts.clear();
  kv::ReleaseLibraries();
  return 0;
}
