// The view's scroll bars: positions set by the view, user actions reported
// as scroll codes.

#include <QAbstractSlider>
#include <algorithm>

#include "platform/qt/scroll_view.h"
#include "platform/qt/view_scroll_bar.h"

namespace kv {

ViewScrollBar* ScrollView::Bar(int32_t bar) const {
  return static_cast<ViewScrollBar*>(bar == SB_VERT ? verticalScrollBar() : horizontalScrollBar());
}

void ScrollView::ConnectBar(int32_t which) {
  ViewScrollBar* bar = Bar(which);
  connect(bar, &QAbstractSlider::actionTriggered, this, [this, which](int action) { OnBarAction(which, action); });
  connect(bar, &QAbstractSlider::sliderMoved, this, [this, which](int position) {
    Notify(which, SB_THUMBTRACK, position);
  });
  connect(bar, &QAbstractSlider::sliderReleased, this, [this, which] {
    ViewScrollBar* released = Bar(which);
    Notify(which, SB_THUMBPOSITION, released->sliderPosition());
    // The thumb goes where the view put the position, not where it was dropped.
    released->setSliderPosition(released->value());
  });
  connect(bar, &ViewScrollBar::buttonReleased, this, [this, which] {
    Notify(which, SB_ENDSCROLL, Bar(which)->value());
  });
}

void ScrollView::OnBarAction(int32_t which, int action) {
  ViewScrollBar* bar = Bar(which);
  // The dragged thumb follows the mouse; it is reported as it moves and ends.
  if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) return;
  // The bar has moved its slider already; it goes back, and the view decides.
  bar->setSliderPosition(bar->value());
  uint32_t code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    default: return;  // SliderMove: the thumb is reported when dragged and released
  }
  Notify(which, code, bar->value());
  bar->setSliderPosition(bar->value());
}

void ScrollView::Notify(int32_t bar, uint32_t code, int32_t position) {
  if (detached_) return;
  if (bar == SB_VERT) {
    OnVScroll(code, position);
  } else {
    OnHScroll(code, position);
  }
}

void ScrollView::SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool) {
  Bar(bar)->setRange(minimum, std::max(minimum, maximum));
  ShowBarForRange(bar);
}

void ScrollView::ShowBarForRange(int32_t bar) {
  // Qt shows and hides an as-needed bar later, from the event loop; a view
  // that measures its client area right after setting a range needs the bar
  // there (or gone) at once, so the policy follows the range here.
  const ViewScrollBar* scrollBar = Bar(bar);
  const Qt::ScrollBarPolicy policy =
      scrollBar->maximum() > scrollBar->minimum() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (bar == SB_VERT) {
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
  } else if (horizontalScrollBarPolicy() != policy) {
    setHorizontalScrollBarPolicy(policy);
  }
}

void ScrollView::GetScrollRange(int32_t bar, int32_t* minimum, int32_t* maximum) const {
  if (minimum) *minimum = Bar(bar)->minimum();
  if (maximum) *maximum = Bar(bar)->maximum();
}

int32_t ScrollView::SetScrollPos(int32_t bar, int32_t position, bool) {
  ViewScrollBar* scrollBar = Bar(bar);
  const int32_t previous = scrollBar->value();
  scrollBar->setValue(position);
  return previous;
}

int32_t ScrollView::GetScrollPos(int32_t bar) const { return Bar(bar)->value(); }

}  // namespace kv
