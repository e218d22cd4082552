#include "file_dialog_answer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <memory>

namespace kvtest {

void AnswerDialog(const QString& text, Seen& seen) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, text, &seen] {
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
    }
    if (!dialog && ++*tries < 400) return;
    poll->stop();
    poll->deleteLater();
    if (!dialog) return;
    seen.opened = true;
    seen.directory = dialog->directory().absolutePath();
    seen.filters = dialog->nameFilters();
    seen.defaultSuffix = dialog->defaultSuffix();
    seen.currentDirectory = std::filesystem::current_path().string();
    if (text.isNull()) {
      dialog->reject();
      return;
    }
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(text);
    static_cast<QDialog*>(dialog)->accept();
  });
  poll->start(5);
}

}  // namespace kvtest
