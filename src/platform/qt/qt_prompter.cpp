#include "platform/qt/qt_prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <string>

#include "platform/qt/cp1252_text.h"
#include "platform/qt/paint_scope.h"

namespace kv {

namespace {

QMessageBox::Icon IconOf(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Stop: return QMessageBox::Critical;
    default: return QMessageBox::Warning;
  }
}

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

PromptAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    default: return PromptAnswer::Ok;
  }
}

// Besides its caption a title bar carries the window's icon and three buttons.
constexpr int kTitleBarPieces = 4;

// Wide enough for the whole caption in the title bar, in a bold face as window
// managers draw titles.
void WidenForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont title = box.font();
  title.setBold(true);
  const int pieces = kTitleBarPieces * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + pieces;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

QtPrompter::QtPrompter(Attendance attendance, QString caption)
    : attendance_(attendance), caption_(std::move(caption)) {}

QtPrompter::~QtPrompter() {
  if (CurrentPrompter() == this) SetPrompter(nullptr);
}

void QtPrompter::Install() { SetPrompter(this); }

PromptAnswer QtPrompter::Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) {
  if (attendance_ == Attendance::Unattended) return AnswerOnStandardError(text, buttons);
  if (buttons == PromptButtons::Ok && PaintScope::Active()) {
    // Shown by whichever prompter is installed once the paint is over.
    PaintScope::AfterPaint([text = std::string(text), icon] { ShowMessage(text, icon); });
    return PromptAnswer::Ok;
  }
  return ShowBox(Cp1252ToQString(text), buttons, icon);
}

PromptAnswer QtPrompter::ShowBox(const QString& text, PromptButtons buttons, PromptIcon icon) {
  QMessageBox box(IconOf(icon), caption_, text, ButtonsOf(buttons), QApplication::activeWindow());
  WidenForCaption(box);
  return AnswerOf(box.exec());
}

}  // namespace kv
