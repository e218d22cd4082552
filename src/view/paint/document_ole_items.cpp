/*
 * Draws an OLE item from a picture cached in its storage. Item turns an index into the document's
 * item, FindDrawablePresentation picks the first cached presentation that matches the aspect and
 * passes IsDrawable, and DrawOlePresentation resamples a bitmap or plays a metafile. GetItemState
 * and DrawItem share that search, so the reported state and the drawing agree for the item's own
 * aspect. No picture is kept between calls; the storage is read each time.
 */
#include "view/paint/document_ole_items.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/dib_decoder.h"
#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/metafile_player.h"

namespace kv {

namespace {
// The data must match the declared format: an enhanced metafile stored as a Windows one is
// refused. A bitmap passes once its format can be read, so DrawDib can still fail on its pixels.
bool IsDrawable(const OlePresentation& presentation) {
  switch (presentation.format) {
    case kClipboardMetafilePicture:
      return IdentifyMetafile(presentation.data) == MetafileKind::kWindows;
    case kClipboardEnhMetafile:
      return IdentifyMetafile(presentation.data) == MetafileKind::kEnhanced;
    case kClipboardDib: {
      DibFormat format;
      return ReadDibFormat(MetafileBytes(presentation.data), &format);
    }
    default:
      return false;
  }
}

// The bitmap resampled to no more pixels than it has, than the target
// covers, or than kMaxBitmapPixels, then stretched onto the target.
bool DrawDib(Dc& dc, std::span<const uint8_t> data, const Rect& target) {
  const MetafileBytes bytes(data);
  DibFormat format;
  if (!ReadDibFormat(bytes, &format)) return false;
  // Widened to 64 bits before subtracting, as corners far apart could overflow 32 bits; the
  // absolute value accepts mirrored targets.
  const int64_t targetWidth = std::abs(int64_t{target.right} - target.left);
  const int64_t targetHeight = std::abs(int64_t{target.bottom} - target.top);
  if (targetWidth == 0 || targetHeight == 0) return true;
  double width = static_cast<double>(std::min<int64_t>(format.width, targetWidth));
  double height = static_cast<double>(std::min<int64_t>(format.height, targetHeight));
  const double limit = static_cast<double>(kMaxBitmapPixels);
  if (width * height > limit) {
    // Scaling both sides by the root keeps the proportions: were the limit 1,000,000, a 4000 by
    // 1000 picture would get 0.5 and become 2000 by 500.
    const double shrink = std::sqrt(limit / (width * height));
    width *= shrink;
    height *= shrink;
  }
  // A very thin picture can shrink below one pixel, and the cast would make that 0.
  const int32_t outWidth = std::max(1, static_cast<int32_t>(width));
  const int32_t outHeight = std::max(1, static_cast<int32_t>(height));
  std::vector<uint32_t> pixels;
  if (!SampleDib(format, bytes.From(format.infoBytes), Rect{0, 0, format.width, format.height}, outWidth,
                 outHeight, &pixels)) {
    return false;
  }
  return dc.StretchDib(target.left, target.top, target.right - target.left, target.bottom - target.top,
                       DibPixels{outWidth, outHeight, pixels}, kSrcCopy);
}
}  // namespace

bool FindDrawablePresentation(const OleItem& item, int32_t aspect, OlePresentation* presentation) {
  const uint32_t wanted = aspect == kOleItemOwnAspect ? item.drawAspect : static_cast<uint32_t>(aspect);
  // The order in the storage decides between several matches. On failure *presentation is left
  // untouched.
  for (OlePresentation& candidate : ReadOlePresentations(item.storage)) {
    if (candidate.aspect == wanted && IsDrawable(candidate)) {
      *presentation = std::move(candidate);
      return true;
    }
  }
  return false;
}

bool DrawOlePresentation(Dc& dc, const OlePresentation& presentation, const Rect& target) {
  if (presentation.format == kClipboardDib) return DrawDib(dc, presentation.data, target);
  return PlayEnhMetaFile(dc, presentation.data, target);
}

// The document is asked for on each call, so the pointer is good only while that document keeps
// its item list unchanged.
const OleItem* DocumentOleItems::Item(uint32_t index) const {
  const CSchDoc* document = document_ ? document_() : nullptr;
  if (!document || index >= document->OleItems().size()) return nullptr;
  return &document->OleItems()[index];
}

int32_t DocumentOleItems::GetItemState(uint32_t index) {
  const OleItem* item = Item(index);
  OlePresentation presentation;
  return item && FindDrawablePresentation(*item, kOleItemOwnAspect, &presentation) ? kOleItemLoadedState
                                                                                   : kOleItemEmptyState;
}

void DocumentOleItems::DrawItem(uint32_t index, Dc& dc, const Rect& target, int32_t aspect) {
  const OleItem* item = Item(index);
  OlePresentation presentation;
  if (item && FindDrawablePresentation(*item, aspect, &presentation)) DrawOlePresentation(dc, presentation, target);
}

}  // namespace kv
