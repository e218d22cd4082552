#pragma once
// The program's command line, taken from its arguments as given: "/PRINT"
// and "/PROJECT:<path>" are switches only as whole arguments (letter case
// aside); the path keeps its letter case and its length.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

inline constexpr std::string_view kPrintSwitch = "/PRINT";
inline constexpr std::string_view kProjectSwitch = "/PROJECT:";

struct CommandLine {
  bool print = false;        // an argument "/PRINT"
  bool hasProject = false;   // an argument that starts with "/PROJECT:"
  std::string projectPath;   // what follows the switch in the first such argument
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// A path in its parts: drive ("C:"), directory with its trailing separator,
// file name without and extension with its dot. '/' and '\' both separate.
struct PathParts {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};

PathParts SplitPath(std::string_view path);

}  // namespace kv
