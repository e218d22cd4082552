#pragma once
// A program that leaves a mark each time it is started: a shell script that
// appends each of its arguments on a line of its own, then "--", to a marker
// file. Its absence proves that nothing started it.

#include <string>
#include <vector>

namespace kvtest {

struct MarkerProgram {
  std::string program;  // the executable script
  std::string marker;   // the file it appends to

  // The lines written so far (none when it never ran).
  std::vector<std::string> Marks() const;
};

// Writes the script and names its marker file, both in `folder`.
MarkerProgram WriteMarkerProgram(const std::string& folder);

}  // namespace kvtest
