#pragma once
// The fixed limits of the model's tables, in one place.

#include <cstddef>
#include <cstdint>

namespace kv {

constexpr int kMaxProjectGroups = 128;
constexpr int kMaxLibraries = 256;
constexpr int kLayerCount = 256;
constexpr int kLineTypeCount = 40;
constexpr int kMaxFrameColumns = 99;
constexpr int kMaxFrameRows = 99;
constexpr int kMaxRulerDivisions = 100;
constexpr int kMaxPolygonDevicePoints = 256;

}  // namespace kv
