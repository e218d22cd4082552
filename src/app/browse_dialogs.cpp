#include "app/browse_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/resource_source.h"
#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string ToLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Both name the same file: the same name in the same folder, links resolved.
bool SameFile(const fs::path& a, const fs::path& b) {
  if (a.filename() != b.filename()) return false;
  std::error_code ea, eb;
  const fs::path folderA = fs::weakly_canonical(a.parent_path(), ea);
  const fs::path folderB = fs::weakly_canonical(b.parent_path(), eb);
  if (ea || eb) return a.parent_path().lexically_normal() == b.parent_path().lexically_normal();
  return folderA == folderB;
}

// The chosen file's path; none when the user cancels.
std::optional<QString> RunOpenDialog(std::string_view filterText, std::string_view defaultExtension,
                                     const QString& initialDirectory) {
  QFileDialog dialog(QApplication::activeWindow(), QString(), initialDirectory);
  // Qt's own dialog: it starts where it is told and reports the path as chosen.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = FileDialogFilters(filterText);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(Cp1252ToQString(defaultExtension));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return QFileInfo(files.front()).absoluteFilePath();
}

int Browse(uint32_t filterId, std::string_view defaultExtension, const FolderRecord* folder, std::string& output) {
  const std::string filterText = LoadResourceString(filterId);
  std::string drive, directory;
  QString initialDirectory;
  if (folder) {
    drive = folder->driveText();
    directory = folder->directoryText();
    const std::string start = ToLinuxPath(MakeFullPath(drive, directory, ""));
    if (!start.empty()) {
      initialDirectory = FromLocalPath(start);
      std::error_code ignored;
      fs::current_path(start, ignored);
    }
  }
  // Without a folder of its own the dialog starts in the current directory,
  // not where an earlier dialog ended.
  if (initialDirectory.isEmpty()) initialDirectory = QDir::currentPath();

  const std::optional<QString> chosen = RunOpenDialog(filterText, defaultExtension, initialDirectory);
  if (!chosen) return 0;
  const std::string pathName = QStringToCp1252(*chosen);
  // The dialog's buffer holds 260 characters with the terminator.
  if (pathName.size() > kMaxPathChars) return 0;
  const std::string fileName = QStringToCp1252(QFileInfo(*chosen).fileName());

  output = pathName;
  if (folder) {
    const std::string full = MakeFullPath(drive, directory, fileName);
    const std::string local = full.empty() ? std::string() : ToLinuxPath(full);
    if (!local.empty() && local.front() == '/' && SameFile(local, ToLocalPath(*chosen))) output = fileName;
  }
  return 1;
}

// "*.*" of the filter texts matches every name, also one without a dot.
QString DialogPattern(const QString& pattern) { return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern; }

}  // namespace

QStringList FileDialogFilters(std::string_view filterText) {
  const QStringList parts = Cp1252ToQString(filterText).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    if (description.isEmpty()) break;
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << DialogPattern(pattern.trimmed());
    }
    filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

int BrowseForFile(uint32_t filterId, std::string_view defaultExtension, const FolderRecord* folder,
                  std::string& output) {
  return Browse(filterId, defaultExtension, folder, output);
}

int BrowseForFileExt(uint32_t filterId, std::string_view extension, const FolderRecord* folder,
                     std::string& output) {
  if (!Browse(filterId, {}, folder, output)) return 0;
  // The whole result is searched for a dot, its folders too.
  if (folder && !extension.empty() && output.find('.') == std::string::npos) {
    output += '.';
    output += extension;
  }
  return 1;
}

}  // namespace kv
