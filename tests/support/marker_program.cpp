#include "support/marker_program.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace kvtest {

std::vector<std::string> MarkerProgram::Marks() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFileBytes(marker));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

MarkerProgram WriteMarkerProgram(const std::string& folder) {
  namespace fs = std::filesystem;
  MarkerProgram made{folder + "/mark.sh", folder + "/started.txt"};
  std::ofstream(made.program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << made.marker
                              << "'\necho -- >> '" << made.marker << "'\n";
  fs::permissions(made.program, fs::perms::owner_all, fs::perm_options::add);
  return made;
}

}  // namespace kvtest
