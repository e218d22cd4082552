#include "platform/gdi/clip_region.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/gdi_constants.h"

namespace kv {

ClipRegion::ClipRegion(const Rect& rect) {
  const Rect normalized = rect.Normalized();
  if (!normalized.IsEmpty()) rects_.push_back(normalized);
  Rebound();
}

ClipRegion ClipRegion::FromRects(std::span<const Rect> rects) {
  ClipRegion region;
  for (const Rect& rect : rects) {
    const Rect normalized = rect.Normalized();
    if (!normalized.IsEmpty()) region.rects_.push_back(normalized);
  }
  region.Rebound();
  return region;
}

int32_t ClipRegion::Kind() const {
  if (rects_.empty()) return kNullRegion;
  return rects_.size() == 1 ? kSimpleRegion : kComplexRegion;
}

void ClipRegion::Rebound() {
  bounds_ = rects_.empty() ? Rect{} : rects_.front();
  for (const Rect& r : rects_) {
    bounds_ = {std::min(bounds_.left, r.left), std::min(bounds_.top, r.top), std::max(bounds_.right, r.right),
               std::max(bounds_.bottom, r.bottom)};
  }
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
  Rebound();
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
  Rebound();
}

void ClipRegion::Subtract(const Rect& rect) {
  const Rect cut = rect.Normalized();
  if (cut.IsEmpty()) return;
  std::vector<Rect> kept;
  for (const Rect& r : rects_) {
    const Rect common = r.Intersected(cut);
    if (common.IsEmpty()) {
      kept.push_back(r);
      continue;
    }
    // What lies above, below, left and right of the common part.
    const Rect pieces[] = {{r.left, r.top, r.right, common.top},
                           {r.left, common.bottom, r.right, r.bottom},
                           {r.left, common.top, common.left, common.bottom},
                           {common.right, common.top, r.right, common.bottom}};
    for (const Rect& piece : pieces) {
      if (!piece.IsEmpty()) kept.push_back(piece);
    }
  }
  rects_ = std::move(kept);
  Rebound();
}

void ClipRegion::Subtract(const ClipRegion& other) {
  for (const Rect& r : other.rects_) Subtract(r);
}

void ClipRegion::Unite(const ClipRegion& other) {
  ClipRegion added = other;
  added.Subtract(*this);
  rects_.insert(rects_.end(), added.rects_.begin(), added.rects_.end());
  Rebound();
}

void ClipRegion::Offset(int32_t dx, int32_t dy) {
  auto shift = [](int32_t v, int32_t d) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(v) + d, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  std::vector<Rect> moved;
  for (const Rect& r : rects_) {
    const Rect m{shift(r.left, dx), shift(r.top, dy), shift(r.right, dx), shift(r.bottom, dy)};
    if (!m.IsEmpty()) moved.push_back(m);
  }
  rects_ = std::move(moved);
  Rebound();
}

}  // namespace kv
