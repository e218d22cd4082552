// Printing a project to PDF through the viewer's own print path, against a
// baseline that draws the same primitives on QPdfWriter in the same run: the
// sample project, and a project of 200 generated sheets of 2,000 elements
// each (LargeSheetBytes). The print path is the unattended "/PRINT" run of
// the whole project from the command line: the application starts on the
// project, the batch run opens each sheet in its window, prints it through
// the view onto the current printer (a PDF file here, which takes every
// page of the run) and closes it. The application's start-up alone is
// measured in the same run and taken off.
//
// The baseline records what each sheet's printed page puts on its device
// (device_recording.h) once, then draws those primitives page by page on one
// QPdfWriter of the printer's page layout and resolution, with raw QPainter
// calls. It leaves out opening the sheets, their windows, the walk, the page
// mapping, the device context's own work and the file's atomic replacement.
// The counters give the time of each, raw/print (target 0.5 or more), and
// the pages printed.

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/sch_app.h"
#include "app_runs.h"
#include "bench_options.h"
#include "data/config/config_block.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/sheet/sheet_document.h"
#include "device_recording.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_info.h"
#include "support/byte_writer.h"
#include "support/project_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/paint/document_ole_items.h"
#include "view/print/sheet_printer.h"

namespace {

constexpr size_t kLargeProjectSheets = 200;
constexpr size_t kLargeSheetElements = 2000;

struct Page {
  std::vector<kvbench::DeviceOp> ops;
  std::vector<kv::ClipRegion> clips;
};

struct PrintCase {
  std::string project;             // the project file
  std::vector<std::string> sheets;  // its sheets, in print order
  std::vector<Page> pages;          // recorded once
};

kvtest::TempDir* g_folder = nullptr;
kvbench::CountingPrompter g_prompter;

std::string ProfilePath() { return g_folder->file("profile.ini"); }

// Runs the application on the arguments, start-up to its end; the seconds
// it took. `status` is its exit status.
double RunApplication(const std::vector<std::string>& arguments, int& status) {
  const auto start = std::chrono::steady_clock::now();
  auto app = std::make_unique<kv::CSchApp>();
  app->SetProfile(std::make_unique<kv::Profile>(QString::fromStdString(ProfilePath())));
  app->SetCommandLine(arguments);
  app->InitInstance();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  status = kvbench::EndApplication(app);
  kv::ResetBatchMode();
  return seconds;
}

// What the page of each sheet puts on a device like the printer's.
void RecordPages(PrintCase& c, QPrinter& printer) {
  kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});
  const kv::Rect area = kv::PrintableArea(printer);
  for (const std::string& sheet : c.sheets) {
    kv::CSchDoc document;
    if (!document.OnOpenDocument(sheet)) continue;
    kv::CSymbol symbol;
    kv::SheetPrinter page(symbol);
    kv::DocumentOleItems items([&document] { return &document; });
    page.SetOleItemHost(&items);
    kvbench::DeviceRecordingDc dc(kv::DeviceCaps{printer.width(), printer.height(), printer.logicalDpiX(),
                                                 printer.logicalDpiY(), true});
    dc.SetMapMode(kv::kMmLoMetric);
    dc.SetGraphicsMode(kv::kGmCompatible);
    page.OnPrint(document, dc, area);
    c.pages.push_back({dc.ops(), dc.clips()});
  }
  kv::ReleaseLibraries();
  kv::g_config.Clear();
}

// As the PDF-file printer takes them: every page of the run in one document.
void RawPrint(const PrintCase& c, const QPrinter& printer, const std::string& pdf) {
  QPdfWriter writer(QString::fromStdString(pdf));
  writer.setPageLayout(printer.pageLayout());
  writer.setResolution(printer.resolution());
  QPainter painter(&writer);
  for (size_t i = 0; i < c.pages.size(); ++i) {
    if (i > 0) writer.newPage();
    kvbench::RawDraw(painter, c.pages[i].ops, c.pages[i].clips);
  }
}

void Measure(benchmark::State& state, PrintCase* c) {
  kv::ChooseCurrentPrinter({"", g_folder->file("printed.pdf")}, QPageSize(QPageSize::A4), QPageLayout::Landscape);
  QPrinter& printer = kv::CurrentPrinter();
  if (c->pages.empty()) RecordPages(*c, printer);
  double printSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    int status = 0;
    const double startUp = RunApplication({"/PROJECT:" + c->project}, status);
    const double run = RunApplication({"/PRINT", "/PROJECT:" + c->project}, status);
    if (status != 0) state.SkipWithError("the run did not print every sheet");
    printSeconds += run - startUp;
    const auto start = std::chrono::steady_clock::now();
    RawPrint(*c, printer, g_folder->file("raw.pdf"));
    rawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  kv::ResetCurrentPrinter();
  const double runs = static_cast<double>(state.iterations());
  state.counters["pages"] = static_cast<double>(c->pages.size());
  state.counters["print_ms"] = printSeconds * 1000 / runs;
  state.counters["raw_ms"] = rawSeconds * 1000 / runs;
  state.counters["raw/print"] = printSeconds > 0 ? rawSeconds / printSeconds : 0;
}

// The 200 sheets beside the sample project, and the project that holds them.
PrintCase LargeProject(const std::string& folder) {
  PrintCase c;
  const std::vector<uint8_t> sheet = kvsample::LargeSheetBytes(kLargeSheetElements);
  std::vector<kvtest::ProjectEntryRecord> entries;
  for (size_t i = 0; i < kLargeProjectSheets; ++i) {
    const std::string name = "Large" + std::to_string(i + 1) + ".sch";
    kvtest::ByteWriter().bytes(sheet).writeTo(folder + name);
    c.sheets.push_back(folder + name);
    entries.push_back(kvtest::ProjectEntry(name, "Generated sheet", std::to_string(i + 1)));
  }
  kvtest::ProjectImage project;
  project.groups = {{"Large", entries}};
  project.build().writeTo(folder + "Large.prg");
  c.project = folder + "Large.prg";
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    kvtest::TempDir folder;
    g_folder = &folder;
    const std::string sample = folder.path() + "/";
    kvsample::WriteSampleProject(sample);
    setenv("KAVOCFG2", (sample + kvsample::kSampleConfigFolder + "/").c_str(), 1);
    kv::SetPrompter(&g_prompter);
    PrintCase sampleProject{.project = sample + kvsample::kSampleProjectName,
                            .sheets = {sample + "Sheet1.sch", sample + "Sheet2.sch", sample + "Sheet3.sch"},
                            .pages = {}};
    PrintCase large = LargeProject(sample);
    benchmark::RegisterBenchmark("Print/SampleProject", Measure, &sampleProject)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("Print/200x2000", Measure, &large)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_prompter.shown != 0) std::fprintf(stderr, "the runs raised %d messages\n", g_prompter.shown);
    kv::SetPrompter(nullptr);
    g_folder = nullptr;
  }
  return 0;
}
