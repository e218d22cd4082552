/*
 * Holds a pointer to the current resource set and looks records up in it by kind and identifier.
 * The tables of spans and records are checked once, when a set is installed, so FindResource walks
 * them without further tests. Payloads are checked at each lookup instead, so one malformed
 * resource counts as missing while the others stay available. The set must stay unchanged while it
 * is installed, because the early checks are not repeated.
 */
#include "platform/core/resource_source.h"

#include <cstring>

namespace kv {

namespace {

const ResourceSet* g_resourceSource = nullptr;

// The layout version is tested first, since the other fields have their expected meaning only
// under that layout.
bool SetIsUsable(const ResourceSet* set) {
  if (!set || set->layoutVersion != kResourceLayoutVersion) return false;
  if (set->spanCount > kMaxResourceSpans) return false;
  if (set->spanCount > 0 && !set->spans) return false;
  for (uint32_t i = 0; i < set->spanCount; ++i) {
    const ResourceSpan& span = set->spans[i];
    if (span.count > kMaxSpanRecords || (span.count > 0 && !span.records)) return false;
  }
  return true;
}

template <typename Payload>
const Payload* PayloadOf(const ResourceRecord* record) {
  // The exact size must match before the cast, so a record of another size is never read as this
  // payload.
  if (!record || !record->data || record->size != sizeof(Payload)) return nullptr;
  return static_cast<const Payload*>(record->data);
}

bool MenuIsWellFormed(const MenuResource& menu) {
  if (menu.itemCount > kMaxMenuItems || (menu.itemCount > 0 && !menu.items)) return false;
  for (uint32_t i = 0; i < menu.itemCount; ++i) {
    const MenuItem& item = menu.items[i];
    if (item.depth > kMaxMenuDepth) return false;
    if (!(item.flags & kMenuSeparator) && !item.text) return false;
    // The first item must be at depth 0, and a later one may go at most one level deeper: depths
    // 0, 1, 2, 0 pass if the items before each step down are popups, while 0, 2 fails.
    if (i == 0 ? item.depth != 0 : item.depth > menu.items[i - 1].depth + 1) return false;
    // Going one level deeper is allowed only right after a popup.
    if (i > 0 && item.depth == menu.items[i - 1].depth + 1 && !(menu.items[i - 1].flags & kMenuPopup))
      return false;
  }
  return true;
}

bool DialogIsWellFormed(const DialogTemplate& dialog) {
  if (!dialog.caption || !dialog.fontFace) return false;
  if (dialog.controlCount > kMaxDialogControls || (dialog.controlCount > 0 && !dialog.controls)) return false;
  for (uint32_t i = 0; i < dialog.controlCount; ++i)
    if (!dialog.controls[i].text) return false;
  return true;
}

bool ImageIsWellFormed(const ImageResource& image) {
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide)
    return false;
  // The hot spot must lie inside the image: a width of 16 allows 0 to 15. Images without one pass
  // with 0.
  if (image.hotSpotX >= image.width || image.hotSpotY >= image.height) return false;
  if (image.colorCount > kMaxImageColors || (image.colorCount > 0 && !image.colors)) return false;
  if (!image.pixels) return false;
  size_t pixelCount = size_t{image.width} * image.height;
  // strnlen stops at the first zero byte, so a 16 x 15 image needs 240 nonzero keys. It reads no
  // further than that count, so no terminator is required.
  return ::strnlen(image.pixels, pixelCount) == pixelCount;
}

}  // namespace

// An unusable set also clears the previous one; the old source does not stay in force.
void SetResourceSource(const ResourceSet* set) { g_resourceSource = SetIsUsable(set) ? set : nullptr; }

const ResourceSet* CurrentResourceSource() { return g_resourceSource; }

const ResourceRecord* FindResource(ResourceKind kind, uint32_t id) {
  const ResourceSet* set = g_resourceSource;
  if (!set) return nullptr;
  for (uint32_t s = 0; s < set->spanCount; ++s) {
    const ResourceSpan& span = set->spans[s];
    for (uint32_t r = 0; r < span.count; ++r) {
      const ResourceRecord& record = span.records[r];
      if (record.kind == static_cast<uint16_t>(kind) && record.id == id) return &record;
    }
  }
  return nullptr;
}

std::string LoadResourceString(uint32_t id) {
  const ResourceRecord* record = FindResource(ResourceKind::String, id);
  // A missing, null or oversized text gives the same empty result as a text of size 0.
  if (!record || !record->data || record->size > kMaxResourceStringBytes) return {};
  const char* text = static_cast<const char*>(record->data);
  return std::string(text, record->size);
}

const MenuResource* FindMenu(uint32_t id) {
  const MenuResource* menu = PayloadOf<MenuResource>(FindResource(ResourceKind::Menu, id));
  return menu && MenuIsWellFormed(*menu) ? menu : nullptr;
}

const AcceleratorTable* FindAccelerators(uint32_t id) {
  const AcceleratorTable* table = PayloadOf<AcceleratorTable>(FindResource(ResourceKind::Accelerators, id));
  // An empty table is valid even with null entries.
  if (!table || table->count > kMaxAccelerators || (table->count > 0 && !table->entries)) return nullptr;
  return table;
}

const DialogTemplate* FindDialog(uint32_t id) {
  const DialogTemplate* dialog = PayloadOf<DialogTemplate>(FindResource(ResourceKind::Dialog, id));
  return dialog && DialogIsWellFormed(*dialog) ? dialog : nullptr;
}

const ImageResource* FindImage(ResourceKind kind, uint32_t id) {
  // Refusing other kinds here keeps their payloads from being read as images, which the size test
  // alone could miss if two records had equal sizes.
  if (kind != ResourceKind::Bitmap && kind != ResourceKind::Cursor && kind != ResourceKind::Icon) return nullptr;
  const ImageResource* image = PayloadOf<ImageResource>(FindResource(kind, id));
  return image && ImageIsWellFormed(*image) ? image : nullptr;
}

}  // namespace kv
