#pragma once
// Menus built from menu resources. Every command item is an action that
// carries its command identifier; before a menu opens, each of its items asks
// for its state (enabled, checked, text), so a command without a handler
// shows disabled. The item of the first recent file (ID_FILE_RECENT_FIRST)
// stands for the whole recent-file list: it is replaced by the list's
// entries, or shown as it is (and disabled) while the list is empty.
// Texts keep their "&" mnemonics; the key text after "\t" shows on the right.

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/command_target.h"
#include "platform/core/resource_source.h"

namespace kv {

// An open document window as the Window menu lists it.
struct WindowMenuEntry {
  std::string title;  // cp1252
  bool active = false;
};

struct MenuCallbacks {
  std::function<void(CommandUi&)> update;        // the state of a command
  std::function<void(uint32_t id)> run;           // a chosen command
  std::function<std::vector<std::string>()> recentFiles;  // cp1252 paths, newest first
  std::function<std::vector<WindowMenuEntry>()> windows;  // the open windows, in order
  std::function<void(size_t index)> activateWindow;       // one of them chosen
};

// The Window menu (the one holding the window commands) lists at most this
// many open windows after a separator, the active one checked.
inline constexpr size_t kMaxWindowMenuEntries = 9;

// Replaces the bar's menus by those of the resource.
void BuildMenuBar(QMenuBar& bar, const MenuResource& menu, const MenuCallbacks& callbacks);

// The first pop-up of the resource as a menu of its own; null when it has none.
std::unique_ptr<QMenu> BuildPopupMenu(const MenuResource& menu, const MenuCallbacks& callbacks);

// The command identifier of an action of such a menu; 0 for none.
uint32_t CommandOf(const QAction& action);

// Brings the items of the menu up to date, as before it opens.
void UpdateMenuItems(QMenu& menu, const MenuCallbacks& callbacks);

// The text of recent-file entry `index` (0-based): "&1 path".
QString RecentFileItemText(size_t index, const std::string& path);

}  // namespace kv
