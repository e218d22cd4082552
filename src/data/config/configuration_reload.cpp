/*
 * Resets, reads and overrides the global configuration in sequence. Later steps write over values
 * left by earlier ones, so the order of calls decides which value wins.
 */
#include "data/config/configuration_reload.h"

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "platform/core/trace.h"

namespace kv {

int ReloadConfigurationData(const ConfigurationReload& options) {
  // Copied by value, because the reset below clears g_config.
  const FolderRecord project = g_config.folder(kFolderProject);
  ResetConfigDefaults();
  Trace("Read User Config");
  LoadUserAndConfig(0);
  if (!options.keepConfiguredFolders) {
    for (const int record : {kFolderProject, kFolderLibrary, kFolderSheets}) g_config.setFolder(record, project);
  }
  if (options.beforeLibraries) options.beforeLibraries();
  Trace("Load Libraries");
  const int loaded = LoadLibraries();
  ReadLinesAndColorsFile();
  return loaded;
}

}  // namespace kv
