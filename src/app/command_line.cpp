#include "app/command_line.h"

#include <cctype>

#include "platform/core/full_path.h"
#include "platform/core/strings.h"

namespace kv {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    const std::string_view text(argument);
    if (EqualIgnoringAsciiCase(text, kPrintSwitch)) {
      line.print = true;
    } else if (!line.hasProject && text.size() >= kProjectSwitch.size() &&
               EqualIgnoringAsciiCase(text.substr(0, kProjectSwitch.size()), kProjectSwitch)) {
      line.hasProject = true;
      line.projectPath = argument.substr(kProjectSwitch.size());
    }
  }
  return line;
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    parts.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  size_t fileStart = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsPathSeparator(path[i])) fileStart = i + 1;
  }
  parts.directory = std::string(path.substr(0, fileStart));
  const std::string_view file = path.substr(fileStart);
  const size_t dot = file.rfind('.');
  parts.name = std::string(file.substr(0, dot));
  if (dot != std::string_view::npos) parts.extension = std::string(file.substr(dot));
  return parts;
}

}  // namespace kv
