// The menus of the frames, the OLE modes and the project tree's pop-up menu.

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

// The placeholder that the frame replaces with the recent-file list.
constexpr MenuItem RecentFiles() { return Command("Recent File", ID_FILE_RECENT_FIRST); }

// ---- Blocks shared by several menus.

constexpr std::array kHelpMenu{
    Popup("&Help"),
    Command("&Contents", ID_HELP_CONTENTS),
    Separator(),
    Command("&About", ID_APP_ABOUT),
};

// Has no heading of its own: these items have depth 1 and fall under whichever popup comes before
// them in a Join. The text after the tab is merely a label for the shortcut; the key itself has to
// come from an accelerator table.
constexpr std::array kZoomCommands{
    Command("Zoom &IN\tCtrl+I", ID_ZOOM_IN),
    Command("Zoom &OUT\tCtrl+O", ID_ZOOM_OUT),
    Command("&Zoom Window", ID_ZOOM_WINDOW),
    Command("A&uto", ID_ZOOM_AUTO),
    Separator(),
    Command("&Redraw\tCtrl+D", ID_REDRAW),
};

// Starts with its own popup at depth 0, so it can be joined as a complete menu. The embedded
// server and the container in place both use it, and a change here reaches both.
constexpr std::array kServerFileMenu{
    Popup("&File"),
    Command("&Open...\tCtrl+O", ID_FILE_OPEN),
    Command("&Close", ID_FILE_CLOSE),
    Separator(),
    Command("&Print...\tCtrl+P", ID_FILE_PRINT),
    Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
    Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
    Separator(),
    RecentFiles(),
    Separator(),
    Command("E&xit", ID_APP_EXIT),
};

// Complete with its heading, like the File block, for the same two menus. It must follow a
// finished menu, because its popup at depth 0 closes the one before.
constexpr std::array kServerWindowMenu{
    Popup("&Window"),
    Command("&New Window", ID_WINDOW_NEW),
    Command("&Cascade", ID_WINDOW_CASCADE),
    Command("&Tile", ID_WINDOW_TILE_HORIZONTAL),
    Command("&Arrange Icons", ID_WINDOW_ARRANGE),
};

// Left without a heading so that the sheet menu can place its New command between the popup and
// these items, while the project menu puts them straight under the popup.
constexpr std::array kWindowArrangeCommands{
    Command("&Cascade", ID_WINDOW_CASCADE),
    Command("&Tile Horizontal", ID_WINDOW_TILE_HORIZONTAL),
    Command("Tile &Vertical", ID_WINDOW_TILE_VERTICAL),
    Command("&Arrange Icons", ID_WINDOW_ARRANGE),
};

// Used at depth 1 in the project window's View menu and again at depth 2 in the tree's pop-up
// menu, which picks the entries by index 0 to 3. A fifth mode would appear in the first by itself
// but needs another line in the second. The doubled && shows as a single ampersand.
constexpr std::array kTreeViewModes{
    Command("&Names", ID_TREE_VIEW_NAMES),
    Command("N&ames && Functions", ID_TREE_VIEW_NAMES_FUNCTIONS),
    Command("&Functions", ID_TREE_VIEW_FUNCTIONS),
    Command("&Details", ID_TREE_VIEW_DETAILS),
};

// ---- Menu 2: the main frame without a document window.

constexpr auto kMainFrameItems = Join(
    std::array{
        Popup("&File"),
        Command("&Open...\tCtrl+L", ID_FILE_OPEN),
        Command("Ope&n Project...", ID_OPEN_PROJECT),
        Separator(),
        Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
        Separator(),
        RecentFiles(),
        Separator(),
        Command("&Exit", ID_APP_EXIT),
    },
    kHelpMenu);

// ---- Menu 3: sheet windows.

constexpr auto kSheetItems = Join(
    std::array{
        Popup("&File"),
        Command("&Open...\tCtrl+L", ID_FILE_OPEN),
        Command("&Close", ID_FILE_CLOSE),
        Separator(),
        Command("Ope&n Project...", ID_OPEN_PROJECT),
        Command("&+ Next Sheet", ID_NEXT_SHEET),
        Command("&- Previous Sheet", ID_PREVIOUS_SHEET),
        Separator(),
        Command("&Print...\tCtrl+P", ID_FILE_PRINT),
        Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
        Command("P&rint Setup", ID_FILE_PRINT_SETUP),
        Separator(),
        RecentFiles(),
        Separator(),
        Command("E&xit", ID_APP_EXIT),
        Popup("&View"),
        Command("&Project Window", ID_PROJECT_WINDOW),
        Separator(),
    },
    kZoomCommands,
    std::array{
        Popup("&Window"),
        Command("&New", ID_WINDOW_NEW),
    },
    kWindowArrangeCommands, kHelpMenu);

// ---- Menu 229: the project window.

constexpr auto kProjectItems = Join(
    std::array{
        Popup("&File"),
        Command("&Open Project", ID_OPEN_PROJECT),
        Separator(),
        Command("O&pen Sheet...\tCtrl+L", ID_FILE_OPEN),
        Separator(),
        Command("E&xit", ID_PROJECT_EXIT),
        Popup("&View"),
    },
    kTreeViewModes,
    std::array{
        Separator(),
        Command("&Select All", ID_TREE_SELECT_ALL),
        Popup("&Window"),
    },
    kWindowArrangeCommands, kHelpMenu);

// ---- Menu 4: the sheet server active in place in another program.

constexpr std::array kServerInPlaceItems{
    Popup("&Help"),
    Command("&Index", ID_HELP_CONTENTS),
    Command("&Using Help", ID_HELP_USING),
    Separator(),
    Command("&About...", ID_APP_ABOUT),
};

// ---- Menu 5: the sheet server open as an embedded object.

constexpr auto kServerEmbeddedItems = Join(kServerFileMenu, kServerWindowMenu, std::array{Separator()},
                                           kZoomCommands,
                                           std::array{
                                               Popup("&Help"),
                                               Command("&Index", ID_HELP_CONTENTS),
                                               Separator(),
                                               Command("&About...", ID_APP_ABOUT),
                                           });

// ---- Menu 6: a sheet window with an object of another program active in
// place; the two separators of the bar mark the groups the server fills.

constexpr auto kContainerInPlaceItems =
    Join(kServerFileMenu, std::array{Separator(0), Separator(0)}, kServerWindowMenu);

// ---- Menu 235: pop-up menu of the project tree.

constexpr auto kTreePopupItems = Join(
    std::array{
        Popup("Project"),
        Command("&Open Sheet", ID_TREE_OPEN_SHEET),
        Separator(),
        Command("Expand", ID_TREE_EXPAND),
        Separator(),
        Popup("&View", 1),
    },
    std::array{
        Command(kTreeViewModes[0].text, kTreeViewModes[0].command, 2),
        Command(kTreeViewModes[1].text, kTreeViewModes[1].command, 2),
        Command(kTreeViewModes[2].text, kTreeViewModes[2].command, 2),
        Command(kTreeViewModes[3].text, kTreeViewModes[3].command, 2),
    });

// A MenuResource holds the number of items and a pointer to them, so the item arrays must remain
// static constants. Nesting is carried by the depth values alone: an item belongs to the nearest
// popup above it that is one level shallower.
constexpr MenuResource kMainFrameMenu = MenuOf(kMainFrameItems);
// Join adds up the blocks to 18 + 6 + 2 + 4 + 4 = 34 items. The first block ends inside the View
// menu, after its separator, so the zoom commands that follow become part of View.
constexpr MenuResource kSheetMenu = MenuOf(kSheetItems);
// Here too the block order builds the menus: the first part ends with the View popup, and the tree
// view modes become its first four entries.
constexpr MenuResource kProjectMenu = MenuOf(kProjectItems);
constexpr MenuResource kServerInPlaceMenu = MenuOf(kServerInPlaceItems);
// The separator and the zoom commands come after the Window block without a popup between them, so
// in this menu they are the lower part of Window and not a View menu.
constexpr MenuResource kServerEmbeddedMenu = MenuOf(kServerEmbeddedItems);
// The two separators are given depth 0 explicitly. With the default depth of 1 they would be lines
// at the end of the File menu instead of marks on the bar.
constexpr MenuResource kContainerInPlaceMenu = MenuOf(kContainerInPlaceItems);
// Three levels deep: the Project popup at 0, its commands and the View popup at 1, and the view
// modes at 2. The modes must directly follow the View popup to belong to it.
constexpr MenuResource kTreePopupMenu = MenuOf(kTreePopupItems);

// The identifiers for the main frame, sheet and project are the same ones used for their icons and
// strings, so a window's resources share one number and differ in kind. A menu that is not listed
// here cannot be found through the span.
constexpr ResourceRecord kMenus[] = {
    MenuRecord(IDR_MAINFRAME, kMainFrameMenu),
    MenuRecord(IDR_SHEET, kSheetMenu),
    MenuRecord(IDR_SHEET_SERVER_IN_PLACE, kServerInPlaceMenu),
    MenuRecord(IDR_SHEET_SERVER_EMBEDDED, kServerEmbeddedMenu),
    MenuRecord(IDR_SHEET_CONTAINER_IN_PLACE, kContainerInPlaceMenu),
    MenuRecord(IDR_PROJECT, kProjectMenu),
    MenuRecord(IDR_TREE_POPUP, kTreePopupMenu),
};

}  // namespace

// Only this span leaves the file; the items, menus and records it leads to stay private but live
// as long as the program.
const ResourceSpan kProgramMenus = SpanOf(kMenus);

}  // namespace kv
