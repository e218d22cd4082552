#include "app/document_launch.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"

namespace kv {

namespace {

std::function<void(const DocumentLaunch&)>& Starter() {
  static std::function<void(const DocumentLaunch&)> starter;
  return starter;
}

// A program given with a folder or a drive is a model path; a bare name is
// looked up on the search path when it starts.
std::string ResolveProgram(const std::string& program) {
  if (program.find_first_of("\\/:") == std::string::npos) return program;
  return ToLinuxPath(program);
}

QString Local(const std::string& path) { return QString::fromStdString(path); }

void StartOnThisMachine(const DocumentLaunch& launch) {
  switch (launch.kind) {
    case DocumentLaunch::Kind::DefaultOpen:
      QDesktopServices::openUrl(QUrl::fromLocalFile(Local(launch.file)));
      return;
    case DocumentLaunch::Kind::Program: {
      QStringList arguments;
      for (const std::string& argument : launch.arguments) arguments << Local(argument);
      QProcess::startDetached(Local(launch.program), arguments);
      return;
    }
  }
}

}  // namespace

DocumentLaunch PlanDocumentLaunch(const CKavoDrw& entry, const FolderRecord& sheets) {
  DocumentLaunch launch;
  // Absolute, so that no file name can pass for an option of the program.
  std::error_code error;
  const std::string file = ToLinuxPath(MakeFullPath(sheets.driveText(), sheets.directoryText(), entry.name));
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  launch.file = error ? file : absolute.lexically_normal().string();
  if (entry.program.empty()) {
    launch.kind = DocumentLaunch::Kind::DefaultOpen;
    return launch;
  }
  launch.kind = DocumentLaunch::Kind::Program;
  launch.program = ResolveProgram(entry.program);
  launch.arguments.push_back(launch.file);
  return launch;
}

void StartDocument(const DocumentLaunch& launch) {
  if (Starter()) {
    Starter()(launch);
    return;
  }
  StartOnThisMachine(launch);
}

void SetDocumentStarter(std::function<void(const DocumentLaunch&)> starter) { Starter() = std::move(starter); }

}  // namespace kv
