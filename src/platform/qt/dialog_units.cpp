#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace kv {

namespace {

// a x b / c rounded half away from zero, as a 64-bit product.
int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  const long long rounded = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<int>(rounded);
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialog) {
  QFont font(QString::fromLatin1(dialog.fontFace ? dialog.fontFace : ""));
  if (dialog.fontPoints > 0) font.setPointSize(dialog.fontPoints);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = metrics.horizontalAdvance(kLetters);
  return {(width / 26 + 1) / 2, metrics.ascent() + metrics.descent()};
}

int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base) { return MulDiv(units, base.averageCharWidth, 4); }

int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base) { return MulDiv(units, base.charHeight, 8); }

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base) {
  return {DialogUnitsToPixelsX(x, base), DialogUnitsToPixelsY(y, base), DialogUnitsToPixelsX(cx, base),
          DialogUnitsToPixelsY(cy, base)};
}

QSize DialogSizeInPixels(const DialogTemplate& dialog) {
  const DialogBaseUnits base = BaseUnitsOf(DialogFont(dialog));
  return {DialogUnitsToPixelsX(dialog.cx, base), DialogUnitsToPixelsY(dialog.cy, base)};
}

}  // namespace kv
