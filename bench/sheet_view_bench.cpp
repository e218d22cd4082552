// The sheet view's whole paint (background, grid, origin axes, reference
// frame, border and elements) of a 1920 x 1080 view, as a repaint of the
// window does it: a generated sheet of 100,000 elements at the fit and at
// zoom 1, and the three sample sheets at the fit. Each iteration paints the
// view and then draws with raw QPainter what that paint put on the device
// (recorded once); the counters give the time of each and raw / view (1.0:
// as fast as raw QPainter; 0.5: the view takes twice as long). The raw
// baseline puts each grid dot with QPainter::drawPoint, where the view
// writes the pixel: the sample sheets are measured with the grid shown, as
// their configuration has it, and without. The target for the sample
// sheets: a repaint within a frame, 16 ms.

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/config_block.h"
#include "data/config_files.h"
#include "data/configuration_reload.h"
#include "data/library_store.h"
#include "data/sheet_document.h"
#include "platform/gdi/recording_dc.h"
#include "raw_qpainter_replay.h"
#include "support/byte_writer.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/window/offscreen_sheet_view.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kLargeElements = 100000;

// One sheet shown in its view, with the raw drawing of the same paint.
struct ViewCase {
  std::unique_ptr<kv::CSchDoc> document;
  std::unique_ptr<kv::OffscreenSheetView> view;
  std::vector<kvbench::RawOp> raw;
  size_t primitives = 0;
  uint8_t gridShown = 1;
};

std::vector<std::unique_ptr<ViewCase>> g_cases;

// The sheet opened and fitted; zoom 1 (about the sheet's centre) when asked.
ViewCase* Prepare(const std::string& path, bool zoomOne, uint8_t gridShown) {
  auto c = std::make_unique<ViewCase>();
  c->gridShown = gridShown;
  kv::g_config.setGridShown(gridShown);
  c->document = std::make_unique<kv::CSchDoc>();
  if (!c->document->OnOpenDocument(path)) return nullptr;
  c->view = std::make_unique<kv::OffscreenSheetView>(*c->document, kWidth, kHeight);
  c->view->InitialUpdate();
  if (zoomOne) {
    const kv::ReferenceFrame& frame = c->document->Frame();
    c->view->Core().ShowAt(1, frame.width / 2 - kWidth / 2, frame.height / 2 - kHeight / 2);
  }
  c->view->Repaint();  // boxes measured, fonts and caches warm
  kv::RecordingDc dc(kv::DeviceCaps{kWidth, kHeight});
  c->view->Core().OnEraseBkgnd(dc);
  c->view->Core().OnDraw(dc);
  c->raw = kvbench::RawOpsOf(dc);
  c->primitives = c->raw.size();
  g_cases.push_back(std::move(c));
  return g_cases.back().get();
}

template <class Draw>
double SecondsOf(Draw&& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Repaint(benchmark::State& state, ViewCase* c) {
  kv::g_config.setGridShown(c->gridShown);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  kvbench::RawDraw(image, c->raw);
  double rawSeconds = 0, viewSeconds = 0;
  for (auto _ : state) {
    rawSeconds += SecondsOf([&] { kvbench::RawDraw(image, c->raw); });
    viewSeconds += SecondsOf([&] { c->view->Repaint(); });
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["zoom"] = c->view->Core().Zoom();
  state.counters["primitives"] = static_cast<double>(c->primitives);
  state.counters["raw_ms"] = rawSeconds * 1000 / runs;
  state.counters["view_ms"] = viewSeconds * 1000 / runs;
  state.counters["raw/view"] = viewSeconds > 0 ? rawSeconds / viewSeconds : 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    kvtest::TempDir folder;
    kvsample::WriteSampleProject(folder.path());
    const std::string large = folder.file("Large.sch");
    kvtest::ByteWriter().bytes(kvsample::LargeSheetBytes(kLargeElements)).writeTo(large);
    setenv("KAVOCFG2", (folder.path() + "/" + kvsample::kSampleConfigFolder + "/").c_str(), 1);
    kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});

    struct Named {
      const char* name;
      std::string path;
      bool zoomOne;
      uint8_t grid;
    };
    const uint8_t grid = kv::g_config.gridShown();
    for (const Named& n : std::vector<Named>{{"Sheet100k/fit", large, false, grid},
                                             {"Sheet100k/zoom1", large, true, grid},
                                             {"Sample/Sheet1/fit", folder.file("Sheet1.sch"), false, grid},
                                             {"Sample/Sheet2/fit", folder.file("Sheet2.sch"), false, grid},
                                             {"Sample/Sheet3/fit", folder.file("Sheet3.sch"), false, grid},
                                             {"Sample/Sheet1/fit/no_grid", folder.file("Sheet1.sch"), false, 0},
                                             {"Sample/Sheet2/fit/no_grid", folder.file("Sheet2.sch"), false, 0}}) {
      ViewCase* c = Prepare(n.path, n.zoomOne, n.grid);
      if (!c) {
        std::fprintf(stderr, "%s does not load\n", n.path.c_str());
        return 1;
      }
      benchmark::RegisterBenchmark(n.name, Repaint, c)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_cases.clear();
    kv::ReleaseLibraries();
  }
  return 0;
}
