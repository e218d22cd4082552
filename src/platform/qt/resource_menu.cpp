#include "platform/qt/resource_menu.h"

#include <QActionGroup>
#include <span>

#include "platform/core/command_ids.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/recent_file_list.h"

namespace kv {

namespace {

constexpr char kCommandProperty[] = "kvCommand";
constexpr char kRecentEntryProperty[] = "kvRecentEntry";
constexpr char kWindowEntryProperty[] = "kvWindowEntry";
// The commands that mark the Window menu.
constexpr uint32_t kFirstWindowCommand = ID_WINDOW_NEW;
constexpr uint32_t kLastWindowCommand = 57663;

QString ItemText(const MenuItem& item) { return Cp1252ToQString(item.text ? item.text : ""); }

void BindCommand(QAction& action, uint32_t id, const MenuCallbacks& callbacks) {
  action.setProperty(kCommandProperty, id);
  QObject::connect(&action, &QAction::triggered, &action, [run = callbacks.run, id] {
    if (run) run(id);
  });
}

void UpdateBeforeShowing(QMenu* menu, const MenuCallbacks& callbacks) {
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, callbacks] { UpdateMenuItems(*menu, callbacks); });
}

// Adds the items of depth `depth` that follow `first` (up to the next item of
// a smaller depth) to the menu; returns the index after them.
size_t AddItems(QMenu& menu, std::span<const MenuItem> items, size_t first, uint16_t depth,
                const MenuCallbacks& callbacks) {
  size_t i = first;
  while (i < items.size() && items[i].depth >= depth) {
    const MenuItem& item = items[i];
    if (item.depth > depth) {  // deeper without a pop-up before it (FindMenu refuses such menus)
      ++i;
      continue;
    }
    if (item.flags & kMenuSeparator) {
      menu.addSeparator();
      ++i;
    } else if (item.flags & kMenuPopup) {
      QMenu* sub = menu.addMenu(ItemText(item));
      i = AddItems(*sub, items, i + 1, static_cast<uint16_t>(depth + 1), callbacks);
      UpdateBeforeShowing(sub, callbacks);
    } else {
      BindCommand(*menu.addAction(ItemText(item)), item.command, callbacks);
      ++i;
    }
  }
  return i;
}

void RemoveTagged(QMenu& menu, const char* property) {
  for (QAction* action : menu.actions()) {
    if (action->property(property).toBool()) {
      menu.removeAction(action);
      action->deleteLater();
    }
  }
}

void ExpandRecentFiles(QMenu& menu, const MenuCallbacks& callbacks) {
  RemoveTagged(menu, kRecentEntryProperty);
  QAction* placeholder = nullptr;
  for (QAction* action : menu.actions()) {
    if (CommandOf(*action) == ID_FILE_RECENT_FIRST) placeholder = action;
  }
  if (!placeholder) return;
  const std::vector<std::string> files = callbacks.recentFiles ? callbacks.recentFiles() : std::vector<std::string>{};
  placeholder->setVisible(files.empty());
  for (size_t i = 0; i < files.size() && i < kMaxRecentFiles; ++i) {
    auto* entry = new QAction(RecentFileItemText(i, files[i]), &menu);
    BindCommand(*entry, ID_FILE_RECENT_FIRST + static_cast<uint32_t>(i), callbacks);
    entry->setProperty(kRecentEntryProperty, true);
    menu.insertAction(placeholder, entry);
  }
}

void ExpandWindowList(QMenu& menu, const MenuCallbacks& callbacks) {
  RemoveTagged(menu, kWindowEntryProperty);
  bool windowMenu = false;
  for (const QAction* action : menu.actions()) {
    const uint32_t id = CommandOf(*action);
    windowMenu = windowMenu || (id >= kFirstWindowCommand && id <= kLastWindowCommand);
  }
  if (!windowMenu || !callbacks.windows) return;
  const std::vector<WindowMenuEntry> windows = callbacks.windows();
  if (windows.empty()) return;
  QAction* separator = menu.addSeparator();
  separator->setProperty(kWindowEntryProperty, true);
  for (size_t i = 0; i < windows.size() && i < kMaxWindowMenuEntries; ++i) {
    QString shown = Cp1252ToQString(windows[i].title);
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    entry->setProperty(kWindowEntryProperty, true);
    entry->setCheckable(true);
    entry->setChecked(windows[i].active);
    QObject::connect(entry, &QAction::triggered, entry, [activate = callbacks.activateWindow, i] {
      if (activate) activate(i);
    });
  }
}

void ApplyState(QAction& action, const CommandUi& ui) {
  action.setEnabled(ui.enabled());
  if (ui.checkSet()) {
    action.setCheckable(true);
    if (ui.radio() && !action.actionGroup()) {
      // A group of one shows the radio mark.
      auto* group = new QActionGroup(&action);
      group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      group->addAction(&action);
    }
    action.setChecked(ui.check() != 0);
  } else if (action.isCheckable()) {
    action.setChecked(false);
    action.setCheckable(false);
  }
  if (ui.text()) action.setText(Cp1252ToQString(*ui.text()));
}

}  // namespace

uint32_t CommandOf(const QAction& action) { return action.property(kCommandProperty).toUInt(); }

QString RecentFileItemText(size_t index, const std::string& path) {
  QString shown = Cp1252ToQString(path);
  shown.replace(u'&', QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void UpdateMenuItems(QMenu& menu, const MenuCallbacks& callbacks) {
  ExpandRecentFiles(menu, callbacks);
  ExpandWindowList(menu, callbacks);
  for (QAction* action : menu.actions()) {
    const uint32_t id = CommandOf(*action);
    if (id == 0 || !action->isVisible()) continue;
    CommandUi ui(id);
    if (callbacks.update) callbacks.update(ui);
    ApplyState(*action, ui);
  }
}

void BuildMenuBar(QMenuBar& bar, const MenuResource& menu, const MenuCallbacks& callbacks) {
  // Later: the switch may come from a command of one of these menus.
  for (QMenu* old : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  bar.clear();
  const std::span<const MenuItem> items = Items(menu);
  size_t i = 0;
  while (i < items.size()) {
    const MenuItem& item = items[i];
    if (item.depth != 0) {
      ++i;
      continue;
    }
    if (item.flags & kMenuPopup) {
      QMenu* popup = bar.addMenu(ItemText(item));
      i = AddItems(*popup, items, i + 1, 1, callbacks);
      UpdateBeforeShowing(popup, callbacks);
    } else if (item.flags & kMenuSeparator) {
      bar.addSeparator();
      ++i;
    } else {
      BindCommand(*bar.addAction(ItemText(item)), item.command, callbacks);
      ++i;
    }
  }
}

std::unique_ptr<QMenu> BuildPopupMenu(const MenuResource& menu, const MenuCallbacks& callbacks) {
  const std::span<const MenuItem> items = Items(menu);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].depth != 0 || !(items[i].flags & kMenuPopup)) continue;
    auto popup = std::make_unique<QMenu>(ItemText(items[i]));
    AddItems(*popup, items, i + 1, 1, callbacks);
    UpdateBeforeShowing(popup.get(), callbacks);
    return popup;
  }
  return nullptr;
}

}  // namespace kv
