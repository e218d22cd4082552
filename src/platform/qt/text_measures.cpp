#include "platform/qt/text_measures.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

constexpr size_t kMaxKeptTexts = 16384;
constexpr char kSoftHyphen = '\xAD';

// Of the image a text's ink is found on: larger texts are drawn by QPainter
// each time, so that finding the ink of many large texts, each drawn once,
// costs no more than drawing them.
constexpr int64_t kMostInkPixels = 1 << 18;
constexpr QRgb kInkPaper = 0xFFFFFFFF;
constexpr QRgb kInkPen = 0xFF000000;

struct KeptText {
  std::optional<int32_t> width;
  bool laidOut = false;
  bool drawable = false;  // the glyphs draw it
  QList<QGlyphRun> glyphs;
  bool inkFound = false;
  bool hasInk = false;
  TextInk ink;
};

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The texts kept for one font and turn.
using FontTexts = std::unordered_map<std::string, KeptText, TextHash, std::equal_to<>>;

struct FontKey {
  LogFont font;
  int32_t escapement;
};

constexpr size_t kMaxKeptFonts = 256;

// The kept measures of the text in the font turned by `escapement`, made
// on first use. The entry stays valid until the next call.
KeptText& Kept(const LogFont& deviceFont, int32_t escapement, std::string_view text) {
  thread_local std::unordered_map<std::string, FontTexts> fonts;
  thread_local size_t kept = 0;  // texts in all of them
  thread_local FontKey lastKey{};
  thread_local FontTexts* last = nullptr;
  FontKey key{};
  std::memcpy(&key.font, &deviceFont, sizeof deviceFont);
  key.escapement = escapement;
  if (!last || std::memcmp(&key, &lastKey, sizeof key) != 0) {
    if (fonts.size() >= kMaxKeptFonts) {
      fonts.clear();
      kept = 0;
    }
    last = &fonts[std::string(reinterpret_cast<const char*>(&key), sizeof key)];
    lastKey = key;
  }
  const auto found = last->find(text);
  if (found != last->end()) return found->second;
  if (kept >= kMaxKeptTexts) {
    fonts.clear();
    kept = 0;
    last = &fonts[std::string(reinterpret_cast<const char*>(&key), sizeof key)];
  }
  ++kept;
  return last->emplace(std::string(text), KeptText{}).first->second;
}

bool LaysOutAsDrawn(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == kSoftHyphen; });
}

// The runs of the text laid out as one line, moved so that the line's
// baseline is y 0 (positions are exact: multiples of 1/64 pixel).
void LayOut(KeptText& kept, const RealizedFont& font, std::string_view text) {
  kept.laidOut = true;
  // drawGlyphRun measures an underline or a strike-out otherwise than drawText.
  if (!LaysOutAsDrawn(text) || font.font.underline() || font.font.strikeOut() || font.font.overline()) return;
  QTextLayout layout(Cp1252ToQString(text), font.font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    kept.drawable = true;  // nothing to draw
    return;
  }
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  if (!oneLine || line.textLength() != layout.text().size()) return;
  const qreal baseline = line.ascent();
  kept.glyphs = layout.glyphRuns();
  for (QGlyphRun& run : kept.glyphs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p.ry() -= baseline;
    run.setPositions(positions);
  }
  kept.drawable = true;
}

// The pixels `draw` puts on an image with room all round `anchor`, as
// spans from the anchor. False when a pixel is not the pen's or the pixels
// reach the image's edge.
template <class Draw>
bool FindInk(int64_t width, int64_t height, QPoint anchor, Draw&& draw, TextInk& ink) {
  if (width <= 0 || height <= 0 || width * height > kMostInkPixels) return false;
  QImage paper(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  paper.fill(kInkPaper);
  {
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgb(kInkPen));
    draw(painter);
  }
  ink.spans.clear();
  Rect bounds{};
  bool any = false;
  const int w = paper.width(), h = paper.height();
  const auto notPaper = [](QRgb pixel) { return pixel != kInkPaper; };
  for (int y = 0; y < h; ++y) {
    const auto* const row = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
    const QRgb* const end = row + w;
    for (const QRgb* p = std::find_if(row, end, notPaper); p != end; p = std::find_if(p, end, notPaper)) {
      const QRgb* const first = p;
      p = std::find_if(p, end, [](QRgb pixel) { return pixel != kInkPen; });
      if (p != end && *p != kInkPaper) return false;  // not the pen's
      const int left = static_cast<int>(first - row), right = static_cast<int>(p - row);
      if (left == 0 || right == w || y == 0 || y == h - 1) return false;
      const InkSpan span{y - anchor.y(), left - anchor.x(), right - anchor.x()};
      ink.spans.push_back(span);
      const Rect box{span.left, span.y, span.right, span.y + 1};
      bounds = any ? Rect{std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                          std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)}
                   : box;
      any = true;
    }
  }
  ink.bounds = bounds;
  return true;
}

// Turns of whole quarters move whole pixels to whole pixels exactly.
bool QuarterTurn(int32_t escapement) { return escapement % 900 == 0; }

bool FindTextInk(KeptText& kept, const RealizedFont& font, int32_t escapement, std::string_view text) {
  // Room for what a glyph may reach beyond its advance and the font's
  // height; ink that reaches the image's edge sends the text to QPainter.
  const int64_t margin = int64_t{std::max({font.height(), font.em, font.maxCharWidth})} / 2 + 8;
  const int64_t advance = std::max(*kept.width, 0);
  const int64_t width = advance + 2 * margin, height = int64_t{font.height()} + 2 * margin;
  if (width * height > kMostInkPixels) return false;
  if (escapement == 0) {
    const QPoint origin(static_cast<int>(margin), static_cast<int>(margin + font.ascent));
    return FindInk(width, height, origin,
                   [&](QPainter& painter) {
                     for (const QGlyphRun& run : kept.glyphs) painter.drawGlyphRun(origin, run);
                   },
                   kept.ink);
  }
  // Turned, drawn as the device context draws turned texts: with drawText,
  // on the text's box with its margin turned about the reference point.
  QTransform turn;
  turn.rotate(-escapement / 10.0);
  const QRect box = turn.mapRect(QRectF(static_cast<qreal>(-margin), static_cast<qreal>(-(font.ascent + margin)),
                                        static_cast<qreal>(width), static_cast<qreal>(height)))
                        .toAlignedRect();
  const QPoint reference(-box.left(), -box.top());
  return FindInk(box.width(), box.height(), reference,
                 [&](QPainter& painter) {
                   painter.setFont(font.font);
                   QTransform placed;
                   placed.translate(reference.x(), reference.y());
                   placed.rotate(-escapement / 10.0);
                   painter.setWorldTransform(placed);
                   painter.drawText(QPoint(0, 0), Cp1252ToQString(text));
                 },
                 kept.ink);
}

}  // namespace

int32_t TextWidth(const LogFont& deviceFont, const RealizedFont& font, std::string_view text) {
  KeptText& kept = Kept(deviceFont, 0, text);
  if (!kept.width) kept.width = font.metrics.horizontalAdvance(Cp1252ToQString(text));
  return *kept.width;
}

const QList<QGlyphRun>* TextGlyphs(const LogFont& deviceFont, const RealizedFont& font, std::string_view text) {
  KeptText& kept = Kept(deviceFont, 0, text);
  if (!kept.laidOut) LayOut(kept, font, text);
  return kept.drawable ? &kept.glyphs : nullptr;
}

const TextInk* TextInkOf(const LogFont& deviceFont, int32_t escapement, const RealizedFont& font,
                         std::string_view text) {
  KeptText& kept = Kept(deviceFont, escapement, text);
  if (!kept.inkFound) {
    kept.inkFound = true;
    if (!kept.laidOut) LayOut(kept, font, text);
    if (!kept.width) kept.width = font.metrics.horizontalAdvance(Cp1252ToQString(text));
    kept.hasInk = kept.drawable && QuarterTurn(escapement) && FindTextInk(kept, font, escapement, text);
  }
  return kept.hasInk ? &kept.ink : nullptr;
}

Point TurnedOffset(int32_t escapement, int32_t along, int32_t down) {
  if (escapement == 0) return {along, down};
  QTransform turn;
  turn.rotate(-escapement / 10.0);
  const QPointF moved = turn.map(QPointF(along, down));
  return {static_cast<int32_t>(std::lround(moved.x())), static_cast<int32_t>(std::lround(moved.y()))};
}

void WriteTextInk(const TextInk& ink, Point origin, uint32_t pixel, uint32_t* bits, ptrdiff_t wordsPerLine,
                  std::span<const Rect> clip, const std::optional<Rect>& output) {
  constexpr int32_t kFar = 1 << 30;  // beyond it no ink reaches an image
  if (ink.spans.empty() || origin.x < -kFar || origin.x > kFar || origin.y < -kFar || origin.y > kFar) return;
  Rect inkBox{ink.bounds.left + origin.x, ink.bounds.top + origin.y, ink.bounds.right + origin.x,
              ink.bounds.bottom + origin.y};
  if (output) inkBox = inkBox.Intersected(*output);
  for (const Rect& rect : clip) {
    const Rect r = rect.Intersected(inkBox);
    if (r.IsEmpty()) continue;
    for (const InkSpan& span : ink.spans) {
      const int32_t y = origin.y + span.y;
      if (y < r.top || y >= r.bottom) continue;
      const int32_t left = std::max(origin.x + span.left, r.left), right = std::min(origin.x + span.right, r.right);
      uint32_t* const row = bits + static_cast<ptrdiff_t>(y) * wordsPerLine;
      for (int32_t x = left; x < right; ++x) row[x] = pixel;
    }
  }
}

TextMetrics LogicalMetrics(const RealizedFont& font, const LogFont& logical, const Mapping& m) {
  TextMetrics tm;
  tm.tmHeight = m.HeightToLogical(font.height());
  tm.tmAscent = m.HeightToLogical(font.ascent);
  tm.tmDescent = m.HeightToLogical(font.descent);
  tm.tmInternalLeading = m.HeightToLogical(font.height() - font.em);
  tm.tmExternalLeading = m.HeightToLogical(font.externalLeading);
  tm.tmAveCharWidth = m.WidthToLogical(font.aveCharWidth);
  tm.tmMaxCharWidth = m.WidthToLogical(font.maxCharWidth);
  tm.tmWeight = logical.lfWeight <= 0 ? 400 : logical.lfWeight;
  tm.tmItalic = logical.lfItalic;
  tm.tmUnderlined = logical.lfUnderline;
  tm.tmStruckOut = logical.lfStrikeOut;
  return tm;
}

}  // namespace kv
