#pragma once
// Plays an embedded metafile picture onto a device context, as GDI's
// PlayEnhMetaFile does.
//
// The picture's frame (an enhanced metafile's header frame in 0.01 mm; a
// Windows metafile's placeable box or first window) is mapped onto `target`,
// given in the Dc's logical coordinates and not normalised: its left, top
// corner receives the frame's left, top corner, so a target that runs the
// other way mirrors the picture. The target's edges belong to the picture.
// The Dc's state is saved before and restored after; the metafile draws
// only inside the Dc's current clip and the target, with its own object
// table, mapping and clipping, through the Dc's pens, brushes, fonts and
// raster operations. Arcs follow the Dc's graphics mode: in the advanced
// mode they turn with the metafile's mapping, in the compatible mode they
// keep their direction on the device.
//
// The data are untrusted: every size, count and offset is checked against
// the bytes, and the work is bounded (metafile_limits.h).

#include <cstdint>
#include <span>

#include "platform/gdi/dc.h"

namespace kv {

enum class MetafileKind : uint8_t { kNone, kEnhanced, kWindows };

MetafileKind IdentifyMetafile(std::span<const uint8_t> data);

// False, with nothing drawn and the Dc untouched, when the data is not a
// metafile. A metafile whose frame or target is empty draws nothing.
bool PlayEnhMetaFile(Dc& dc, std::span<const uint8_t> data, const Rect& target);

}  // namespace kv
