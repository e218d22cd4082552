/*
 * Checks the fixed leading fields of an enhanced metafile and copies them out, writing the
 * caller's header only when every check has passed.
 */
#include "platform/metafile/emf_header.h"

#include "platform/metafile/emf_format.h"
#include "platform/metafile/metafile_bytes.h"

namespace kv {

namespace {

Rect RectAt(const MetafileBytes& bytes, uint64_t offset) {
  return {bytes.I32(offset), bytes.I32(offset + 4), bytes.I32(offset + 8), bytes.I32(offset + 12)};
}

}  // namespace

bool ReadEmfHeader(std::span<const uint8_t> data, EmfHeader* header) {
  const MetafileBytes bytes(data);
  if (!bytes.Covers(0, kEmfMinHeaderBytes) || bytes.U32(0) != kEmrHeader || bytes.U32(40) != kEmfSignature) {
    return false;
  }
  EmfHeader h;
  h.headerBytes = bytes.U32(4);
  // The lower bound keeps the fields read below, which end at byte 88, inside the header record.
  // The upper bound keeps the offset of the following record within the data.
  if (h.headerBytes < kEmfMinHeaderBytes || h.headerBytes > data.size()) return false;
  h.bounds = RectAt(bytes, 8);
  h.frame = RectAt(bytes, 24);
  h.bytes = bytes.U32(48);
  h.records = bytes.U32(52);
  h.handles = bytes.U16(56);
  h.devicePixels = {bytes.I32(72), bytes.I32(76)};
  h.deviceMillimeters = {bytes.I32(80), bytes.I32(84)};
  if (h.devicePixels.cx <= 0 || h.devicePixels.cy <= 0 || h.deviceMillimeters.cx <= 0 ||
      h.deviceMillimeters.cy <= 0) {
    return false;
  }
  *header = h;
  return true;
}

}  // namespace kv
