/*
 * Finds out which metafile form the data holds, fits the picture's frame onto the target and runs
 * the matching record player. Identifying and playing both try the enhanced header first, so they
 * agree on the kind. Each form works out its frame corners in its own units, and FitFrame turns
 * them into the shared mapping, pen bound and clip. The Playback built from these saves the Dc
 * when constructed and restores it when destroyed, so it has to live as long as the records play.
 */
#include "platform/metafile/metafile_player.h"

#include <algorithm>
#include <cmath>

#include "platform/metafile/emf_header.h"
#include "platform/metafile/emf_player.h"
#include "platform/metafile/playback.h"
#include "platform/metafile/playback_units.h"
#include "platform/metafile/wmf_player.h"

namespace kv {

namespace {

// The Dc's logical-to-device mapping.
Affine MappingOf(const Dc& dc) {
  const Mapping& m = dc.mapping();
  const double sx = static_cast<double>(m.viewportExt().cx) / m.windowExt().cx;
  const double sy = static_cast<double>(m.viewportExt().cy) / m.windowExt().cy;
  // Folds (logical - windowOrg) * scale + viewportOrg into a scale and an offset. With windowOrg
  // 10, viewportOrg 5 and scale 2 the offset is -15, so 10 maps to 5.
  return Affine::Scale(sx, sy, m.viewportOrg().x - m.windowOrg().x * sx, m.viewportOrg().y - m.windowOrg().y * sy);
}

// Maps the frame corners frameA, frameB onto the target's corners and bounds
// the pens by the target; false when either is empty. `base` becomes the
// Dc's clip within the target.
bool FitFrame(const Dc& dc, const Rect& target, PointD frameA, PointD frameB, PlaybackFrame* frame,
              ClipRegion* base) {
  const Affine toDevice = MappingOf(dc);
  const PointD a = toDevice.Apply({static_cast<double>(target.left), static_cast<double>(target.top)});
  const PointD b = toDevice.Apply({static_cast<double>(target.right), static_cast<double>(target.bottom)});
  const double frameWidth = frameB.x - frameA.x, frameHeight = frameB.y - frameA.y;
  // The extents are divisors below, so zero and non-finite ones have to leave here.
  if (frameWidth == 0 || frameHeight == 0 || !std::isfinite(frameWidth) || !std::isfinite(frameHeight)) return false;
  const Point pa = DevicePoint(a), pb = DevicePoint(b);
  // A target whose corners round to the same device column or row counts as empty.
  if (pa.x == pb.x || pa.y == pb.y) return false;
  // The signs are kept, which is what mirrors a reversed target. A frame from 0 to 50 on a target
  // from 200 to 100 gives scale -2 and offset 200.
  const double sx = (b.x - a.x) / frameWidth, sy = (b.y - a.y) / frameHeight;
  frame->frameToDevice = Affine::Scale(sx, sy, a.x - frameA.x * sx, a.y - frameA.y * sy);
  frame->maxPenPixels = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 2;
  *base = dc.clip();
  // The corners may come in either order, so they are sorted first; the + 1 takes in the right and
  // bottom edge pixels.
  base->Intersect(Rect{std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::max(pa.x, pb.x) + 1, std::max(pa.y, pb.y) + 1});
  return true;
}

void PlayEmf(Dc& dc, const MetafileBytes& data, const EmfHeader& header, const Rect& target) {
  PlaybackFrame frame;
  // With 1920 pixels over 480 mm this is 4 per mm, and a frame edge at 2500 (25 mm) lies at pixel
  // 100.
  frame.pixelsPerMmX = static_cast<double>(header.devicePixels.cx) / header.deviceMillimeters.cx;
  frame.pixelsPerMmY = static_cast<double>(header.devicePixels.cy) / header.deviceMillimeters.cy;
  // The frame is in 0.01 mm; records draw in reference-device pixels.
  const PointD a{header.frame.left * frame.pixelsPerMmX / 100, header.frame.top * frame.pixelsPerMmY / 100};
  const PointD b{header.frame.right * frame.pixelsPerMmX / 100, header.frame.bottom * frame.pixelsPerMmY / 100};
  ClipRegion base;
  if (!FitFrame(dc, target, a, b, &frame, &base)) return;
  Playback playback(dc, frame, base);
  PlayEmfRecords(playback, data, header);
}

void PlayWmf(Dc& dc, const MetafileBytes& data, const WmfPicture& picture, const Rect& target) {
  if (!picture.hasFrame) return;
  PlaybackFrame frame;
  // Makes the Playback map the metafile's window onto this frame and ignore viewport records.
  frame.windowFrame = true;
  frame.frameOrg = picture.frameOrg;
  frame.frameExt = picture.frameExt;
  const PointD b{picture.frameOrg.x + picture.frameExt.x, picture.frameOrg.y + picture.frameExt.y};
  ClipRegion base;
  if (!FitFrame(dc, target, picture.frameOrg, b, &frame, &base)) return;
  Playback playback(dc, frame, base);
  PlayWmfRecords(playback, data, picture);
}

}  // namespace

MetafileKind IdentifyMetafile(std::span<const uint8_t> data) {
  EmfHeader header;
  if (ReadEmfHeader(data, &header)) return MetafileKind::kEnhanced;
  WmfPicture picture;
  if (ReadWmfPicture(data, &picture)) return MetafileKind::kWindows;
  return MetafileKind::kNone;
}

bool PlayEnhMetaFile(Dc& dc, std::span<const uint8_t> data, const Rect& target) {
  const MetafileBytes bytes(data);
  EmfHeader header;
  if (ReadEmfHeader(data, &header)) {
    PlayEmf(dc, bytes, header, target);
    // True means the data was recognised, even if an empty frame or target kept everything from
    // being drawn.
    return true;
  }
  WmfPicture picture;
  if (ReadWmfPicture(data, &picture)) {
    PlayWmf(dc, bytes, picture, target);
    return true;
  }
  return false;
}

}  // namespace kv
