// Messages raised while a view paints wait for the end of the paint;
// questions are asked at once, and views do not paint meanwhile.

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/qt/paint_scope.h"
#include "platform/qt/qt_prompter.h"

namespace {

using kv::PromptAnswer;
using kv::PromptButtons;

// Records what would be shown, and whether a paint was running then.
class RecordingBoxes : public kv::QtPrompter {
 public:
  explicit RecordingBoxes(kv::Attendance attendance = kv::Attendance::Attended) : QtPrompter(attendance) { Install(); }
  std::vector<std::string> shown;
  std::function<void()> whileShown;  // runs "inside" the box, as its event loop would

 protected:
  PromptAnswer ShowBox(const QString& text, PromptButtons buttons, kv::PromptIcon) override {
    shown.push_back(text.toStdString() + (kv::PaintScope::Active() ? " (in paint)" : ""));
    if (whileShown) whileShown();
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
};

TEST(QtPrompter, AMessageFromAPaintShowsRightAfterIt) {
  RecordingBoxes boxes;
  kvtest::RecordingView view;
  view.resize(100, 100);
  view.draw = [&](kv::Dc&) {
    kv::ShowMessage("Warning #d-0001");
    view.log.push_back(boxes.shown.empty() ? "still queued" : "shown during the paint");
  };
  view.Invalidate(true);
  view.UpdateWindow();
  EXPECT_EQ(view.Only("still"), (std::vector<std::string>{"still queued"}));
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Warning #d-0001"}));
}

TEST(QtPrompter, AQuestionIsAskedAtOnceAndNoViewPaintsWhileItIsOpen) {
  RecordingBoxes boxes;
  kvtest::RecordingView other;
  other.resize(100, 100);
  kvtest::RecordingView view;
  view.resize(100, 100);
  boxes.whileShown = [&] {
    // What the box's event loop would do: another view's update comes due.
    other.Invalidate(true);
    other.UpdateWindow();
  };
  view.draw = [&](kv::Dc&) { EXPECT_TRUE(kv::AskYesNo("Continue?")); };
  other.log.clear();
  view.Invalidate(true);
  view.UpdateWindow();
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Continue? (in paint)"}));
  EXPECT_TRUE(other.Only("draw").empty());
  QCoreApplication::processEvents();  // the waiting update runs after the paint
  EXPECT_EQ(other.Only("draw").size(), 1u);
}

TEST(QtPrompter, OutsideAPaintMessagesShowAtOnceWithTheProgramsCaption) {
  RecordingBoxes boxes;
  kv::ShowMessage("Unable to Open File");
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Unable to Open File"}));
  EXPECT_EQ(boxes.caption(), "Kavo Plus for Windows - Viewer");
}

TEST(QtPrompter, UnattendedItShowsNoBoxAndWritesEachTextWithTheDefaultAnswer) {
  RecordingBoxes boxes(kv::Attendance::Unattended);
  kvtest::RecordingView view;
  view.resize(100, 100);
  view.draw = [&](kv::Dc&) { kv::ShowMessage("Warning #d-0001"); };
  ::testing::internal::CaptureStderr();
  kv::ShowMessage("Abort Processing");
  EXPECT_TRUE(kv::AskYesNo("Symbol ( K1 ) Not Found - Continue?"));
  view.Invalidate(true);
  view.UpdateWindow();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Abort Processing\nSymbol ( K1 ) Not Found - Continue? [Yes]\nWarning #d-0001\n");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(QtPrompter, AShortMessageGetsABoxWideEnoughForTheWholeCaption) {
  kv::QtPrompter prompter;
  prompter.Install();
  int width = 0;
  QString title;
  QTimer poll;
  int tries = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      width = box->width();
      title = box->windowTitle();
      box->accept();
      poll.stop();
    }
    // Never left waiting: the box goes in any case.
    if (++tries > 400 && QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
  });
  poll.start(5);
  kv::ShowMessage("Out Of Memory");
  EXPECT_EQ(title, "Kavo Plus for Windows - Viewer");
  // The caption in a bold face, and room for the icon and three buttons of a title bar.
  QFont bold = QApplication::font("QMessageBox");
  bold.setBold(true);
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 4 * bar);
}

TEST(PaintScope, ActionsWaitForTheOutermostScope) {
  std::vector<int> order;
  {
    kv::PaintScope outer;
    {
      kv::PaintScope inner;
      kv::PaintScope::AfterPaint([&] { order.push_back(1); });
    }
    EXPECT_TRUE(order.empty());
    kv::PaintScope::AfterPaint([&] { order.push_back(2); });
  }
  kv::PaintScope::AfterPaint([&] { order.push_back(3); });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(kv::PaintScope::Active());
}

}  // namespace
