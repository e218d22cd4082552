#pragma once
// Command identifiers: what menus, accelerators, the tab bar's buttons and
// dialog buttons send, and what the command routing dispatches on. The
// numbers are fixed: the tab-bar library sends them as they stand.

#include <cstdint>

namespace kv {

// ---- Sheet view: tools, grid, zoom and scroll.
inline constexpr uint32_t ID_SELECT_OBJECT = 101;  // also a tab-bar button
inline constexpr uint32_t ID_VIEW_GRID = 300;
inline constexpr uint32_t ID_ZOOM_IN = 32788;      // also a tab-bar button
inline constexpr uint32_t ID_ZOOM_OUT = 32789;     // also a tab-bar button
inline constexpr uint32_t ID_ZOOM_AUTO = 32835;    // also a tab-bar button
inline constexpr uint32_t ID_REDRAW = 32840;
inline constexpr uint32_t ID_ZOOM_WINDOW = 32870;  // also a tab-bar button

// ---- Main frame.
inline constexpr uint32_t ID_TAB_CHANGE = 110;  // sent by the tab bar when the selected tab changes
inline constexpr uint32_t ID_PROJECT_WINDOW = 33015;
// Update handlers keep these enabled; no menu carries them.
inline constexpr uint32_t ID_ALWAYS_ENABLED_FIRST = 2000;
inline constexpr uint32_t ID_ALWAYS_ENABLED_LAST = 2007;
inline constexpr uint32_t ID_ALWAYS_ENABLED_OTHER = 3006;

// ---- Application: sheets and projects.
inline constexpr uint32_t ID_RESERVED_COMMAND = 7900;  // handled, does nothing
inline constexpr uint32_t ID_OPEN_PROJECT = 32801;
inline constexpr uint32_t ID_CLOSE_PROJECT = 32803;
inline constexpr uint32_t ID_GET_SHEET = 32805;  // handled, does nothing
inline constexpr uint32_t ID_NEXT_SHEET = 32868;      // also a tab-bar button
inline constexpr uint32_t ID_PREVIOUS_SHEET = 32869;  // also a tab-bar button

// ---- Project document, view and tree.
inline constexpr uint32_t ID_PROJECT_DOCUMENT_IDLE = 32850;  // the project document's empty handler
inline constexpr uint32_t ID_TREE_SELECT_ALL = 32962;
inline constexpr uint32_t ID_PROJECT_EXIT = 32978;  // in the project window's menu, without a handler
inline constexpr uint32_t ID_TREE_EXPAND = 32992;
inline constexpr uint32_t ID_TREE_CHECK_ALL = 32993;  // in no menu
inline constexpr uint32_t ID_TREE_VIEW_NAMES = 32995;
inline constexpr uint32_t ID_TREE_VIEW_NAMES_FUNCTIONS = 32996;
inline constexpr uint32_t ID_TREE_VIEW_DETAILS = 32997;
inline constexpr uint32_t ID_TREE_IDLE = 32999;  // empty handlers in the view and the tree
inline constexpr uint32_t ID_TREE_VIEW_FUNCTIONS = 40003;
inline constexpr uint32_t ID_TREE_OPEN_SHEET = 40009;

// ---- Keys of the accelerator tables whose commands nothing handles.
inline constexpr uint32_t ID_KEY_ESCAPE = 32767;
inline constexpr uint32_t ID_KEY_CANCEL_IN_PLACE = 32769;  // Ctrl+Esc while serving in place
inline constexpr uint32_t ID_KEY_CTRL_T = 32877;
inline constexpr uint32_t ID_KEY_CTRL_R = 32946;
inline constexpr uint32_t ID_KEY_DELETE = 33035;

// ---- Commands of the application framework.
inline constexpr uint32_t ID_FILE_NEW = 57600;
inline constexpr uint32_t ID_FILE_OPEN = 57601;
inline constexpr uint32_t ID_FILE_CLOSE = 57602;
inline constexpr uint32_t ID_FILE_SAVE = 57603;
inline constexpr uint32_t ID_FILE_PRINT_SETUP = 57606;
inline constexpr uint32_t ID_FILE_PRINT = 57607;
inline constexpr uint32_t ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr uint32_t ID_FILE_UPDATE = 57610;  // update of the container's copy of an embedded sheet
inline constexpr uint32_t ID_FILE_RECENT_FIRST = 57616;  // first entry of the recent-file list
inline constexpr uint32_t ID_EDIT_COPY = 57634;
inline constexpr uint32_t ID_EDIT_CUT = 57635;
inline constexpr uint32_t ID_EDIT_PASTE = 57637;
inline constexpr uint32_t ID_EDIT_UNDO = 57643;
inline constexpr uint32_t ID_WINDOW_NEW = 57648;
inline constexpr uint32_t ID_WINDOW_ARRANGE = 57649;
inline constexpr uint32_t ID_WINDOW_CASCADE = 57650;
inline constexpr uint32_t ID_WINDOW_TILE_HORIZONTAL = 57651;
inline constexpr uint32_t ID_WINDOW_TILE_VERTICAL = 57652;
inline constexpr uint32_t ID_APP_ABOUT = 57664;
inline constexpr uint32_t ID_APP_EXIT = 57665;
inline constexpr uint32_t ID_HELP_CONTENTS = 57666;
inline constexpr uint32_t ID_HELP_USING = 57668;
inline constexpr uint32_t ID_HELP_CONTEXT = 57669;
inline constexpr uint32_t ID_HELP = 57670;
inline constexpr uint32_t ID_HELP_DEFAULT = 57671;
inline constexpr uint32_t ID_NEXT_PANE = 57680;
inline constexpr uint32_t ID_PREVIOUS_PANE = 57681;

// ---- Buttons of the print preview's bar (dialog template 1533).
inline constexpr uint32_t ID_PREVIEW_PRINT = 1534;
inline constexpr uint32_t ID_PREVIEW_NEXT_PAGE = 1535;
inline constexpr uint32_t ID_PREVIEW_PREVIOUS_PAGE = 1536;
inline constexpr uint32_t ID_PREVIEW_ZOOM_IN = 1537;
inline constexpr uint32_t ID_PREVIEW_ZOOM_OUT = 1538;
inline constexpr uint32_t ID_PREVIEW_CLOSE = 1539;

}  // namespace kv
