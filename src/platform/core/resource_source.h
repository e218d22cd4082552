#pragma once
// The program's user-interface resources (texts, menus, accelerator tables,
// dialog templates, bitmaps, cursors, icons) as tables of plain records, and
// their lookup by kind and identifier.
//
// The program's own set and the set of the language module share this
// layout: the records cross a shared-library boundary, so they hold only
// fixed-width fields, C strings and pointers to further such records.
// Exactly one set is the current source; a resource that it lacks is
// missing (an empty text, a null menu, ...), whatever another set holds.

#include <cstdint>
#include <span>
#include <string>

namespace kv {

// Raised whenever a record gains a field or a field changes its meaning; a
// set of another layout is taken as a set without resources.
inline constexpr uint32_t kResourceLayoutVersion = 1;

enum class ResourceKind : uint16_t {
  String = 1,
  Menu = 2,
  Accelerators = 3,
  Dialog = 4,
  Bitmap = 5,
  Cursor = 6,
  Icon = 7,
};

// One resource. A text: `data` points to its characters (8-bit, cp1252),
// `size` is their count, no terminator needed. Every other kind: `data`
// points to the kind's payload record below and `size` is that record's size.
struct ResourceRecord {
  uint16_t kind;  // a ResourceKind
  uint32_t id;
  const void* data;
  uint32_t size;
};

struct ResourceSpan {
  const ResourceRecord* records;
  uint32_t count;
};

// A whole resource source: spans searched in order, the first match wins.
struct ResourceSet {
  uint32_t layoutVersion;  // kResourceLayoutVersion
  uint32_t spanCount;
  const ResourceSpan* spans;
};

// The export of the language module that hands out its set.
inline constexpr char kLanguageResourceExport[] = "LanguageResourceSet";
using LanguageResourceExportFn = const ResourceSet* (*)();

// ---- Menus: the items in order, nesting given by depth. An item of depth
// d + 1 belongs to the nearest popup of depth d before it.

enum MenuItemFlags : uint16_t {
  kMenuPopup = 0x0001,      // opens the items of the next depth that follow it
  kMenuSeparator = 0x0002,  // text and command unused
  kMenuGrayed = 0x0004,
};

struct MenuItem {
  const char* text;  // "&" marks the mnemonic, "\t" starts the key text
  uint32_t command;  // 0 for popups and separators
  uint16_t flags;
  uint16_t depth;  // 0 for the items of the menu bar (or of a pop-up menu's root)
};

struct MenuResource {
  uint32_t itemCount;
  const MenuItem* items;
};

// ---- Accelerator tables.

enum AcceleratorModifiers : uint16_t {
  kAccelShift = 0x0001,
  kAccelControl = 0x0002,
  kAccelAlt = 0x0004,
};

// Keys: letters 'A' to 'Z' and digits '0' to '9' by their character; the
// other keys by these codes.
enum AcceleratorKey : uint16_t {
  kKeyBackspace = 0x0100,
  kKeyEscape = 0x0101,
  kKeyInsert = 0x0102,
  kKeyDelete = 0x0103,
  kKeyF1 = 0x0111,  // kKeyF1 + n - 1 is key Fn, up to F12
  kKeyF6 = 0x0116,
  kKeyF12 = 0x011C,
};

struct Accelerator {
  uint16_t key;
  uint16_t modifiers;
  uint32_t command;
};

struct AcceleratorTable {
  uint32_t count;
  const Accelerator* entries;
};

// ---- Dialog templates, sizes and positions in dialog units.

enum DialogStyle : uint32_t {
  kDialogPopup = 0x0001,
  kDialogChild = 0x0002,  // hosted in a bar or another window
  kDialogCaption = 0x0004,
  kDialogSystemMenu = 0x0008,
  kDialogModalFrame = 0x0010,
  kDialogVisible = 0x0020,
};

enum class ControlKind : uint16_t {
  PushButton = 1,
  GroupBox = 2,
  StaticText = 3,
  CheckBox = 4,
  RadioButton = 5,
  Edit = 6,
  ComboBox = 7,
};

enum ControlStyle : uint16_t {
  kControlDefault = 0x0001,         // the default push button
  kControlAuto = 0x0002,            // check box or radio button that toggles itself
  kControlGroupStart = 0x0004,      // first radio button of a group
  kControlAutoHScroll = 0x0008,     // edit that scrolls its text sideways
  kControlVScroll = 0x0010,         // vertical scroll bar (combo box list)
  kControlDropDownList = 0x0020,    // combo box without an edit field
  kControlCentred = 0x0040,         // static text centred in its box
};

// Identifier of controls that nothing addresses (labels, group boxes).
inline constexpr int32_t kNoControlId = -1;

struct DialogControl {
  int32_t id;
  uint16_t kind;   // a ControlKind
  uint16_t style;  // ControlStyle bits
  const char* text;
  int16_t x, y, cx, cy;
};

struct DialogTemplate {
  uint32_t style;  // DialogStyle bits
  const char* caption;
  const char* fontFace;
  uint16_t fontPoints;
  int16_t cx, cy;
  uint32_t controlCount;
  const DialogControl* controls;
};

// ---- Bitmaps, cursors and icons: one character per pixel, row by row from
// the top, each character a key of `colors`. A key that names no colour is
// transparent.

struct ImageColor {
  char key;
  uint32_t argb;  // alpha 0: transparent
};

struct ImageResource {
  uint16_t width, height;
  uint16_t hotSpotX, hotSpotY;  // cursors; 0 for the other kinds
  uint32_t colorCount;
  const ImageColor* colors;
  const char* pixels;  // width x height keys
};

// Largest resources accepted from a set; larger ones count as missing.
inline constexpr uint32_t kMaxResourceStringBytes = 65535;
inline constexpr uint32_t kMaxMenuItems = 1024;
inline constexpr uint16_t kMaxMenuDepth = 8;
inline constexpr uint32_t kMaxAccelerators = 1024;
inline constexpr uint32_t kMaxDialogControls = 256;
inline constexpr uint16_t kMaxImageSide = 1024;
inline constexpr uint32_t kMaxImageColors = 256;
inline constexpr uint32_t kMaxResourceSpans = 64;
inline constexpr uint32_t kMaxSpanRecords = 65536;

// ---- The current source.

// Makes `set` the source of every resource, replacing the previous one as a
// whole. Null, or a set of another layout, leaves no resources at all. The
// set is not copied and must outlive its use. The program installs its own
// set first thing at start-up (resources/program_resources.h).
void SetResourceSource(const ResourceSet* set);
// The current set, or null when there are no resources.
const ResourceSet* CurrentResourceSource();

// The record of that kind and identifier in the current source, or null.
const ResourceRecord* FindResource(ResourceKind kind, uint32_t id);

// The text; empty when the source lacks it.
std::string LoadResourceString(uint32_t id);

// The payloads; null when the source lacks them or their record is malformed
// (wrong size, counts above the limits, broken nesting, short pixel data).
const MenuResource* FindMenu(uint32_t id);
const AcceleratorTable* FindAccelerators(uint32_t id);
const DialogTemplate* FindDialog(uint32_t id);
// kind is Bitmap, Cursor or Icon.
const ImageResource* FindImage(ResourceKind kind, uint32_t id);

inline std::span<const MenuItem> Items(const MenuResource& menu) { return {menu.items, menu.itemCount}; }
inline std::span<const Accelerator> Entries(const AcceleratorTable& table) { return {table.entries, table.count}; }
inline std::span<const DialogControl> Controls(const DialogTemplate& dialog) {
  return {dialog.controls, dialog.controlCount};
}

}  // namespace kv
