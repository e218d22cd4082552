#pragma once
// The scroll bar of a view. It only reports what the user does: the view
// turns that into notifications and sets the position itself. The wheel and
// the context menu of the bar do nothing; the bar never takes the focus.

#include <QScrollBar>

namespace kv {

class ViewScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ViewScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // Again after the scroll area took the bar: it copies its old bar's settings.
  void Configure();

 signals:
  // The left mouse button was released over the bar, after its own handling.
  void buttonReleased();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kv
