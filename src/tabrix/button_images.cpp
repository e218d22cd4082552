/*
 * Paints small icons in code on transparent pixmaps. The button icons are chosen by a switch and
 * share two helpers, one for a lens and one for an arrow. The helpers set the painter's pen and
 * brush and leave them changed, so the order of calls affects what is drawn next.
 */
#include "tabrix/button_images.h"

#include <QPainter>
#include <QPolygon>

namespace kv::tabrix {
namespace {

void DrawLens(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(224, 240, 255));
  p.drawEllipse(1, 1, 9, 9);
  // The thicker handle pen stays set on return.
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(9, 9, 14, 14);
}

void DrawArrow(QPainter& p, bool right) {
  p.setPen(Qt::black);
  p.setBrush(QColor(0, 128, 0));
  // The left arrow mirrors the right one, each x becoming 15 - x: the tip moves from 12 to 3.
  QPolygon arrow = right ? QPolygon({QPoint(3, 3), QPoint(12, 8), QPoint(3, 13)})
                         : QPolygon({QPoint(12, 3), QPoint(3, 8), QPoint(12, 13)});
  p.drawPolygon(arrow);
}

}  // namespace

QPixmap ButtonPicture(ButtonImage image) {
  QPixmap picture(16, 16);
  // A new pixmap has undefined contents, so it must be filled before painting.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  switch (image) {
    case kImageZoomIn:
      DrawLens(p);
      // Back to a thin pen, as the lens leaves one of width 2.
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(3, 5, 7, 5);
      p.drawLine(5, 3, 5, 7);
      break;
    case kImageZoomOut:
      DrawLens(p);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(3, 5, 7, 5);
      break;
    case kImageZoomWindow:
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawRect(1, 1, 10, 8);
      // Drawn after the frame so that the filled lens covers the dashes beneath it.
      DrawLens(p);
      break;
    case kImageZoomAll:
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawRect(1, 2, 13, 11);
      p.drawLine(3, 5, 12, 5);
      p.drawLine(3, 8, 12, 8);
      break;
    case kImageNextSheet:
      DrawArrow(p, true);
      break;
    case kImagePrevSheet:
      DrawArrow(p, false);
      break;
    case kImageSelect:
    // The count value shares the pointer picture, so each enumerator draws something.
    case kButtonImageCount:
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(3, 13), QPoint(6, 10), QPoint(9, 15), QPoint(11, 14),
                              QPoint(8, 9), QPoint(12, 9)}));
      break;
  }
  return picture;
}

QPixmap CoordinatePicture() {
  QPixmap picture(14, 14);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(0, 0, 128));
  p.drawLine(7, 0, 7, 13);
  p.drawLine(0, 7, 13, 7);
  // The circle's box runs from 4 to 10, which centres it on the crossing at (7, 7).
  p.drawEllipse(4, 4, 6, 6);
  return picture;
}

}  // namespace kv::tabrix
