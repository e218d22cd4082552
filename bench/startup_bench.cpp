// Start-up of the viewer to its first shown main window, offscreen, with the
// sample configuration and the stand-in libraries beside the program: the
// application object made, InitInstance run on "/PROJECT:" and the sample
// project, and the event loop turned until the main window is exposed.
// Shut-down is outside the measured time. Each repetition is one start;
// the aggregate rows give the median.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/sch_app.h"
#include "app_runs.h"
#include "bench_options.h"
#include "platform/qt/main_frame_window.h"

namespace {

const std::string kSample = KV_SAMPLE_DIR "/";

bool WaitUntilExposed(QWidget* window) {
  QElapsedTimer waited;
  waited.start();
  while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
    if (waited.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void BM_StartUpToShownMainWindow(benchmark::State& state) {
  const std::string profile = (std::filesystem::temp_directory_path() / "kv_startup_bench.ini").string();
  kvbench::CountingPrompter prompter(kv::PromptAnswer::Ok);
  kv::SetPrompter(&prompter);
  for (auto _ : state) {
    std::filesystem::remove(profile);
    const auto begin = std::chrono::steady_clock::now();
    auto app = std::make_unique<kv::CSchApp>();
    app->SetProfile(std::make_unique<kv::Profile>(QString::fromStdString(profile)));
    app->SetCommandLine({"/PROJECT:" + kSample + "Sample.prg"});
    const bool started = app->InitInstance();
    kv::MainFrameWindow* main = kv::MainFrameWindow::Instance();
    const bool shown = started && main && WaitUntilExposed(main);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    if (!shown) state.SkipWithError("the main window was not shown");

    kvbench::EndApplication(app);
  }
  kv::SetPrompter(nullptr);
  std::filesystem::remove(profile);
}

BENCHMARK(BM_StartUpToShownMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("KAVOCFG2", (kSample + "config/").c_str(), 0);
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
