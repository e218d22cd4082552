/*
 * Runs a command line through popen, taking standard output from the pipe and standard error from
 * a file in a temporary folder.
 */
#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_dir.h"

namespace kvtest {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A quote closes the word, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ToolRun RunTool(const std::string& command) {
  ToolRun run;
  TempDir dir;
  const std::string errors = dir.file("stderr");
  FILE* pipe = ::popen((command + " 2>" + ShellQuoted(errors)).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  // pclose waits for the program to end, so the error file is complete when read.
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFileBytes(errors);
  return run;
}

}  // namespace kvtest
