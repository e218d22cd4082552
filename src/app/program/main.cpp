// The viewer program: its one application object runs it from start-up to
// shut-down.

#include <string>
#include <vector>

#include "app/sch_app.h"

int main(int argc, char** argv) {
  kv::CSchApp theApp;
  theApp.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  return theApp.Run(argc, argv);
}
