#include "platform/qt/view_scroll_bar.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace kv {

ViewScrollBar::ViewScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  Configure();
}

void ViewScrollBar::Configure() {
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  // The thumb moves while dragged; the value only when the view sets it.
  setTracking(false);
  setSingleStep(1);
  setPageStep(1);
}

void ViewScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit buttonReleased();
}

void ViewScrollBar::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace kv
