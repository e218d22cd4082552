#pragma once
// The settings that follow the configuration block in the configuration
// files: print settings, line types, per-kind colours and the colour tables,
// and the identity of the user whose file is read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/limits.h"
#include "data/records/element_kinds.h"

namespace kv {

// The print settings, 48 bytes as stored.
struct PrintSettings {
  int32_t fitToPage;  // non-zero: fit the sheet to the page
  uint8_t unused4[4];
  double scale;
  double offsetX;  // millimetres
  double offsetY;
  int32_t printColorMode;  // PrintColorMode
  uint8_t unused36[12];
};
static_assert(sizeof(PrintSettings) == 48);
static_assert(offsetof(PrintSettings, scale) == 8);
static_assert(offsetof(PrintSettings, offsetX) == 16);
static_assert(offsetof(PrintSettings, offsetY) == 24);
static_assert(offsetof(PrintSettings, printColorMode) == 32);

enum PrintColorMode : int32_t {
  kPrintNoChange = 0,         // "No Change"
  kPrintAllColorsBlack = 1,   // "All Colors To Black"
  kPrintGrayScale = 2,        // "Gray Scale"
};

extern PrintSettings g_printSettings;
// The colour mode of printing is the field at 32 of the print settings.
inline int32_t& g_printColorMode = g_printSettings.printColorMode;

// A line type, 40 bytes as stored; an element's line-type byte indexes them.
struct LineType {
  int32_t penStyle;  // the platform's pen style code; 0 solid
  int32_t width;     // document units
  char name[32];     // not used by the viewer
};
static_assert(sizeof(LineType) == 40);
static_assert(offsetof(LineType, name) == 8);

extern std::array<LineType, kLineTypeCount> g_lineTypes;

// Every colour is a 32-bit platform colour: red in the low byte, then green,
// blue and a flag byte. The default everywhere is the palette-relative grey.
constexpr uint32_t kDefaultConfigColor = 0x02808080;

// The 40 configured colours; the first 17 are the colour slots below.
extern std::array<uint32_t, kConfiguredColorCount> g_configuredColors;
inline constexpr std::span<uint32_t, kColorSlotCount> g_colorSlots{g_configuredColors.data(), kColorSlotCount};

enum ColorSlot : int {
  kColorReference = 0,
  kColorComment1 = 1,  // Comment #1 to #9: slots 1 to 9
  kColorPackage = 10,
  kColorPinName = 11,
  kColorBorder = 12,
  kColorGrid = 13,
  kColorSelect = 14,
  kColorTextSelect = 15,
  kColorBackground = 16,
};

static_assert(kElementKindCount == kLastElementKind + 1);

// Per-kind tables, indexed by element kind 0 to 21, in file order. Only the
// pen and fill colours are used: they colour the records that the converters
// create and the symbols when they are placed.
extern std::array<int16_t, kElementKindCount> g_kindWordTable1;
extern std::array<int16_t, kElementKindCount> g_kindWordTable2;
extern std::array<uint32_t, kElementKindCount> g_kindPenColors;
extern std::array<uint32_t, kElementKindCount> g_kindSpareTable1;
extern std::array<uint32_t, kElementKindCount> g_kindFillColors;
extern std::array<uint32_t, kElementKindCount> g_kindSpareTable2;

// Sixteen further colours, not used.
extern std::array<uint32_t, kExtraColorCount> g_extraColors;

// The user whose configuration file is read: always "Default", number 0.
constexpr size_t kMaxUserNameChars = 29;
extern std::string g_userName;
extern int32_t g_userNumber;

}  // namespace kv
