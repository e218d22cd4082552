#pragma once
// Runs another program as the tests' own child: its arguments as given
// (never through a shell), the environment with some settings changed, in a
// working folder; its status and both outputs come back. A program that
// runs past its time is killed.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvtest {

struct ProgramResult {
  bool started = false;
  int status = -1;  // the exit status; 128 + the signal that ended it
  bool timedOut = false;
  std::string out;
  std::string err;
};

// A setting with no value is removed from the child's environment.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ProgramOptions {
  EnvironmentChanges environment{};
  std::string workingFolder{};
  int timeoutSeconds = 120;
};

// argv[0] is looked up on PATH unless it holds a slash.
ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options = {});

// The path of a program of that name on PATH or in the system folders;
// empty when there is none.
std::string FindProgram(const std::string& name);
inline bool ProgramOnPath(const std::string& name) { return !FindProgram(name).empty(); }

}  // namespace kvtest
