// Loads a sheet, project or library through the data layer and prints it:
//   sheetdump [--json] FILE
// Exits 0 after a load, 1 after a load that failed, 2 on wrong arguments.

#include <cstdio>
#include <string>
#include <string_view>

#include "file_dump.h"

int main(int argc, char** argv) {
  bool json = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg(argv[i]);
    if (arg == "--json" && !json) {
      json = true;
    } else if (path.empty() && !arg.empty()) {
      path = arg;
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: sheetdump [--json] FILE\n");
    return 2;
  }
  const kvtools::FileDump dump = kvtools::DumpFile(path);
  const std::string text = json ? kvtools::DumpJson(dump) : kvtools::DumpText(dump);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return dump.loaded ? 0 : 1;
}
