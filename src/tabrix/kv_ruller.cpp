#include "tabrix/kv_ruller.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/qt/cp1252_text.h"

namespace kv::tabrix {
namespace {

constexpr int kDefaultThickness = 15;
constexpr int kFontCellHeight = 12;

// "Arial" whose character cell is 12 pixels high.
QFont RulerFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kFontCellHeight);
  const int cell = QFontMetrics(font).height();
  if (cell > kFontCellHeight) font.setPixelSize(std::max(1, kFontCellHeight * kFontCellHeight / cell));
  return font;
}

void DrawSunkenFrame(QPainter& painter, const QRect& cell, const QPalette& palette) {
  const QColor shadow = palette.color(QPalette::Dark);
  const QColor highlight = palette.color(QPalette::Light);
  QRect r = cell;
  for (int ring = 0; ring < 2; ++ring) {
    painter.setPen(shadow);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.setPen(highlight);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
}

}  // namespace

TKVRuller::TKVRuller() : QWidget(nullptr) {
  setObjectName(QStringLiteral("KVRuller"));
  setWindowFlags(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  resize(536, 348);
  FormCreate();
}

void TKVRuller::FormCreate() { Divisions_ = RulerDivisions{}; }

void TKVRuller::Setup(QWidget* hostWindow, int32_t orientation, int32_t thickness) {
  if (thickness == 0) thickness = kDefaultThickness;
  setParent(hostWindow, Qt::Widget);
  Divisions_.Orientation = orientation;
  move(0, 0);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(width(), height());
  if (orientation == kRulerHorizontal) {
    resize(screenSize.width(), thickness);
  } else if (orientation == kRulerVertical) {
    resize(thickness, screenSize.height());
  }
}

void TKVRuller::SetDivisions(int32_t orientation, const void* sheetHeader, const char* const* labels,
                             const int32_t* positions) {
  Divisions_.SetDivisions(orientation, sheetHeader, labels, positions);
}

void TKVRuller::SetView(int32_t scrollX, int32_t scrollY, int32_t divisor) {
  Divisions_.ScrollX = scrollX;
  Divisions_.ScrollY = scrollY;
  Divisions_.Divisor = divisor;
  repaint();
}

void TKVRuller::paintEvent(QPaintEvent*) {
  if (Divisions_.Divisor == 0) Divisions_.Divisor = 1;
  QPainter painter(this);
  painter.setFont(RulerFont());
  const QFontMetrics metrics(painter.font());
  const QColor window = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::ButtonText);
  const bool horizontal = Divisions_.Orientation == kRulerHorizontal;

  // The cells are placed in device pixels, which the view's zoom counts,
  // and drawn at Qt's scaling like the rest of the window.
  const qreal ratio = devicePixelRatioF();
  const auto logical = [ratio](int32_t device) { return static_cast<int>(std::lround(device / ratio)); };
  const int deviceWidth = static_cast<int>(std::lround(width() * ratio));
  const int deviceHeight = static_cast<int>(std::lround(height() * ratio));
  for (const RulerCell& placed : RulerCells(Divisions_, deviceWidth, deviceHeight)) {
    const RulerCell cell{logical(placed.left), logical(placed.top), logical(placed.right), logical(placed.bottom),
                         placed.index};
    if (cell.right <= cell.left || cell.bottom <= cell.top) continue;
    const QRect rect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1));
    DrawSunkenFrame(painter, rect, palette());
    painter.fillRect(rect.adjusted(2, 2, -2, -2), window);

    const QString label = Cp1252ToQString(Divisions_.Labels[cell.index]);
    const int textWidth = metrics.horizontalAdvance(label);
    const int textHeight = metrics.height();
    QPoint topLeft;
    if (horizontal) {
      const int64_t middle = cell.left + (static_cast<int64_t>(cell.right) - cell.left) / 2;
      topLeft = QPoint(static_cast<int>(middle - textWidth / 2), height() - textHeight);
    } else {
      const int64_t middle = cell.top + (static_cast<int64_t>(cell.bottom) - cell.top) / 2;
      topLeft = QPoint((width() - textWidth) / 2, static_cast<int>(middle - textHeight / 2));
    }
    painter.setPen(text);
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), label);
  }
}

}  // namespace kv::tabrix
