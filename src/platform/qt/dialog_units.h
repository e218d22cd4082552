#pragma once
// Dialog units of a dialog template in pixels: a horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its
// character height, each product rounded to the nearest pixel.

#include <QFont>
#include <QRect>
#include <QSize>

#include "platform/core/resource_source.h"

namespace kv {

struct DialogBaseUnits {
  int averageCharWidth = 0;  // of the 52 letters A-Z and a-z, rounded
  int charHeight = 0;        // ascent plus descent
};

// The template's font at its point size.
QFont DialogFont(const DialogTemplate& dialog);
DialogBaseUnits BaseUnitsOf(const QFont& font);

int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base);
int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base);
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base);
// The template's own size in pixels.
QSize DialogSizeInPixels(const DialogTemplate& dialog);

}  // namespace kv
