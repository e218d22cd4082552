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

// Reference frame: label positions of up to 99 columns or rows and the end
// of the range behind them.
constexpr int kFrameTableEntries = 100;

// Configuration tables.
constexpr int kFolderRecordCount = 5;
constexpr int kElementKindCount = 22;       // per-kind tables, kinds 0 to 21
constexpr int kConfiguredColorCount = 40;
constexpr int kColorSlotCount = 17;         // the configured colours that are used
constexpr int kExtraColorCount = 16;

// Project tables.
constexpr int kProjectVariableCount = 64;

}  // namespace kv
