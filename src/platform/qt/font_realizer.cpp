#include "platform/qt/font_realizer.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/core/strings.h"
#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

constexpr int32_t kDefaultCellPixels = 16;
constexpr size_t kMaxCachedFonts = 1024;
constexpr int kProbePixels = 256;

// The average character width as the old font tables defined it: the
// advances of the lowercase letters and the space, weighted by how often
// they occur in text, per thousand. Newer fonts store an average over all
// their glyphs instead, which is much wider.
struct LetterWeight {
  char letter;
  int weight;
};
constexpr LetterWeight kAverageWidthWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
};
constexpr int kAverageWidthWeightSum = 1000;

// The design metrics of a face, in font units.
struct FaceMetrics {
  double unitsPerEm = 2048;
  double winAscent = 1854;
  double winDescent = 434;
  double averageWidth = 1000;
  double lineGapExtra = 0;  // what the font's line gap adds beyond the Windows cell
};

// Font tables are big-endian.
int BigEndian16(const QByteArray& table, int offset, bool isSigned) {
  const int value = static_cast<uint8_t>(table[offset]) << 8 | static_cast<uint8_t>(table[offset + 1]);
  return isSigned && value >= 0x8000 ? value - 0x10000 : value;
}

// The weighted average of the face's own advances, in font units; nothing
// when the face lacks one of the letters.
std::optional<double> WeightedAverageWidth(QRawFont raw) {
  raw.setPixelSize(raw.unitsPerEm());  // advances in font units
  QString letters;
  for (const LetterWeight& w : kAverageWidthWeights) letters += QLatin1Char(w.letter);
  const QList<quint32> glyphs = raw.glyphIndexesForString(letters);
  if (glyphs.size() != letters.size()) return std::nullopt;
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  if (advances.size() != glyphs.size()) return std::nullopt;
  int64_t sum = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == 0) return std::nullopt;
    sum += std::llround(advances[i].x()) * kAverageWidthWeights[i].weight;
  }
  return static_cast<double>(sum / kAverageWidthWeightSum);
}

FaceMetrics MeasureFace(const QFont& face) {
  QFont probe = face;
  probe.setPixelSize(kProbePixels);
  const QRawFont raw = QRawFont::fromFont(probe);
  FaceMetrics m;
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  if (raw.isValid() && raw.unitsPerEm() > 0 && os2.size() >= 78) {
    m.unitsPerEm = raw.unitsPerEm();
    m.averageWidth = WeightedAverageWidth(raw).value_or(BigEndian16(os2, 2, true));
    m.winAscent = BigEndian16(os2, 74, false);
    m.winDescent = BigEndian16(os2, 76, false);
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() >= 10) {
      const double ascender = BigEndian16(hhea, 4, true);
      const double descender = BigEndian16(hhea, 6, true);
      const double lineGap = BigEndian16(hhea, 8, true);
      m.lineGapExtra = std::max(0.0, lineGap - ((m.winAscent + m.winDescent) - (ascender - descender)));
    }
  } else {
    // A font without Windows metrics: Qt's own, measured at the probe size.
    const QFontMetricsF qt(probe);
    m.unitsPerEm = kProbePixels;
    m.winAscent = qt.ascent();
    m.winDescent = qt.descent();
    m.averageWidth = qt.averageCharWidth();
    m.lineGapExtra = qt.leading() > 0 ? qt.leading() : 0;
  }
  if (m.winAscent + m.winDescent <= 0) m.winAscent = m.unitsPerEm;
  if (m.averageWidth <= 0) m.averageWidth = m.unitsPerEm / 2;
  return m;
}

// Each thread keeps its own: fonts and their engines are not shared between
// threads (the workers of a banded paint realise their own).
const FaceMetrics& MetricsOf(const QFont& face) {
  thread_local std::map<std::tuple<QString, int, bool>, FaceMetrics> cache;
  const auto key = std::make_tuple(face.family(), static_cast<int>(face.weight()), face.italic());
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, MeasureFace(face)).first;
  return found->second;
}

int32_t Scale(double units, int32_t em, double unitsPerEm) {
  return static_cast<int32_t>(std::lround(units * em / unitsPerEm));
}

RealizedFont Realize(const LogFont& lf) {
  const size_t faceLength = BoundedLength(std::span<const char>(lf.lfFaceName));
  QFont font(faceLength == 0 ? QStringLiteral("Arial") : Cp1252ToQString({lf.lfFaceName, faceLength}));
  const int32_t weight = lf.lfWeight <= 0 ? 400 : std::min<int32_t>(lf.lfWeight, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoAntialias);

  const FaceMetrics& face = MetricsOf(font);
  const double cellUnits = face.winAscent + face.winDescent;
  int64_t em;
  if (lf.lfHeight > 0) {
    em = std::llround(lf.lfHeight * face.unitsPerEm / cellUnits);
  } else if (lf.lfHeight < 0) {
    em = -static_cast<int64_t>(lf.lfHeight);
  } else {
    em = std::llround(kDefaultCellPixels * face.unitsPerEm / cellUnits);
  }
  RealizedFont out;
  out.em = static_cast<int32_t>(std::clamp<int64_t>(em, 1, 32767));
  font.setPixelSize(out.em);
  out.ascent = Scale(face.winAscent, out.em, face.unitsPerEm);
  out.descent = Scale(face.winDescent, out.em, face.unitsPerEm);
  out.externalLeading = Scale(face.lineGapExtra, out.em, face.unitsPerEm);
  const double naturalPixels = std::max(1.0, face.averageWidth * out.em / face.unitsPerEm);
  const int32_t naturalWidth = std::max(1, Scale(face.averageWidth, out.em, face.unitsPerEm));
  if (lf.lfWidth != 0) {
    const int64_t width = std::llabs(lf.lfWidth);
    font.setStretch(static_cast<int>(std::clamp<int64_t>(std::llround(100.0 * width / naturalPixels), 1, 4000)));
    out.aveCharWidth = static_cast<int32_t>(width);
  } else {
    out.aveCharWidth = naturalWidth;
  }
  out.font = font;
  out.metrics = QFontMetrics(font);
  out.maxCharWidth = out.metrics.maxWidth();
  return out;
}

// The bytes that make a font: the fields Qt uses, the face up to its terminator.
std::string KeyOf(const LogFont& lf) {
  LogFont clean = lf;
  clean.lfEscapement = 0;
  clean.lfOrientation = 0;
  clean.lfCharSet = 0;
  clean.lfOutPrecision = 0;
  clean.lfClipPrecision = 0;
  clean.lfQuality = 0;
  clean.lfPitchAndFamily = 0;
  const size_t faceLength = BoundedLength(std::span<const char>(lf.lfFaceName));
  std::memset(clean.lfFaceName + faceLength, 0, sizeof clean.lfFaceName - faceLength);
  return std::string(reinterpret_cast<const char*>(&clean), sizeof clean);
}

}  // namespace

RealizedFont RealizeFont(const LogFont& deviceFont) {
  thread_local std::unordered_map<std::string, RealizedFont> cache;
  std::string key = KeyOf(deviceFont);
  auto found = cache.find(key);
  if (found == cache.end()) {
    if (cache.size() >= kMaxCachedFonts) cache.clear();
    found = cache.emplace(std::move(key), Realize(deviceFont)).first;
  }
  return found->second;
}

}  // namespace kv
