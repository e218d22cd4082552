#include "view/index/bounds_canvas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "data/config/config_block.h"
#include "platform/core/strings.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/line_type_pen.h"
#include "view/draw/polygon_points.h"
#include "view/draw/shape_rules.h"
#include "view/draw/text_box_measure.h"
#include "view/draw/text_lines.h"
#include "view/paint/screen_text.h"
#include "view/symbols/font_angles.h"
#include "view/symbols/symbol_drawer.h"
#include "view/symbols/symbol_text_rules.h"

namespace kv {

namespace {

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

// The bytes of a font that make its measure, then the text.
std::string ExtentKey(const LogFont& font, std::string_view line) {
  const size_t faceLength = BoundedLength(std::span<const char>(font.lfFaceName));
  std::string key;
  key.reserve(16 + faceLength + line.size());
  const int32_t fields[] = {font.lfHeight, font.lfWeight, font.lfItalic, g_config.charWidthMode(),
                            g_config.charWidthPercent()};
  key.append(reinterpret_cast<const char*>(fields), sizeof fields);
  key.append(font.lfFaceName, faceLength);
  key.push_back('\0');
  key.append(line);
  return key;
}

}  // namespace

TextExtents::Extent TextExtents::Measure(const LogFont& font, std::string_view line) {
  // The font of GetTextBox: document size, held within what it can measure.
  const int64_t wanted = static_cast<int64_t>(font.lfHeight) * kTextHeightUnits;
  int64_t height = wanted == 0 ? kMinMeasureHeight : std::clamp<int64_t>(wanted, -kMaxMeasureHeight, kMaxMeasureHeight);
  const double enlarge = wanted == 0 ? 1.0 : static_cast<double>(Magnitude(wanted)) / static_cast<double>(Magnitude(height));
  LogFont measured = font;
  measured.lfEscapement = 0;
  measured.lfOrientation = 0;
  measured.lfWidth = ScaledCharWidth(font.lfHeight, 1);
  measured.lfHeight = static_cast<int32_t>(height);
  if (BoundedLength(std::span<const char>(measured.lfFaceName)) == 0) {
    CopyStringLimited(measured.lfFaceName, kDefaultMeasureFace);
  }
  const GdiObject made = dc_.CreateFontIndirect(measured);
  if (!made) {
    // Nothing measures it: as wide as two cells a character.
    const int64_t cell = Magnitude(wanted) + kMinMeasureHeight;
    return {2 * cell * static_cast<int64_t>(line.size()), cell};
  }
  const GdiObject previous = dc_.SelectObject(made);
  const TextMetrics metrics = dc_.GetTextMetrics();
  const int32_t width = dc_.GetTextExtentPoint32(line).cx;
  dc_.SelectObject(previous);
  dc_.DeleteObject(made);
  const int64_t cell = std::max<int64_t>(Magnitude(metrics.tmAscent) + Magnitude(metrics.tmDescent), Magnitude(height));
  return {static_cast<int64_t>(std::ceil(Magnitude(width) * enlarge)), static_cast<int64_t>(std::ceil(cell * enlarge))};
}

TextExtents::Extent TextExtents::Of(const LogFont& font, std::string_view line) {
  std::string key = ExtentKey(font, line);
  const auto found = known_.find(key);
  if (found != known_.end()) return found->second;
  const Extent extent = Measure(font, line);
  known_.emplace(std::move(key), extent);
  return extent;
}

void AddTextReach(DrawnBox& box, TextExtents& extents, int64_t x, int64_t y, std::string_view text, const LogFont& font,
                  double scale, int32_t escapement, Point step, size_t maxBytes) {
  const double radians = escapement / 10.0 * std::numbers::pi / 180.0;
  const double cosine = std::abs(std::cos(radians));
  const double sine = std::abs(std::sin(radians));
  const double magnitude = std::abs(scale);
  ForEachTextLine(text, maxBytes, x, y, step, [&](int64_t ax, int64_t ay, std::string_view shown) {
    const TextExtents::Extent extent = extents.Of(font, shown);
    // Whatever the alignment: the line's width on either side, two cells up and down.
    const double halfWidth = (kTextWidthReach * extent.width + extent.cell) * magnitude;
    const double halfHeight = 2.0 * extent.cell * magnitude;
    const auto reachX = static_cast<int64_t>(std::ceil(cosine * halfWidth + sine * halfHeight)) + 1;
    const auto reachY = static_cast<int64_t>(std::ceil(sine * halfWidth + cosine * halfHeight)) + 1;
    box.Add(ax, ay, ax, ay, 0, kTextSlackPixels + static_cast<int32_t>(std::min<size_t>(shown.size(), INT32_MAX / 2)));
    box.left = std::min(box.left, ax - reachX);
    box.right = std::max(box.right, ax + reachX);
    box.top = std::min(box.top, ay - reachY);
    box.bottom = std::max(box.bottom, ay + reachY);
  });
}

int64_t PenReach(uint8_t lineType) {
  const LineType& type = LineTypeAt(lineType);
  return type.penStyle == kPenSolid ? Magnitude(type.width) / 2 + 1 : 0;
}

// ---- The element walk's canvas ----

DrawnBox& ElementBoundsCanvas::Current() { return drawn_.empty() ? unattributed_ : drawn_.back().box; }

void ElementBoundsCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) {
  Current().Add(x1, y1, x2, y2, PenReach(lineType), kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawJunction(int32_t x, int32_t y, int32_t radius) {
  Current().Add(x, y, x, y, Magnitude(radius), kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t, uint8_t lineType) {
  Current().Add(x1, y1, x2, y2, PenReach(lineType), kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t, uint8_t lineType) {
  Current().Add(x, y, x, y, Magnitude(radius) + PenReach(lineType), kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint, ElementPoint, uint8_t lineType) {
  // Wherever its ends lie, an arc stays on its circle.
  Current().Add(x, y, x, y, Magnitude(radius) + PenReach(lineType), kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawPolygon(const PolygonElement& polygon) {
  const PolygonCounts counts = BoundedPolygonCounts(polygon);
  DrawnBox& box = Current();
  const int64_t reach = PenReach(polygon.LineType());
  for (size_t i = 0; i < counts.buffered(); ++i) {
    const ElementPoint p = polygon.Corner(i);
    box.Add(p.x, p.y, p.x, p.y, reach, kShapeSlackPixels);
  }
  const int64_t hatchReach = PenReach(polygon.HatchLineType());
  for (size_t j = 0; j < counts.hatches; ++j) {
    const ElementSegment s = polygon.HatchSegment(j);
    box.Add(s.start.x, s.start.y, s.end.x, s.end.y, hatchReach, kShapeSlackPixels);
  }
}

void ElementBoundsCanvas::DrawWall(const WallElement& wall) {
  DrawnBox& box = Current();
  for (const ElementPoint& p : WallOutline(wall)) box.Add(p.x, p.y, p.x, p.y, 0, kShapeSlackPixels);
  const int64_t reach = PenReach(wall.LineType());
  for (size_t k = 0; k < kWallEdges; ++k) {
    const ElementSegment edge = wall.Edge(k);
    box.Add(edge.start.x, edge.start.y, edge.end.x, edge.end.y, reach, kShapeSlackPixels);
  }
}

void ElementBoundsCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                                   const TextBox* box) {
  text = ShownText(text);
  Point step{};
  if (text.find('\n') != std::string_view::npos) {
    // The screen's text steps by the box it is given, or measures one.
    TextBox measured{};
    if (!box) {
      GetTextBox(&dc_, text, font, measured, code);
      box = &measured;
    }
    step = TextLineStep(box);
  }
  AddTextReach(Current(), extents_, x, y, text, font, 1.0, font.lfEscapement, step, kTextLineBufferBytes - 1);
}

void ElementBoundsCanvas::DrawOleObject(const OleObjectElement& object) {
  Current().Add(object.Left(), object.Top(), object.Right(), object.Bottom(), 0, kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawMetafile(const MetafileElement& picture) {
  Current().Add(picture.Left(), picture.Top(), picture.Right(), picture.Bottom(), 0, kShapeSlackPixels);
}

void ElementBoundsCanvas::DrawSymbol(std::span<uint8_t> record, uint8_t layer) {
  symbol_.Attach(record);
  SymbolBoundsCanvas canvas(dc_, symbol_, extents_, Current());
  const SymbolPolicy policy = ScreenSymbolPolicy();
  SymbolDrawer(symbol_, canvas, policy, &codes_).Draw(layer);
}

// ---- The symbol drawer's canvas ----

void SymbolBoundsCanvas::AddOffsets(ElementPoint a, ElementPoint b, int64_t reach) {
  const int64_t x = symbol_.PositionX();
  const int64_t y = symbol_.PositionY();
  box_.Add(x + a.x, y + a.y, x + b.x, y + b.y, reach, kShapeSlackPixels);
}

void SymbolBoundsCanvas::DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) {
  AddOffsets(a, b, PenReach(lineType));
}

void SymbolBoundsCanvas::DrawRect(ElementPoint a, ElementPoint b, uint8_t, uint8_t lineType) {
  AddOffsets(a, b, PenReach(lineType));
}

void SymbolBoundsCanvas::DrawCircle(ElementPoint centre, int32_t radius, uint8_t, uint8_t lineType) {
  AddOffsets(centre, centre, Magnitude(radius) + PenReach(lineType));
}

void SymbolBoundsCanvas::DrawArc(ElementPoint centre, int32_t radius, ElementPoint, ElementPoint, uint8_t lineType) {
  AddOffsets(centre, centre, Magnitude(radius) + PenReach(lineType));
}

void SymbolBoundsCanvas::DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t,
                                     std::span<const ElementSegment> hatches, uint8_t hatchLineType) {
  const int64_t reach = PenReach(lineType);
  for (const ElementPoint& p : corners) AddOffsets(p, p, reach);
  const int64_t hatchReach = PenReach(hatchLineType);
  for (const ElementSegment& s : hatches) AddOffsets(s.start, s.end, hatchReach);
}

void SymbolBoundsCanvas::DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags,
                                  int32_t code, const TextBox* box) {
  text = ShownText(text);
  if (text.empty()) return;
  // What the screen's drawing leaves in the font: its angles put back.
  FontAngles restore(font);
  LogFont stored = font;
  const FontAngles storedAngles(stored);
  TurnFontWithSymbol(font, symbol_, flags);
  const double scale = (flags & kSymbolTextScales) != 0 && symbol_.Scaled() ? symbol_.ScaleFactor() : 1.0;
  Point step{};
  if (text.find('\n') != std::string_view::npos) {
    TextBox measured{};
    const TextBox* lines = TextLinesBox(dc_, text, font, storedAngles, MirroredTextCode(code, symbol_, flags), box,
                                        measured);
    step = TextLineStep(lines);
  }
  LogFont unturned = font;
  unturned.lfHeight = restore.height();
  AddTextReach(box_, extents_, int64_t{symbol_.PositionX()} + x, int64_t{symbol_.PositionY()} + y, text, unturned,
               scale, font.lfEscapement, step, kSymbolLineBufferBytes - 1);
}

}  // namespace kv
