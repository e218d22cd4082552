#pragma once
// The OLE items of a sheet document as its drawers see them (ole_items.h):
// no object's program is ever run, so an item is loaded when its storage
// caches a presentation that can be drawn for its aspect, and drawing it
// draws that picture stretched onto the target rectangle.

#include <cstdint>
#include <functional>

#include "data/sheet/sheet_document.h"
#include "platform/storage/ole_presentation.h"
#include "view/paint/ole_items.h"

namespace kv {

constexpr int32_t kOleItemLoadedState = 1;

// The item's cached presentation for `aspect` (kOleItemOwnAspect: the
// item's draw aspect) that can be drawn: a Windows or enhanced metafile or
// a bitmap. False when there is none.
bool FindDrawablePresentation(const OleItem& item, int32_t aspect, OlePresentation* presentation);
// Draws the picture onto the target (not normalised: a target that runs the
// other way mirrors it); false when its data make no picture.
bool DrawOlePresentation(Dc& dc, const OlePresentation& presentation, const Rect& target);

// Over the items of whichever document `document` answers (none: every
// item is empty); the view and the printed page use one each.
class DocumentOleItems final : public OleItemHost {
 public:
  using DocumentSource = std::function<const CSchDoc*()>;
  explicit DocumentOleItems(DocumentSource document) : document_(std::move(document)) {}

  int32_t GetItemState(uint32_t index) override;
  void DrawItem(uint32_t index, Dc& dc, const Rect& target, int32_t aspect) override;

 private:
  const OleItem* Item(uint32_t index) const;
  DocumentSource document_;
};

}  // namespace kv
