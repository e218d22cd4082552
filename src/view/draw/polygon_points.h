#pragma once
// The corner and hatch-segment counts of a polygon record as far as its
// bytes hold them, and the part of them the 256-point device buffer of a
// drawer takes: a polygon of more corners is drawn through its first 256.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "data/limits.h"
#include "data/records/element_records.h"

namespace kv {

struct PolygonCounts {
  size_t corners = 0;  // corners stored whole in the record (the stored n when it is whole)
  size_t hatches = 0;  // hatch segments stored whole after them
  // Corners that go into the device buffer.
  size_t buffered() const { return std::min(corners, static_cast<size_t>(kMaxPolygonDevicePoints)); }
};

inline PolygonCounts BoundedPolygonCounts(const PolygonElement& polygon) {
  constexpr size_t kFixedEnd = kElementHeaderBytes + kPolygonPayloadBytes;
  const size_t size = polygon.Record().size();
  const size_t room = size > kFixedEnd ? size - kFixedEnd : 0;
  PolygonCounts counts;
  const int32_t n = polygon.CornerCount();
  const int32_t m = polygon.HatchCount();
  counts.corners = n > 0 ? std::min(static_cast<size_t>(n), room / 8) : 0;
  counts.hatches = m > 0 ? std::min(static_cast<size_t>(m), (room - 8 * counts.corners) / 16) : 0;
  return counts;
}

}  // namespace kv
