#include "tabrix/coordinate_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace kv::tabrix {

namespace {

constexpr const char* kFormFace = "MS Sans Serif";
// Narrow faces of about its width, the first one installed standing in for it.
constexpr const char* kNarrowFaces[] = {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial Narrow",
                                        "DejaVu Sans Condensed"};
// Smaller than this the digits are no longer legible.
constexpr int kSmallestPixelSize = 7;

QString Face() {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(QString::fromLatin1(kFormFace), Qt::CaseInsensitive)) return QString::fromLatin1(kFormFace);
  for (const char* face : kNarrowFaces) {
    if (installed.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) return QString::fromLatin1(face);
  }
  return QString::fromLatin1(kFormFace);
}

}  // namespace

QFont CoordinateFont(int pixelSize, int room) {
  QFont font(Face());
  for (int size = pixelSize; size >= kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(QString::fromLatin1(kLongestCoordinateText)) <= room) break;
  }
  return font;
}

}  // namespace kv::tabrix
