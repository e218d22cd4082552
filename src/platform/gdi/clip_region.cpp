#include "platform/gdi/clip_region.h"

#include "platform/gdi/gdi_constants.h"

namespace kv {

ClipRegion::ClipRegion(const Rect& rect) {
  const Rect normalized = rect.Normalized();
  if (!normalized.IsEmpty()) rects_.push_back(normalized);
}

ClipRegion ClipRegion::FromRects(std::span<const Rect> rects) {
  ClipRegion region;
  for (const Rect& rect : rects) {
    const Rect normalized = rect.Normalized();
    if (!normalized.IsEmpty()) region.rects_.push_back(normalized);
  }
  return region;
}

int32_t ClipRegion::Kind() const {
  if (rects_.empty()) return kNullRegion;
  return rects_.size() == 1 ? kSimpleRegion : kComplexRegion;
}

Rect ClipRegion::Bounds() const {
  if (rects_.empty()) return {};
  Rect bounds = rects_.front();
  for (const Rect& r : rects_) {
    bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
              std::max(bounds.bottom, r.bottom)};
  }
  return bounds;
}

bool ClipRegion::Intersects(const Rect& rect) const {
  for (const Rect& r : rects_) {
    if (!r.Intersected(rect).IsEmpty()) return true;
  }
  return false;
}

bool ClipRegion::Contains(Point p) const {
  for (const Rect& r : rects_) {
    if (r.Contains(p)) return true;
  }
  return false;
}

void ClipRegion::Intersect(const Rect& rect) {
  const Rect normalized = rect.Normalized();
  std::vector<Rect> kept;
  for (const Rect& r : rects_) {
    const Rect common = r.Intersected(normalized);
    if (!common.IsEmpty()) kept.push_back(common);
  }
  rects_ = std::move(kept);
}

void ClipRegion::Intersect(const ClipRegion& other) {
  std::vector<Rect> kept;
  for (const Rect& mine : rects_) {
    for (const Rect& theirs : other.rects_) {
      const Rect common = mine.Intersected(theirs);
      if (!common.IsEmpty()) kept.push_back(common);
    }
  }
  rects_ = std::move(kept);
}

}  // namespace kv
