#pragma once
// A program folder of its own for each test: copies of the trace library,
// the language module, the tab-bar library and the recording start-up
// library, as the test asks;
// the sample project with its configuration (KAVOCFG2); a profile file; and
// one log that the trace library and the start-up library both append to.
// Start() runs the application's start-up, Stop() its shut-down.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sch_app.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace kvtest {

struct ProgramFolder {
  bool traceLibrary = true;
  bool languageModule = true;
  bool logoLibrary = true;
  bool tabBarLibrary = true;
};

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(ProgramFolder{}); }
  void TearDown() override;

  // Lays out the program folder anew (before Start).
  void Prepare(const ProgramFolder& folder);

  // Makes the application and runs InitInstance with these arguments.
  bool Start(std::vector<std::string> arguments = {});
  // Takes the main window down as the framework does, then ExitInstance.
  // Returns what the shut-down returns: the program's exit status.
  int Stop();

  // The second column of every line of the log, in order.
  std::vector<std::string> Events() const;
  // The lines whose event is `name`: "event|detail".
  std::vector<std::string> EventsNamed(const std::string& name) const;

  kv::Profile& profile() { return app->GetProfile(); }
  std::string profilePath() const { return dir.file("profile.ini"); }
  std::string sampleFolder() const { return dir.path() + "/sample/"; }
  std::string programFolder() const { return dir.path() + "/program/"; }
  // True while the program folder's start-up library is loaded.
  bool LogoLibraryLoaded() const;

  TempDir dir;
  std::string log;
  RecordingPrompter prompter;
  std::unique_ptr<kv::CSchApp> app;
};

// The names in `expected` appear in `events` in this order (others between).
::testing::AssertionResult InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected);

}  // namespace kvtest
