#pragma once
// Runs one of the developer tools as a program, through the shell, and
// keeps what it printed and how it ended.

#include <string>

namespace kvtest {

struct ToolRun {
  int status = -1;  // the exit status; -1 when the program did not end normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// A text as one word of the shell, quoted.
std::string ShellQuoted(const std::string& text);

// Runs `command` (shell syntax, the program and its arguments already quoted).
ToolRun RunTool(const std::string& command);

}  // namespace kvtest
