#pragma once
// Identifiers of the program's resources, by kind. A resource is found by
// its kind and identifier (platform/core/resource_source.h), so one number
// may name a menu, an accelerator table, a text and an icon at once.

#include <cstdint>

namespace kv {

// ---- Resources of the frames and document templates: menu, accelerator
// table, icon and text of the same number.
inline constexpr uint32_t IDR_MAINFRAME = 2;          // main frame; its text is the application title
inline constexpr uint32_t IDR_SHEET = 3;              // sheet windows; its text names the document type
inline constexpr uint32_t IDR_SHEET_SERVER_IN_PLACE = 4;
inline constexpr uint32_t IDR_SHEET_SERVER_EMBEDDED = 5;
inline constexpr uint32_t IDR_SHEET_CONTAINER_IN_PLACE = 6;
inline constexpr uint32_t IDR_PROJECT = 229;          // the project window
// Pop-up menus.
inline constexpr uint32_t IDR_VIEW_FLOAT_MENU = 209;  // carried only by the language module
inline constexpr uint32_t IDR_TREE_POPUP = 235;

// ---- Texts.
inline constexpr uint32_t IDS_OLE_INIT_FAILED = 100;
inline constexpr uint32_t IDS_LIBRARY_LOAD_FAILED = 305;
inline constexpr uint32_t IDS_INVALID_FORMAT = 306;
inline constexpr uint32_t IDS_OUT_OF_MEMORY = 307;
inline constexpr uint32_t IDS_LOADING_LIBRARY = 308;
inline constexpr uint32_t IDS_PROJECT_NOT_SET = 310;
inline constexpr uint32_t IDS_DEFAULT_GROUP_NAME = 311;
inline constexpr uint32_t IDS_DISPLAY_LIST_ERRORS = 2103;
inline constexpr uint32_t IDS_SHEET_FILE_FILTER = 3004;
inline constexpr uint32_t IDS_PROJECT_FILE_FILTER = 3007;
inline constexpr uint32_t IDS_SYMBOL_NOT_FOUND = 5000;
inline constexpr uint32_t IDS_FILE_NOT_IN_PROJECT = 5001;
inline constexpr uint32_t IDS_UNABLE_TO_OPEN_FILE = 5002;
inline constexpr uint32_t IDS_INCORRECT_DLL_VERSION = 8007;
inline constexpr uint32_t IDS_PROMPT_READY = 9000;
// Tool prompts, carried only by the language module.
inline constexpr uint32_t IDS_PROMPT_SELECT = 9001;
inline constexpr uint32_t IDS_PROMPT_ZOOM_FIRST_CORNER = 9004;
inline constexpr uint32_t IDS_PROMPT_ZOOM_SECOND_CORNER = 9005;
inline constexpr uint32_t IDS_PROMPT_TOOL_LAST = 9030;
inline constexpr uint32_t IDS_PROMPT_PROJECT = 9031;
inline constexpr uint32_t IDS_DEFAULT_USER = 10001;
// Captions loaded by the configuration defaults; the last only in the language module.
inline constexpr uint32_t IDS_CONFIG_CAPTION_FIRST = 10430;
inline constexpr uint32_t IDS_CONFIG_CAPTION_LAST = 10440;
// Lines 0 and 1 of the batch progress dialog, only in the language module.
inline constexpr uint32_t IDS_PROCESS_FIRST_LINE = 10514;
inline constexpr uint32_t IDS_PROCESS_SECOND_LINE = 10515;
// Colour conversions in the order of the print colour mode (0, 1, 2).
inline constexpr uint32_t IDS_COLOR_NO_CHANGE = 14080;
inline constexpr uint32_t IDS_COLOR_ALL_BLACK = 14081;
inline constexpr uint32_t IDS_COLOR_GRAY_SCALE = 14082;
inline constexpr uint32_t IDS_ABORT_PROCESSING = 33001;
// Symbol types 0 to 13, element kinds 0 to 16 and colour slots 0 to 16: first id + index.
inline constexpr uint32_t IDS_SYMBOL_TYPE_FIRST = 33100;
inline constexpr uint32_t IDS_ELEMENT_KIND_FIRST = 34000;
inline constexpr uint32_t IDS_COLOR_SLOT_FIRST = 34050;
inline constexpr uint32_t IDS_PRINT_START_FAILED = 61702;
inline constexpr uint32_t IDS_COMMAND_FAILED = 61705;

// ---- Dialog templates.
inline constexpr uint32_t IDD_PROCESS = 149;         // batch progress
inline constexpr uint32_t IDD_SELECT_PROCESS = 154;  // which sheets a batch covers
inline constexpr uint32_t IDD_INTERNAL_PRINT = 165;  // print settings
inline constexpr uint32_t IDD_TOP_RULER_BAR = 170;
inline constexpr uint32_t IDD_LEFT_RULER_BAR = 171;
inline constexpr uint32_t IDD_TAB_BAR = 230;         // the main frame's bottom bar
inline constexpr uint32_t IDD_PREVIEW_BAR = 1533;    // tool bar of the print preview

// Controls of the dialogs (buttons send their identifier as a command).
inline constexpr int32_t IDC_OK = 1;
inline constexpr int32_t IDC_CANCEL = 2;
inline constexpr int32_t IDC_HELP = 57670;
inline constexpr int32_t IDC_PROCESS_LINE_0 = 1154;
inline constexpr int32_t IDC_PROCESS_LINE_1 = 1155;
inline constexpr int32_t IDC_PROCESS_LINE_2 = 1156;
inline constexpr int32_t IDC_SELECT_CURRENT_SHEET = 1173;
inline constexpr int32_t IDC_SELECT_ALL_PROJECT = 1174;
inline constexpr int32_t IDC_SELECT_CURRENT_GROUP = 1175;
inline constexpr int32_t IDC_SELECT_CURRENT_SELECTION = 1176;
inline constexpr int32_t IDC_PRINT_PREVIEW = 1066;
inline constexpr int32_t IDC_PRINT_PRINTER = 1239;
inline constexpr int32_t IDC_PRINT_AUTO_SCALE = 1240;
inline constexpr int32_t IDC_PRINT_SCALE = 1241;
inline constexpr int32_t IDC_PRINT_SCALE_LABEL = 1242;
inline constexpr int32_t IDC_PRINT_OFFSET_X_LABEL = 1243;
inline constexpr int32_t IDC_PRINT_OFFSET_X = 1244;
inline constexpr int32_t IDC_PRINT_OFFSET_Y_LABEL = 1245;
inline constexpr int32_t IDC_PRINT_OFFSET_Y = 1246;
inline constexpr int32_t IDC_PRINT_COPIES = 1248;
inline constexpr int32_t IDC_PRINT_COLOR = 1253;
inline constexpr int32_t IDC_PRINT_CURRENT_ONLY = 1578;

// Control bars and child windows.
inline constexpr uint32_t ID_BAR_TAB = 59407;        // bottom bar of the main frame
inline constexpr uint32_t ID_BAR_TOP_RULER = 59407;  // in a sheet frame
inline constexpr uint32_t ID_BAR_LEFT_RULER = 59408;
inline constexpr uint32_t ID_BAR_RESIZE = 59395;     // resize bar of the in-place frame
inline constexpr uint32_t ID_PROJECT_TREE = 127;

// ---- Images.
inline constexpr uint32_t IDB_PROJECT_TREE = 419;  // seven 16 x 15 pictures of the project tree
inline constexpr uint32_t IDCUR_TOOL = 403;        // the sheet view's tool cursor
// Icons carry the numbers of their frames: IDR_MAINFRAME, IDR_SHEET, IDR_PROJECT.

}  // namespace kv
