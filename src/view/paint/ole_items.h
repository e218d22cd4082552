#pragma once
// The OLE items a sheet document holds, as its drawers reach them: by the
// index a kind-15 record is bound to (OleObjectElement::BoundItem).

#include <cstdint>

#include "platform/gdi/dc.h"

namespace kv {

// The empty state of an item: nothing to draw.
constexpr int32_t kOleItemEmptyState = 0;
// The item's own aspect.
constexpr int32_t kOleItemOwnAspect = -1;

class OleItemHost {
 public:
  virtual ~OleItemHost() = default;
  // The state of item `index`; kOleItemEmptyState for an index that names no item.
  virtual int32_t GetItemState(uint32_t index) = 0;
  // Draws the item's cached presentation into a device rectangle; an index
  // that names no item draws nothing (the page prints records whose item is empty).
  virtual void DrawItem(uint32_t index, Dc& dc, const Rect& target, int32_t aspect) = 0;
};

}  // namespace kv
