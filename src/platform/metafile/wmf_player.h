#pragma once
// Windows metafiles: the optional placeable header, the metafile header and
// the records, played on a Playback. Every record starts with its uint32
// size in 16-bit words and its uint16 function.

#include <cstdint>
#include <span>

#include "platform/metafile/affine.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/playback.h"

namespace kv {

struct WmfPicture {
  uint64_t recordsOffset = 0;  // the first record
  uint16_t objects = 0;        // object table entries
  // The picture's frame in its logical units: the placeable header's box,
  // or else the first window origin and extent the records set.
  bool hasFrame = false;
  PointD frameOrg;
  PointD frameExt;
};

// True for data that starts with a Windows metafile header (after a
// placeable header, when there is one).
bool ReadWmfPicture(std::span<const uint8_t> data, WmfPicture* picture);

// Plays the records until META_EOF, the end of the data, a record whose
// size is below 3 words or beyond the data, kMaxMetafileRecords or the end
// of the drawing budget.
void PlayWmfRecords(Playback& playback, const MetafileBytes& data, const WmfPicture& picture);

}  // namespace kv
