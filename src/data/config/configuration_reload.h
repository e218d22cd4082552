#pragma once
// One reload of the configuration, in the order the application runs it:
// the defaults, the user's configuration file, the project folder over the
// configured project, sheets and library folders, then the symbol libraries
// of the library folder and the line-type and colour file last (its colours
// override those the libraries were converted with).

#include <functional>

namespace kv {

struct ConfigurationReload {
  // A tool without a project keeps the folders the configuration names; the
  // application imposes the project folder (empty while no project is open:
  // the current directory).
  bool keepConfiguredFolders = false;
  // Runs after the folders are settled, before the libraries are loaded.
  std::function<void()> beforeLibraries;
};

// Traces "Read User Config" and "Load Libraries". The result of loading the
// libraries: 1 when every library file was loaded.
int ReloadConfigurationData(const ConfigurationReload& options = {});

}  // namespace kv
