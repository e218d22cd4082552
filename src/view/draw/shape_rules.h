#pragma once
// Rules the screen's shape drawers share, for the sheet's elements and for
// symbols alike.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "data/records/element_records.h"
#include "platform/gdi/gdi_geometry.h"
#include "view/draw/saturate.h"

namespace kv {

// Rectangle styles.
constexpr uint8_t kRectOutline = 4;
constexpr uint8_t kRectFilled = 24;
constexpr uint8_t kRectRoundFilled = 23;
constexpr uint8_t kRectRoundOutline = 27;
constexpr uint8_t kRectOutline46 = 46;
constexpr uint8_t kRectOutline48 = 48;
constexpr uint8_t kRectHatched = 53;
// Polygon styles.
constexpr uint8_t kPolygonFilled = 25;
constexpr uint8_t kPolygonHatched = 45;

// The filled area of a wall: its first edge, then its second one backwards.
inline std::array<ElementPoint, 4> WallOutline(const WallElement& wall) {
  const ElementSegment first = wall.Edge(0);
  const ElementSegment second = wall.Edge(1);
  return {first.start, first.end, second.end, second.start};
}

// Circle styles drawn without a fill.
constexpr bool IsHollowCircle(uint8_t style) { return style == 6 || style == 7 || style == 8 || style == 26; }

inline int32_t PlusOne(int32_t v) { return SaturateInt32(static_cast<int64_t>(v) + 1); }

// The rectangle of two device corners, normalised, its right and bottom
// edges one pixel further out so that both corners are inside.
inline Rect WidenedRect(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), PlusOne(std::max(a.x, b.x)), PlusOne(std::max(a.y, b.y))};
}

// A normalised rectangle with its right and bottom edges one pixel further out.
inline Rect Widened(Rect r) {
  r = r.Normalized();
  r.right = PlusOne(r.right);
  r.bottom = PlusOne(r.bottom);
  return r;
}

// The corner of a rounded rectangle between two device corners: an eighth
// of the sum of its sides, at least 2.
inline int32_t RoundRectCorner(Point a, Point b) {
  const int64_t sides = std::abs(static_cast<int64_t>(b.x) - a.x) + std::abs(static_cast<int64_t>(b.y) - a.y);
  return SaturateInt32(std::max<int64_t>(2, sides / 8));
}

}  // namespace kv
