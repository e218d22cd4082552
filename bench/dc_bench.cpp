// The QPainter device context against raw QPainter drawing the same into
// the same kind of image: 1,000,000 short lines and 100,000 texts. Each
// iteration draws both ways; the counters give the time of each and
// raw / Dc (1.0: as fast; above 1: the Dc is faster).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kLines = 1000000;
constexpr int kTexts = 100000;

struct Line {
  int x1, y1, x2, y2;
};

struct Label {
  int x, y;
  std::string bytes;
  QString text;
};

const std::vector<Line>& Lines() {
  static const std::vector<Line> lines = [] {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> x(10, kWidth - 10), y(10, kHeight - 10), step(-8, 8);
    std::vector<Line> out(kLines);
    for (Line& line : out) {
      line.x1 = x(random);
      line.y1 = y(random);
      line.x2 = line.x1 + step(random);
      line.y2 = line.y1 + step(random);
    }
    return out;
  }();
  return lines;
}

const std::vector<Label>& Labels() {
  static const std::vector<Label> labels = [] {
    std::mt19937 random(2);
    std::uniform_int_distribution<int> x(0, kWidth - 100), y(20, kHeight), n(0, 9999);
    std::vector<Label> out(kTexts);
    for (Label& label : out) {
      label.x = x(random);
      label.y = y(random);
      label.bytes = std::string("K").append(std::to_string(n(random))).append("-X");
      label.text = QString::fromStdString(label.bytes);
    }
    return out;
  }();
  return labels;
}

QImage Canvas() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void RawLines(QImage& image) {
  QPainter painter(&image);
  painter.setPen(QPen(QColor(0, 0, 128), 0));
  for (const Line& line : Lines()) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void DcLines(QImage& image) {
  kv::QPainterDc dc(image);
  const kv::GdiObject pen = dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(0, 0, 128));
  const kv::GdiObject old = dc.SelectObject(pen);
  for (const Line& line : Lines()) {
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
  }
  dc.SelectObject(old);
  dc.DeleteObject(pen);
}

// As the sheet's drawers do it: a pen made, selected and deleted per line.
void DcLinesPenPerElement(QImage& image) {
  kv::QPainterDc dc(image);
  for (const Line& line : Lines()) {
    const kv::GdiObject pen = dc.CreatePen(kv::kPenSolid, 0, kv::RgbColor(0, 0, 128));
    const kv::GdiObject old = dc.SelectObject(pen);
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
    dc.SelectObject(old);
    dc.DeleteObject(pen);
  }
}

void RawTexts(QImage& image) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 0));
  for (const Label& label : Labels()) painter.drawText(label.x, label.y, label.text);
}

void DcTexts(QImage& image) {
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", -13);
  kv::QPainterDc dc(image);
  dc.SetBkMode(kv::kBkTransparent);
  dc.SetTextAlign(kv::kTaLeft | kv::kTaBaseline);
  const kv::GdiObject handle = dc.CreateFontIndirect(font);
  const kv::GdiObject old = dc.SelectObject(handle);
  for (const Label& label : Labels()) dc.TextOut(label.x, label.y, label.bytes);
  dc.SelectObject(old);
  dc.DeleteObject(handle);
}

double SecondsOf(void (*draw)(QImage&), QImage& image) {
  const auto start = std::chrono::steady_clock::now();
  draw(image);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(benchmark::State& state, void (*raw)(QImage&), void (*dc)(QImage&), int items) {
  QImage image = Canvas();
  raw(image);  // fonts and caches warm for both
  dc(image);
  double rawSeconds = 0, dcSeconds = 0;
  for (auto _ : state) {
    rawSeconds += SecondsOf(raw, image);
    dcSeconds += SecondsOf(dc, image);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["raw_ms"] = rawSeconds * 1000 / runs;
  state.counters["dc_ms"] = dcSeconds * 1000 / runs;
  state.counters["raw/dc"] = dcSeconds > 0 ? rawSeconds / dcSeconds : 0;
  state.SetItemsProcessed(state.iterations() * items);
}

void Lines1M(benchmark::State& state) { Compare(state, RawLines, DcLines, kLines); }
void Lines1MPenPerElement(benchmark::State& state) { Compare(state, RawLines, DcLinesPenPerElement, kLines); }
void Texts100k(benchmark::State& state) { Compare(state, RawTexts, DcTexts, kTexts); }

BENCHMARK(Lines1M)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Lines1MPenPerElement)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Texts100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
