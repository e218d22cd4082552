#pragma once
// A clipping region in device pixels: a union of rectangles.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/gdi_geometry.h"

namespace kv {

class ClipRegion {
 public:
  ClipRegion() = default;  // empty
  explicit ClipRegion(const Rect& rect);
  // Rectangles are normalised; empty ones are dropped.
  static ClipRegion FromRects(std::span<const Rect> rects);

  std::span<const Rect> rects() const { return rects_; }
  bool IsEmpty() const { return rects_.empty(); }
  // kNullRegion, kSimpleRegion (one rectangle) or kComplexRegion.
  int32_t Kind() const;
  // The smallest rectangle around the region (empty for an empty region),
  // kept as the region changes.
  const Rect& Bounds() const { return bounds_; }
  // Whether any pixel of the normalised rectangle lies in the region.
  bool Intersects(const Rect& rect) const;
  bool Contains(Point p) const;

  void Intersect(const Rect& rect);
  void Intersect(const ClipRegion& other);
  // Takes away every pixel of the normalised rectangle.
  void Subtract(const Rect& rect);
  void Subtract(const ClipRegion& other);
  // Adds the pixels of the other region (the rectangles may then overlap).
  void Unite(const ClipRegion& other);
  // Moves the region; coordinates are held at the ends of the int32 range.
  void Offset(int32_t dx, int32_t dy);

  friend bool operator==(const ClipRegion&, const ClipRegion&) = default;

 private:
  void Rebound();

  std::vector<Rect> rects_;
  Rect bounds_;
};

}  // namespace kv
