#pragma once
// How a project entry that is not a sheet reaches another program: either
// the program its entry names, started with an argument list (no shell, so
// no character of a file name can change what runs), or the desktop's
// default application for the file. Names are resolved here, on this
// machine: the entry's file against the project's sheets folder, a program
// name that holds a folder through the model's path resolution.

#include <functional>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/project/project.h"

namespace kv {

struct DocumentLaunch {
  enum class Kind {
    DefaultOpen,  // the desktop's default application opens the file
    Program,      // `program` with `arguments`
  };
  Kind kind = Kind::DefaultOpen;
  std::string program;
  std::vector<std::string> arguments;
  std::string file;  // the entry's file on this machine
};

// The launch that opening an entry asks for: with a program, the file is its
// one argument. Nothing is ever handed out to be printed.
DocumentLaunch PlanDocumentLaunch(const CKavoDrw& entry, const FolderRecord& sheets);

// Starts what the plan says; the outcome is not examined.
void StartDocument(const DocumentLaunch& launch);

// Replaces the starting (tests record the plans); an empty function restores it.
void SetDocumentStarter(std::function<void(const DocumentLaunch&)> starter);

}  // namespace kv
