#include "app_fixture.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/display_fonts.h"
#include "app/language_resources.h"
#include "data/config/config_block.h"
#include "data/import/old_text_font.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/sheet/sheet_creation.h"
#include "platform/core/dynamic_library.h"
#include "platform/core/error_box.h"
#include "platform/qt/main_frame_window.h"
#include "tools/sample_generator/sample_project.h"

namespace kvtest {

namespace {

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

void AppFixture::Prepare(const ProgramFolder& folder) {
  namespace fs = std::filesystem;
  kv::SetProgramDirectoryForTesting("");
  const std::string built = kv::ProgramDirectory();
  fs::remove_all(programFolder());
  fs::create_directories(programFolder());
  if (folder.traceLibrary) fs::copy_file(built + "libKavoDeb.so", programFolder() + "libKavoDeb.so");
  if (folder.languageModule) fs::copy_file(built + "libParlox.so", programFolder() + "libParlox.so");
  if (folder.logoLibrary) fs::copy_file(KV_RECORDING_COFRIN, programFolder() + "libCofrin.so");
  if (folder.tabBarLibrary) fs::copy_file(built + "libTabrix.so", programFolder() + "libTabrix.so");
  kv::SetProgramDirectoryForTesting(programFolder());

  if (!fs::exists(sampleFolder())) kvsample::WriteSampleProject(sampleFolder());
  const std::string config = sampleFolder() + "config/";
  ::setenv("KAVOCFG2", config.c_str(), 1);
  log = dir.file("events.log");
  ::setenv("KAVODEB_LOG", log.c_str(), 1);
  ::setenv("COFRIN_LOG", log.c_str(), 1);
}

void AppFixture::TearDown() {
  if (app) Stop();
  ::unsetenv("KAVOCFG2");
  ::unsetenv("KAVODEB_LOG");
  ::unsetenv("COFRIN_LOG");
  ::unsetenv("COFRIN_KEEP_LOGO");
  kv::SetProgramDirectoryForTesting("");
  kv::SetDisplayFontFamiliesForTesting(std::nullopt);
  kv::ResetLanguageResourcesForTesting();
  kv::ResetLibrariesForTesting();
  kv::ClearProjectForTesting();
  kv::ResetBatchMode();
  kv::ResetSheetCreation();
  kv::g_config.Clear();
  kv::ResetConvertFontForTesting();
}

bool AppFixture::Start(std::vector<std::string> arguments) {
  app = std::make_unique<kv::CSchApp>();
  app->SetProfile(std::make_unique<kv::Profile>(QString::fromStdString(profilePath())));
  app->SetCommandLine(std::move(arguments));
  return app->InitInstance();
}

int AppFixture::Stop() {
  delete kv::MainFrameWindow::Instance();
  FlushDeletes();
  const int status = app->ExitInstance();
  app.reset();
  FlushDeletes();
  return status;
}

std::vector<std::string> AppFixture::Events() const {
  std::vector<std::string> out;
  for (const std::string& line : EventsNamed("")) out.push_back(line.substr(0, line.find('|')));
  return out;
}

std::vector<std::string> AppFixture::EventsNamed(const std::string& name) const {
  std::vector<std::string> out;
  std::istringstream lines(ReadFileBytes(log));
  std::string line;
  while (std::getline(lines, line)) {
    const size_t first = line.find('\t');
    if (first == std::string::npos) continue;
    const size_t second = line.find('\t', first + 1);
    const std::string event = line.substr(first + 1, second - first - 1);
    const std::string detail = second == std::string::npos ? "" : line.substr(second + 1);
    if (name.empty() || event == name) out.push_back(event + "|" + detail);
  }
  return out;
}

bool AppFixture::LogoLibraryLoaded() const {
  const std::string path = programFolder() + "libCofrin.so";
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  ::dlclose(handle);
  return true;
}

::testing::AssertionResult InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& event : events) {
    if (at < expected.size() && event == expected[at]) ++at;
  }
  if (at == expected.size()) return ::testing::AssertionSuccess();
  std::string all;
  for (const std::string& event : events) all += event + "\n";
  return ::testing::AssertionFailure() << "\"" << expected[at] << "\" missing or out of order in:\n" << all;
}

}  // namespace kvtest
