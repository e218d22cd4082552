#pragma once
// Answers the next file dialog from inside its own event loop, as a user
// would: types a name and accepts, or cancels.

#include <QString>
#include <QStringList>
#include <string>

namespace kvtest {

// What the dialog showed when it was answered.
struct Seen {
  bool opened = false;
  QString directory;
  QStringList filters;
  QString defaultSuffix;
  std::string currentDirectory;
};

// Types `text` and accepts, or cancels when text is null. `seen` must live
// until the dialog has been answered.
void AnswerDialog(const QString& text, Seen& seen);

}  // namespace kvtest
