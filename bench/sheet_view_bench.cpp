// The sheet view's paint of a 1920 x 1080 view, as the window paints it,
// against a baseline that draws the same pixels the same way in the same
// run (device_recording.h): a generated sheet (LargeSheetBytes, 100,000
// elements or `--large N`) at the fit (in bands, and on the paint's thread
// alone: one_thread), at zoom 1, and one line-scroll step at zoom 1 (the
// pixels moved, the uncovered strip painted, as the window does it); and the three sample sheets at the fit, with the grid their
// configuration shows and without it. Each iteration paints the view and
// draws the baseline; the counters give the time of each and raw / view
// (1.0: as fast as the baseline; 2.0: twice as fast, as bands on several
// threads may be), the processor time of the view's paint on all its
// threads (view_cpu_ms), the primitives drawn, the records walked and the
// bands of the view's last paint, and the process's peak resident memory.
//
// The baseline draws what the paint put on its device, recorded once:
// fills, ellipses, arcs and wide lines through QPainter, one-pixel lines
// through the project's own rasteriser, pixels (the grid dots) and the
// pixels of texts' glyphs written into the image, as the view draws them
// (texts the device context draws through QPainter, through QPainter too),
// in the paint's clip and raster operations, on one thread. It leaves out the view's and the device
// context's own work; each case checks before it measures that the
// baseline's pixels are the view's, and says so when they are not.
// Targets: the fit at raw/view 4 or more (bands), zoom 1 at 0.9 or more,
// the scroll step within 16 ms.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench_options.h"
#include "data/config/config_block.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/sheet/sheet_document.h"
#include "device_recording.h"
#include "platform/core/window_codes.h"
#include "support/byte_writer.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/window/offscreen_sheet_view.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
size_t g_largeElements = 100000;

enum class Step { kRepaint, kScroll };

struct Recording {
  std::vector<kvbench::DeviceOp> ops;
  std::vector<kv::ClipRegion> clips;
};

// One sheet shown in its view, with the baseline of the same paint.
struct ViewCase {
  std::unique_ptr<kv::CSchDoc> document;
  std::unique_ptr<kv::OffscreenSheetView> view;
  Step step = Step::kRepaint;
  uint8_t gridShown = 1;
  Recording repaint;
  Recording down, up;    // the strips of a line step down and back up
  int32_t lineStep = 0;  // pixels a line step moves
  bool samePixels = true;
};

std::vector<std::unique_ptr<ViewCase>> g_cases;

// The paint the view makes now, recorded: erase and draw in the region.
Recording Record(kv::SchViewCore& core, const kv::Rect& region) {
  kvbench::DeviceRecordingDc dc(kv::DeviceCaps{kWidth, kHeight});
  dc.SetVisibleRegion(kv::ClipRegion(region));
  core.OnEraseBkgnd(dc);
  core.OnDraw(dc);
  return {dc.ops(), dc.clips()};
}

// The pixels moved as the view's ScrollWindow moves them.
void MovePixels(QImage& image, int32_t dy) {
  const QImage before = image.copy();
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRect(dy < 0 ? QRect(0, 0, kWidth, kHeight + dy) : QRect(0, dy, kWidth, kHeight - dy));
  painter.drawImage(0, dy, before);
}

void RawScroll(QImage& image, const Recording& strip, int32_t dy) {
  MovePixels(image, dy);
  kvbench::RawDraw(image, strip.ops, strip.clips);
}

// One line step of the view and its paint; the strip it paints.
kv::Rect ScrollView(ViewCase& c, uint32_t code) {
  c.view->Core().OnVScroll(code, 0);
  kv::Rect strip;
  c.view->GetUpdateRect(&strip);
  return strip;
}

ViewCase* Prepare(const std::string& path, bool zoomOne, Step step, uint8_t gridShown, size_t maxBands) {
  auto c = std::make_unique<ViewCase>();
  c->step = step;
  c->gridShown = gridShown;
  kv::g_config.setGridShown(gridShown);
  c->document = std::make_unique<kv::CSchDoc>();
  if (!c->document->OnOpenDocument(path)) return nullptr;
  c->view = std::make_unique<kv::OffscreenSheetView>(*c->document, kWidth, kHeight);
  c->view->InitialUpdate();
  c->view->Core().ElementPaint().options().maxBands = maxBands;
  if (zoomOne) {
    const kv::ReferenceFrame& frame = c->document->Frame();
    c->view->Core().ShowAt(1, frame.width / 2 - kWidth / 2, frame.height / 2 - kHeight / 2);
  }
  c->view->Repaint();  // boxes measured, the index made, fonts and caches warm
  c->view->Repaint();
  const kv::Rect client{0, 0, kWidth, kHeight};
  c->repaint = Record(c->view->Core(), client);
  QImage raw(kWidth, kHeight, QImage::Format_RGB32);
  kvbench::RawDraw(raw, c->repaint.ops, c->repaint.clips);
  c->samePixels = raw == c->view->Image();
  if (step == Step::kScroll) {
    const int32_t originY = c->view->Core().OriginY();
    const kv::Rect downStrip = ScrollView(*c, kv::SB_LINEDOWN);
    c->lineStep = (originY - c->view->Core().OriginY()) / c->view->Core().Zoom();
    c->down = Record(c->view->Core(), downStrip);
    c->view->Paint();
    RawScroll(raw, c->down, c->lineStep);
    c->samePixels = c->samePixels && raw == c->view->Image();
    const kv::Rect upStrip = ScrollView(*c, kv::SB_LINEUP);
    c->up = Record(c->view->Core(), upStrip);
    c->view->Paint();
    RawScroll(raw, c->up, -c->lineStep);
    c->samePixels = c->samePixels && raw == c->view->Image();
  }
  g_cases.push_back(std::move(c));
  return g_cases.back().get();
}

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <class Draw>
double SecondsOf(Draw&& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The wall seconds of the draw; the processor seconds of all threads added to cpu.
template <class Draw>
double SecondsOf(Draw&& draw, double& cpu) {
  const double startCpu = ProcessSeconds();
  const double seconds = SecondsOf(draw);
  cpu += ProcessSeconds() - startCpu;
  return seconds;
}

void Measure(benchmark::State& state, ViewCase* c) {
  if (!c->samePixels) state.SkipWithError("the baseline does not draw the view's pixels");
  kv::g_config.setGridShown(c->gridShown);
  QImage image = c->view->Image().copy();
  double rawSeconds = 0, viewSeconds = 0, viewCpu = 0;
  size_t primitives = 0;
  for (auto _ : state) {
    if (c->step == Step::kRepaint) {
      rawSeconds += SecondsOf([&] { kvbench::RawDraw(image, c->repaint.ops, c->repaint.clips); });
      viewSeconds += SecondsOf([&] { c->view->Repaint(); }, viewCpu);
      primitives = c->repaint.ops.size();
    } else {
      // Down and back up, so that the view stays where it is.
      rawSeconds += SecondsOf([&] { RawScroll(image, c->down, c->lineStep); });
      rawSeconds += SecondsOf([&] { RawScroll(image, c->up, -c->lineStep); });
      viewSeconds += SecondsOf([&] {
        ScrollView(*c, kv::SB_LINEDOWN);
        c->view->Paint();
      }, viewCpu);
      viewSeconds += SecondsOf([&] {
        ScrollView(*c, kv::SB_LINEUP);
        c->view->Paint();
      }, viewCpu);
      primitives = (c->down.ops.size() + c->up.ops.size()) / 2;
    }
  }
  const double steps = static_cast<double>(state.iterations()) * (c->step == Step::kScroll ? 2 : 1);
  const kv::IndexedPaint& paint = c->view->Core().ElementPaint();
  state.counters["zoom"] = c->view->Core().Zoom();
  state.counters["primitives"] = static_cast<double>(primitives);
  state.counters["walked"] = static_cast<double>(paint.lastWalked());
  state.counters["bands"] = static_cast<double>(paint.lastBands());
  state.counters["raw_ms"] = rawSeconds * 1000 / steps;
  state.counters["view_ms"] = viewSeconds * 1000 / steps;
  state.counters["view_cpu_ms"] = viewCpu * 1000 / steps;
  state.counters["raw/view"] = viewSeconds > 0 ? rawSeconds / viewSeconds : 0;
  state.counters["peak_MB"] = kvbench::PeakMegabytes();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!kvbench::TakeLargeArgument(argc, argv, g_largeElements)) {
    std::fprintf(stderr, "usage: sheet_view_bench [--large ELEMENTS] [benchmark options]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    kvtest::TempDir folder;
    kvsample::WriteSampleProject(folder.path());
    const std::string large = folder.file("Large.sch");
    kvtest::ByteWriter().bytes(kvsample::LargeSheetBytes(g_largeElements)).writeTo(large);
    setenv("KAVOCFG2", (folder.path() + "/" + kvsample::kSampleConfigFolder + "/").c_str(), 1);
    kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});

    struct Named {
      std::string name;
      std::string path;
      bool zoomOne;
      Step step;
      uint8_t grid;
      size_t maxBands = 0;  // 0: a band for each drawing thread; 1: on the paint's thread only
    };
    const uint8_t grid = kv::g_config.gridShown();
    const std::string sheet = "Sheet" + std::to_string(g_largeElements / 1000) + "k";
    for (const Named& n : std::vector<Named>{
             {sheet + "/fit", large, false, Step::kRepaint, grid},
             {sheet + "/fit/one_thread", large, false, Step::kRepaint, grid, 1},
             {sheet + "/zoom1", large, true, Step::kRepaint, grid},
             {sheet + "/zoom1/line_scroll", large, true, Step::kScroll, grid},
             {"Sample/Sheet1/fit", folder.file("Sheet1.sch"), false, Step::kRepaint, grid},
             {"Sample/Sheet2/fit", folder.file("Sheet2.sch"), false, Step::kRepaint, grid},
             {"Sample/Sheet3/fit", folder.file("Sheet3.sch"), false, Step::kRepaint, grid},
             {"Sample/Sheet1/fit/no_grid", folder.file("Sheet1.sch"), false, Step::kRepaint, 0},
             {"Sample/Sheet2/fit/no_grid", folder.file("Sheet2.sch"), false, Step::kRepaint, 0}}) {
      ViewCase* c = Prepare(n.path, n.zoomOne, n.step, n.grid, n.maxBands);
      if (!c) {
        std::fprintf(stderr, "%s does not load\n", n.path.c_str());
        return 1;
      }
      benchmark::RegisterBenchmark(n.name.c_str(), Measure, c)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_cases.clear();
    kv::ReleaseLibraries();
  }
  std::printf("peak resident memory: %.1f MB\n", kvbench::PeakMegabytes());
  return 0;
}
