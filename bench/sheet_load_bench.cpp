// Loading a generated sheet (LargeSheetBytes, 100,000 elements or `--large
// N`) through the sheet document (header, list, record and symbol check, OLE
// binding) against reading the same file into memory and nothing else. Each
// iteration does both; the counters give the time of each, read/load, the
// loading's speed as a share of the plain read's (1.0: as fast), and the
// process's peak resident memory. The target is at least 0.5.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_options.h"
#include "data/config/config_block.h"
#include "data/library/library_store.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/byte_source.h"
#include "platform/core/strings.h"
#include "platform/core/user_prompt.h"
#include "resources/program_resources.h"
#include "tools/sample_generator/sample_project.h"

namespace {

size_t g_elements = 100000;


void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The sheet and the sample library beside it, the library loaded.
struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/sheet_load_bench.XXXXXX";
    folder = ::mkdtemp(pattern);
    sheet = (folder / "Large.sch").string();
    WriteFile(sheet, kvsample::LargeSheetBytes(g_elements));
    WriteFile(folder / kvsample::kSampleLibraryName, kvsample::SampleLibraryBytes());
    kv::UseProgramResources();
    kv::SetPrompter(&prompter);
    kv::FolderRecord record{};
    kv::CopyStringLimited(record.directory, (folder.string() + "/").c_str());
    kv::g_config.setFolder(kv::kFolderLibrary, record);
    kv::LoadLibraries();
  }
  ~Fixture() {
    kv::SetPrompter(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::string sheet;
  kvbench::CountingPrompter prompter;  // a well-formed sheet raises nothing
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}


void SheetLoad(benchmark::State& state) {
  static Fixture fixture;
  double readSeconds = 0, loadSeconds = 0;
  uint32_t used = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!kv::ReadWholeFile(fixture.sheet, &bytes, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(bytes.data());
    readSeconds += Seconds(start);

    start = std::chrono::steady_clock::now();
    {
      kv::CSchDoc doc;
      if (!doc.OnOpenDocument(fixture.sheet)) state.SkipWithError("the sheet did not load");
      used = doc.Elements().used();
      benchmark::DoNotOptimize(used);
    }
    loadSeconds += Seconds(start);
  }
  if (fixture.prompter.shown != 0) state.SkipWithError("loading the sheet raised messages");
  const double runs = static_cast<double>(state.iterations());
  state.counters["read_ms"] = readSeconds * 1000 / runs;
  state.counters["load_ms"] = loadSeconds * 1000 / runs;
  state.counters["read/load"] = loadSeconds > 0 ? readSeconds / loadSeconds : 0;
  state.counters["list_MB"] = used / 1e6;
  state.counters["peak_MB"] = kvbench::PeakMegabytes();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_elements));
}

}  // namespace

int main(int argc, char** argv) {
  if (!kvbench::TakeLargeArgument(argc, argv, g_elements)) {
    std::fprintf(stderr, "usage: sheet_load_bench [--large ELEMENTS] [benchmark options]\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  const std::string name = "SheetLoad" + std::to_string(g_elements / 1000) + "k";
  benchmark::RegisterBenchmark(name.c_str(), SheetLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("peak resident memory: %.1f MB\n", kvbench::PeakMegabytes());
  return 0;
}
