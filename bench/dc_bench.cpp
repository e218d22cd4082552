// The QPainter device context against raw QPainter drawing the same into
// the same kind of image, in one run: 1,000,000 short lines and 100,000
// texts. The summary at the end gives raw time / Dc time (1.0: as fast).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>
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
      label.bytes = "K" + std::to_string(n(random)) + "-X";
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

void RawLines(benchmark::State& state) {
  QImage image = Canvas();
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 0, 128), 0));
    for (const Line& line : Lines()) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void DcLines(benchmark::State& state) {
  QImage image = Canvas();
  for (auto _ : state) {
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
  state.SetItemsProcessed(state.iterations() * kLines);
}

QFont RawFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void RawTexts(benchmark::State& state) {
  QImage image = Canvas();
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setFont(RawFont());
    painter.setPen(QColor(0, 0, 0));
    for (const Label& label : Labels()) painter.drawText(label.x, label.y, label.text);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}

void DcTexts(benchmark::State& state) {
  QImage image = Canvas();
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", -13);
  for (auto _ : state) {
    kv::QPainterDc dc(image);
    dc.SetBkMode(kv::kBkTransparent);
    dc.SetTextAlign(kv::kTaLeft | kv::kTaBaseline);
    const kv::GdiObject handle = dc.CreateFontIndirect(font);
    const kv::GdiObject old = dc.SelectObject(handle);
    for (const Label& label : Labels()) dc.TextOut(label.x, label.y, label.bytes);
    dc.SelectObject(old);
    dc.DeleteObject(handle);
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}

// As the sheet's drawers do it: a pen made, selected and deleted per line.
void DcLinesPenPerElement(benchmark::State& state) {
  QImage image = Canvas();
  for (auto _ : state) {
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
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(RawLines)->Unit(benchmark::kMillisecond);
BENCHMARK(DcLines)->Unit(benchmark::kMillisecond);
BENCHMARK(DcLinesPenPerElement)->Unit(benchmark::kMillisecond);
BENCHMARK(RawTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(DcTexts)->Unit(benchmark::kMillisecond);

// Prints the usual table, then raw time / Dc time for each pair.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("lines", "RawLines", "DcLines");
    Ratio("lines, pen per element", "RawLines", "DcLinesPenPerElement");
    Ratio("texts", "RawTexts", "DcTexts");
  }

 private:
  void Ratio(const char* what, const std::string& raw, const std::string& dc) {
    if (!seconds_.count(raw) || !seconds_.count(dc) || seconds_[dc] <= 0) return;
    std::cout << "ratio raw / Dc, " << what << ": " << seconds_[raw] / seconds_[dc] << "\n";
  }
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
