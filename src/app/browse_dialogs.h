#pragma once
// The open-file dialogs for projects and sheets. Each starts in a
// configured folder (which also becomes the process's current directory)
// and hands back the bare file name when the chosen file lies in that
// folder, the full path otherwise, so that a file of the usual folder is
// remembered by its name. Names come back in the model's form (cp1252).

#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/config/config_block.h"

namespace kv {

// filterId names a filter text "description|patterns|...||"; an empty
// extension means none; folder may be null. 1 with the choice in output,
// 0 when the user cancels (output unchanged). The dialog adds the default
// extension to a typed name that has none.
int BrowseForFile(uint32_t filterId, std::string_view defaultExtension, const FolderRecord* folder,
                  std::string& output);

// The same without a default extension in the dialog; with a folder and an
// extension, "." and the extension are added when the result holds no dot.
int BrowseForFileExt(uint32_t filterId, std::string_view extension, const FolderRecord* folder,
                     std::string& output);

// The dialog's filters from a filter text: one per pair, "description
// (patterns)" with the patterns separated by blanks; "*.*" matches every name.
QStringList FileDialogFilters(std::string_view filterText);

}  // namespace kv
