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

// Symbol libraries: kMaxLibraries slots of six blocks each. A library's file
// name is kept to its first 31 characters.
constexpr int kLibraryBlockCount = 6;
constexpr size_t kLibraryFileNameChars = 31;

// Placed symbols: eleven text slots; the own instance of a placed symbol has
// room for 16,384 bytes of texts.
constexpr size_t kSymbolTextSlots = 11;
constexpr size_t kSymbolOwnTextBytes = 16384;

// The element list of a sheet: its first size, the slack added when a list
// is read, and the room kept free before an append with the growth then.
constexpr uint32_t kElementListInitialBytes = 128000;
constexpr uint32_t kElementListLoadSlackBytes = 64000;
constexpr uint32_t kElementListSpareBytes = 32000;
constexpr uint32_t kElementListGrowthBytes = 128000;

// OLE object elements name their item by a 16-bit ordinal.
constexpr size_t kOleOrdinalCount = 65536;

// The copies of a batch print entered in the print dialog are held to this
// many; each copy is a print job of its own.
constexpr int kMaxPrintCopies = 999;

// The face name of the font that old sheets are converted with, zero included.
constexpr size_t kConvertFontFaceBytes = 256;

}  // namespace kv
