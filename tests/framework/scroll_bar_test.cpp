// The view's scroll bars: what the user does arrives as scroll codes, the
// bar keeps the position the view sets, and nothing else moves it.

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "framework_fixture.h"

namespace {

using kvtest::RecordingView;

class BarsView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::ShowAt(view, 300, 200));
    view.SetScrollRange(kv::SB_HORZ, 0, 50);
    view.SetScrollRange(kv::SB_VERT, 0, 40);
    view.SetScrollPos(kv::SB_HORZ, 10);
    view.SetScrollPos(kv::SB_VERT, 5);
    view.log.clear();
  }
  QScrollBar& H() { return *view.horizontalScrollBar(); }
  QScrollBar& V() { return *view.verticalScrollBar(); }
  RecordingView view;
};

TEST_F(BarsView, ArrowsAndShaftSendLineAndPageCodesAndMoveNothing) {
  H().triggerAction(QAbstractSlider::SliderSingleStepSub);
  H().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  V().triggerAction(QAbstractSlider::SliderPageStepSub);
  V().triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view.log, (std::vector<std::string>{"h 0 10", "h 1 10", "v 2 5", "v 3 5"}));
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 10);
  EXPECT_EQ(H().sliderPosition(), 10);
  EXPECT_EQ(view.GetScrollPos(kv::SB_VERT), 5);
}

TEST_F(BarsView, TheViewSetsThePositionInsideItsHandler) {
  struct Stepping : RecordingView {
    void OnHScroll(uint32_t code, int32_t) override {
      if (code == kv::SB_LINERIGHT) SetScrollPos(kv::SB_HORZ, GetScrollPos(kv::SB_HORZ) + 3);
    }
  } stepping;
  stepping.resize(300, 200);
  stepping.SetScrollRange(kv::SB_HORZ, 0, 50);
  stepping.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(stepping.GetScrollPos(kv::SB_HORZ), 3);
  EXPECT_EQ(stepping.horizontalScrollBar()->sliderPosition(), 3);
}

TEST_F(BarsView, TheThumbTracksWhileDraggedAndReportsItsPositionWhenReleased) {
  H().setSliderDown(true);
  H().setSliderPosition(30);
  H().setSliderPosition(35);
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 10);
  H().setSliderDown(false);
  EXPECT_EQ(view.log, (std::vector<std::string>{"h 5 30", "h 5 35", "h 4 35"}));
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 10);  // the handler did not move it
  EXPECT_EQ(H().sliderPosition(), 10);
}

TEST_F(BarsView, ARangeOrPositionSetByTheViewSendsNothing) {
  view.SetScrollRange(kv::SB_HORZ, 0, 5);  // clamps the position
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 5);
  EXPECT_EQ(view.SetScrollPos(kv::SB_HORZ, 2), 5);
  view.SetScrollPos(kv::SB_VERT, 99);
  EXPECT_EQ(view.GetScrollPos(kv::SB_VERT), 40);
  EXPECT_TRUE(view.log.empty());
  int32_t low = -1, high = -1;
  view.GetScrollRange(kv::SB_HORZ, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 5);
}

TEST_F(BarsView, AnEmptyRangeHidesTheBarAndTheClientAreaGrowsAtOnce) {
  const kv::Rect withBars = view.GetClientRect();
  view.SetScrollRange(kv::SB_HORZ, 0, 0);
  // No event loop in between: the view measures right after setting a range.
  EXPECT_FALSE(H().isVisible());
  EXPECT_TRUE(V().isVisible());
  EXPECT_EQ(view.GetClientRect().Height(), withBars.Height() + H().sizeHint().height());
  view.SetScrollRange(kv::SB_HORZ, 0, 7);
  EXPECT_TRUE(H().isVisible());
  EXPECT_EQ(view.GetClientRect().Height(), withBars.Height());
}

TEST_F(BarsView, WheelAndArrowKeysScrollNothing) {
  QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view.viewport(), &wheel);
  QWheelEvent onBar(QPointF(5, 5), H().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&H(), &onBar);
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 10);
  EXPECT_EQ(view.GetScrollPos(kv::SB_VERT), 5);
  EXPECT_TRUE(view.Only("h ").empty());
  EXPECT_TRUE(view.Only("v ").empty());
  EXPECT_EQ(view.Only("key").size(), 2u);  // the keys reach the view's handler
}

TEST_F(BarsView, AClickOnTheArrowEndsWithEndScroll) {
  QScrollBar& bar = H();
  const QPoint rightArrow(bar.width() - 3, bar.height() / 2);
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, rightArrow);
  ASSERT_FALSE(view.log.empty());
  EXPECT_EQ(view.log.front(), "h 1 10");
  EXPECT_EQ(view.log.back(), "h 8 10");
  EXPECT_EQ(view.GetScrollPos(kv::SB_HORZ), 10);
}

}  // namespace
