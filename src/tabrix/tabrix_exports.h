#pragma once
// The exported C functions of libTabrix.so, as the viewer binds them by
// name. Window handles are QWidget pointers; strings are 8-bit and
// zero-terminated and stay the caller's (the library copies what it keeps);
// a sheet header is its 12,220 bytes.

#include <cstdint>

namespace kv::tabrix {

// The tab bar.
using CreateTabBarFn = int (*)(void* hostWindow, int tabChangeCommand, void* frameWindow, void* hostData,
                               void* mainWindow);
using ResizeTabBarFn = void (*)(int width, int height);
using ShowFieldFn = void (*)(int kind, const char* text);
using ClearTabsFn = void (*)();
using AddTabFn = void (*)(const char* caption, const char* text, const char* hint);
using SelectedTabFn = int (*)();
using UpdateSheetFormatFn = void (*)(const void* sheetHeader);
using DestroyTabBarFn = void (*)(void* unused);
using SelectTabFn = void (*)(int index);
using UpdateViewFn = void (*)(const void* configuration, const void* sheetHeader, int mode);
using SetBackColorFn = void (*)(int colour);
using ShowPromptFn = void (*)(const char* prompt);
// Reads section/key of "KavoExt.ini" beside the host program into out
// (at most 80 bytes, the zero included); answers 1.
using ReadExtIniFn = int (*)(const char* section, const char* key, char* out);

// The rulers.
using CreateRulerFn = void* (*)(void* hostWindow, int orientation, int thickness);
using DestroyRulerFn = void (*)(void* ruler);
using SetRulerDivisionsFn = void (*)(void* ruler, int orientation, const void* sheetHeader,
                                     const char* const* labels, const int32_t* positions);
using SetRulerViewFn = void (*)(void* ruler, int scrollX, int scrollY, int divisor);

// Export names, in the order the viewer binds them.
inline constexpr const char* kCreateTabBar = "_kvwDLL034";
inline constexpr const char* kResizeTabBar = "_kvwDLL035";
inline constexpr const char* kShowField = "_kvwDLL036";
inline constexpr const char* kClearTabs = "_kvwDLL037";
inline constexpr const char* kAddTab = "_kvwDLL038";
inline constexpr const char* kSelectedTab = "_kvwDLL039";
inline constexpr const char* kUpdateSheetFormat = "_kvwDLL043";
inline constexpr const char* kDestroyTabBar = "_kvwDLL047";
inline constexpr const char* kSelectTab = "_kvwDLL031";
inline constexpr const char* kUpdateView = "_kvwDLL030";
inline constexpr const char* kSetRulerDivisions = "_kvwDLL010";
inline constexpr const char* kSetRulerView = "_kvwDLL009";
inline constexpr const char* kCreateRuler = "_kvwDLL012";
inline constexpr const char* kDestroyRuler = "_kvwDLL011";
inline constexpr const char* kShowPrompt = "_kvwDLL069";
inline constexpr const char* kSetBackColor = "_kvwDLL076";
inline constexpr const char* kReadExtIni = "_kvwDLL071";

// Fields of kShowField.
inline constexpr int kFieldCoordinates = 1;
inline constexpr int kFieldRelative = 2;
inline constexpr int kFieldAngle = 3;
inline constexpr int kFieldSheetFormat = 4;  // the text is a sheet header

// The viewer's zoom-window tool: UpdateView shows its button down.
inline constexpr int kZoomWindowMode = 46;

// The commands that the bar sends are the viewer's own: platform/core/command_ids.h.

}  // namespace kv::tabrix
