#pragma once
// What a test expects of a face, read from the face's own font tables
// (hmtx, hhea, head, OS/2) rather than from the code under test.

#include <QFont>
#include <QRawFont>
#include <QString>

#include <cstdint>

namespace kvqt {

struct FaceTables {
  int unitsPerEm = 0;
  int winAscent = 0;
  int winDescent = 0;
  // The average character width of the old OS/2 definition: the advances of
  // a-z and the space weighted per thousand, in font units.
  int lowercaseAverage = 0;
  // The OS/2 xAvgCharWidth the file stores.
  int storedAverage = 0;
};

inline int TableU16(const QByteArray& table, int offset) {
  return static_cast<uint8_t>(table[offset]) << 8 | static_cast<uint8_t>(table[offset + 1]);
}

inline FaceTables ReadFaceTables(const QString& family) {
  QFont font(family);
  font.setPixelSize(100);
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray hmtx = raw.fontTable("hmtx");
  const QByteArray os2 = raw.fontTable("OS/2");
  FaceTables face;
  face.unitsPerEm = TableU16(head, 18);
  face.storedAverage = static_cast<int16_t>(TableU16(os2, 2));
  face.winAscent = TableU16(os2, 74);
  face.winDescent = TableU16(os2, 76);
  const int longMetrics = TableU16(hhea, 34);
  auto advance = [&](quint32 glyph) {
    const int index = static_cast<int>(glyph) < longMetrics ? static_cast<int>(glyph) : longMetrics - 1;
    return TableU16(hmtx, 4 * index);
  };
  // Letter frequencies per thousand, a to z, then the space.
  const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                           56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("abcdefghijklmnopqrstuvwxyz "));
  int64_t sum = 0;
  for (int i = 0; i < 27; ++i) sum += static_cast<int64_t>(advance(glyphs[i])) * weights[i];
  face.lowercaseAverage = static_cast<int>(sum / 1000);
  return face;
}

}  // namespace kvqt
