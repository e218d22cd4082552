// The screen painter alone (the walk over the whole list, on one thread,
// no index) drawing a generated sheet of 100,000 elements at the fit zoom
// into a 1920 x 1080 image, against the baseline of device_recording.h
// drawing the same pixels the same way (what the painter put on its device,
// recorded once). Each iteration draws both ways; the counters give the
// time of each and raw / painter (1.0: as fast; 0.5: the painter takes twice
// as long).

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "device_recording.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "support/paint_fixture.h"
#include "view/paint/screen_painter.h"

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

// What the painter put on its device, recorded once; made before the
// application goes.
std::vector<kvbench::DeviceOp> g_ops;
std::vector<kv::ClipRegion> g_clips;

const std::vector<kvbench::DeviceOp>& RawOps() {
  if (g_ops.empty()) {
    kvbench::DeviceRecordingDc dc(kv::DeviceCaps{kWidth, kHeight});
    TheSheet().Paint(dc);
    g_ops = dc.ops();
    g_clips = dc.clips();
  }
  return g_ops;
}

void RawDraw(QImage& image) { kvbench::RawDraw(image, RawOps(), g_clips); }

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
  image.fill(Qt::white);
  PainterDraw(image);  // boxes measured, fonts and caches warm for both
  QImage raw(kWidth, kHeight, QImage::Format_RGB32);
  raw.fill(Qt::white);
  RawDraw(raw);
  if (!(raw == image)) state.SkipWithError("the baseline does not draw the painter's pixels");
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
  g_clips.clear();
  kv::ReleaseLibraries();
  return 0;
}
