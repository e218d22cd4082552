// Mouse, keys, focus, capture and cursor of a view.

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/resource_image.h"

namespace {

using kvtest::RecordingView;

// Sends Qt mouse, key and focus events to a shown view and checks the handler calls recorded in
// its log. Mouse events go to the viewport, whose coordinates the handlers report, while key and
// focus events go to the view itself. Two tests derive their own view from the recording one, to
// act inside a handler. The log is cleared after the view is shown, so that it holds just what a
// test causes.
class InputView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::ShowAt(view, 200, 150));
    view.log.clear();
  }
  QWidget* client() { return view.viewport(); }
  RecordingView view;
};

TEST_F(InputView, ButtonsArriveWithTheirFlagsAndFlooredPositions) {
  // The flags combine buttons and modifiers: left (1) plus Shift (4) gives 5. The position 12.7,
  // 30.2 becomes 12,30.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12.7, 30.2), client()->mapToGlobal(QPointF(12.7, 30.2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(client(), &press);
  // Rounding down matters left of the origin: -0.5 must become -1, outside the client area, where
  // cutting off the fraction would give 0.
  QMouseEvent move(QEvent::MouseMove, QPointF(-0.5, 40.9), client()->mapToGlobal(QPointF(-0.5, 40.9)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(client(), &move);
  // On a release Qt's button state no longer holds the released button, so the flags are Control
  // alone, 8.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 2), client()->mapToGlobal(QPointF(1, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(client(), &release);
  EXPECT_EQ(view.log, (std::vector<std::string>{"down 5 12,30", "move 1 -1,40", "up 8 1,2"}));
}

TEST_F(InputView, ADoubleClickIsNotAlsoAPress) {
  const QPointF at(20, 20);
  const QPointF global = client()->mapToGlobal(at);
  // This is the order in which Qt reports a double click: the second press arrives as
  // MouseButtonDblClick, not as another press.
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                          QEvent::MouseButtonRelease}) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(client(), &event);
  }
  // The prefix "d" picks up both down and dblclk entries, so one comparison checks their order and
  // that no second down follows.
  EXPECT_EQ(view.Only("d"), (std::vector<std::string>{"down 1 20,20", "dblclk 1 20,20"}));
  EXPECT_EQ(view.Only("up").size(), 2u);
}

TEST_F(InputView, TheRightButtonArrives) {
  QTest::mouseClick(client(), Qt::RightButton, Qt::NoModifier, QPoint(7, 8));
  EXPECT_EQ(view.Only("rdown"), (std::vector<std::string>{"rdown 2 7,8"}));
}

TEST_F(InputView, TheCaptureEndsWithTheLastButton) {
  struct Capturing : RecordingView {
    // Takes the capture during the press, as a drag would. This replaces the recording handler, so
    // the press is not logged here.
    void OnLButtonDown(uint32_t, kv::Point) override { SetCapture(); }
  } capturing;
  ASSERT_TRUE(kvtest::ShowAt(capturing, 100, 100));
  QTest::mousePress(capturing.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(capturing.HasCapture());
  QTest::mouseRelease(capturing.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(capturing.HasCapture());
  capturing.SetCapture();
  // Hiding must end the capture too, since no button release will arrive to do it.
  capturing.hide();
  EXPECT_FALSE(capturing.HasCapture());
}

TEST_F(InputView, KeysReachTheHandlersAndMoveNothing) {
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_A);
  QTest::keyClick(&view, Qt::Key_Right);
  // The arrow key reaches the key handler but has no text, so it gives no char entry. The A key
  // reports its key code, while its character is the lower-case a, 97, because Shift is up.
  EXPECT_EQ(view.Only("key"), (std::vector<std::string>{"key " + std::to_string(Qt::Key_A),
                                                         "key " + std::to_string(Qt::Key_Right)}));
  EXPECT_EQ(view.Only("char"), (std::vector<std::string>{"char 97"}));
}

TEST_F(InputView, FocusFromAClosingPopupIsNoNewFocus) {
  // Qt gives this reason when a popup such as a menu closes and the focus returns. The view did
  // not lose it to another window, so the handler stays silent.
  QFocusEvent popup(QEvent::FocusIn, Qt::PopupFocusReason);
  QCoreApplication::sendEvent(&view, &popup);
  EXPECT_TRUE(view.Only("focus").empty());
  QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(&view, &other);
  EXPECT_EQ(view.Only("focus").size(), 1u);
}

TEST_F(InputView, AFocusChangeInsideTheFocusHandlerDoesNotReenterIt) {
  struct Refocusing : RecordingView {
    int calls = 0;
    void OnSetFocus() override {
      ++calls;
      QFocusEvent again(QEvent::FocusIn, Qt::OtherFocusReason);
      // sendEvent delivers at once, inside the running handler. Without a guard in the view each
      // call would send another event and the recursion would not end.
      QCoreApplication::sendEvent(this, &again);
    }
  } refocusing;
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(&refocusing, &in);
  EXPECT_EQ(refocusing.calls, 1);
}

TEST_F(InputView, TheToolCursorComesFromTheResourcesWithItsHotSpot) {
  const QCursor tool = kv::LoadResourceCursor(kv::IDCUR_TOOL);
  EXPECT_EQ(tool.shape(), Qt::BitmapCursor);
  EXPECT_EQ(tool.hotSpot(), QPoint(15, 15));
  // An unknown identifier falls back to the arrow, so the caller still gets a usable cursor.
  EXPECT_EQ(kv::LoadResourceCursor(999999).shape(), Qt::ArrowCursor);
  view.SetCursor(kv::LoadStandardCursor(kv::StandardCursor::IBeam));
  // The cursor has to be set on the viewport, the widget that lies under the mouse in the client
  // area.
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
