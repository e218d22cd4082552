// Menus built from the program's menu resources.

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/resource_menu.h"

namespace {

using kv::CommandOf;

std::vector<std::string> Describe(const QMenu& menu) {
  std::vector<std::string> out;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      out.push_back("-");
    } else {
      out.push_back(action->text().toStdString() + "=" + std::to_string(CommandOf(*action)) +
                    (action->isEnabled() ? "" : " (off)"));
    }
  }
  return out;
}

QMenu* MenuNamed(QMenuBar& bar, const QString& title) {
  for (QAction* action : bar.actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

TEST(ResourceMenu, TheSheetMenuKeepsItsTextsKeysAndIdentifiers) {
  const kv::MenuResource* menu = kv::FindMenu(3);
  ASSERT_NE(menu, nullptr);
  QMenuBar bar;
  kv::MenuCallbacks callbacks;
  callbacks.update = [](kv::CommandUi& ui) { ui.Enable(ui.id() != kv::ID_FILE_RECENT_FIRST); };
  kv::BuildMenuBar(bar, *menu, callbacks);
  std::vector<std::string> titles;
  for (QAction* action : bar.actions()) titles.push_back(action->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&View", "&Window", "&Help"}));
  QMenu* view = MenuNamed(bar, "&View");
  ASSERT_NE(view, nullptr);
  kv::UpdateMenuItems(*view, callbacks);
  EXPECT_EQ(Describe(*view), (std::vector<std::string>{"&Project Window=33015", "-", "Zoom &IN\tCtrl+I=32788",
                                                       "Zoom &OUT\tCtrl+O=32789", "&Zoom Window=32870",
                                                       "A&uto=32835", "-", "&Redraw\tCtrl+D=32840"}));
  QMenu* file = MenuNamed(bar, "&File");
  ASSERT_NE(file, nullptr);
  kv::UpdateMenuItems(*file, callbacks);
  const std::vector<std::string> items = Describe(*file);
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[0], "&Open...\tCtrl+L=57601");
  EXPECT_EQ(items[11], "Recent File=57616 (off)");  // the empty list
  EXPECT_EQ(items[13], "E&xit=57665");
}

TEST(ResourceMenu, ItemsAskForTheirStateBeforeTheMenuOpens) {
  QMenuBar bar;
  kv::MenuCallbacks callbacks;
  callbacks.update = [](kv::CommandUi& ui) {
    if (ui.id() == kv::ID_ZOOM_WINDOW) {
      ui.Enable(true);
      ui.SetRadio(true);
    } else if (ui.id() == kv::ID_ZOOM_AUTO) {
      ui.Enable(true);
      ui.SetText("A&uto fit");
    }
  };
  kv::BuildMenuBar(bar, *kv::FindMenu(3), callbacks);
  QMenu* view = MenuNamed(bar, "&View");
  ASSERT_NE(view, nullptr);
  emit view->aboutToShow();
  const QList<QAction*> actions = view->actions();
  EXPECT_FALSE(actions[0]->isEnabled());  // no handler for the project window here
  EXPECT_TRUE(actions[4]->isChecked());
  ASSERT_NE(actions[4]->actionGroup(), nullptr);
  EXPECT_EQ(actions[5]->text(), "A&uto fit");
}

TEST(ResourceMenu, TheRecentFilesReplaceTheirPlaceholder) {
  QMenuBar bar;
  std::vector<std::string> recent{"C:\\Drw\\a&b.sch", "b.sch"};
  std::vector<uint32_t> chosen;
  kv::MenuCallbacks callbacks;
  callbacks.update = [](kv::CommandUi& ui) { ui.Enable(true); };
  callbacks.run = [&chosen](uint32_t id) { chosen.push_back(id); };
  callbacks.recentFiles = [&recent] { return recent; };
  kv::BuildMenuBar(bar, *kv::FindMenu(2), callbacks);
  QMenu* file = MenuNamed(bar, "&File");
  ASSERT_NE(file, nullptr);
  emit file->aboutToShow();
  std::vector<std::string> items = Describe(*file);
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[5], "&1 C:\\Drw\\a&&b.sch=57616");
  EXPECT_EQ(items[6], "&2 b.sch=57617");
  recent.pop_back();
  emit file->aboutToShow();
  items = Describe(*file);
  EXPECT_EQ(items.size(), 8u);
  for (QAction* action : file->actions()) {
    if (action->isVisible() && CommandOf(*action) == 57616) action->trigger();
  }
  EXPECT_EQ(chosen, (std::vector<uint32_t>{57616}));
}

TEST(ResourceMenu, ThePopupMenuIsTheFirstPopupOfItsResource) {
  const kv::MenuResource* menu = kv::FindMenu(235);
  ASSERT_NE(menu, nullptr);
  std::unique_ptr<QMenu> popup = kv::BuildPopupMenu(*menu, {});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), "Project");
  EXPECT_EQ(CommandOf(*popup->actions().front()), 40009u);
}

TEST(FrameMenus, TheMenuFollowsTheActiveDocumentWindow) {
  kvtest::RunningFrame running;
  running.AddSheetTemplate();
  EXPECT_EQ(running.main->menuResourceId(), 2u);
  EXPECT_EQ(running.main->acceleratorResourceId(), 2u);
  kv::Document* document = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(running.main->menuResourceId(), 3u);
  EXPECT_EQ(running.main->acceleratorResourceId(), 3u);
  EXPECT_NE(MenuNamed(*running.main->menuBar(), "&View"), nullptr);
  document->OnCloseDocument();
  EXPECT_EQ(running.main->menuResourceId(), 2u);
  EXPECT_EQ(MenuNamed(*running.main->menuBar(), "&View"), nullptr);
}

TEST(FrameMenus, TheWindowMenuListsTheOpenWindowsAndActivatesTheChosenOne) {
  kvtest::RunningFrame running;
  running.AddSheetTemplate();
  kv::Document* first = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  kv::Document* second = running.app.Templates()[0]->OpenDocumentFile(nullptr);
  ASSERT_TRUE(first && second);
  first->SetTitle("A&B");
  QMenu* window = MenuNamed(*running.main->menuBar(), "&Window");
  ASSERT_NE(window, nullptr);
  emit window->aboutToShow();
  std::vector<QAction*> listed;
  for (QAction* action : window->actions()) {
    if (!action->isSeparator() && CommandOf(*action) == 0) listed.push_back(action);
  }
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->text(), "&1 A&&B");
  EXPECT_FALSE(listed[0]->isChecked());
  EXPECT_TRUE(listed[1]->isChecked()) << "the window opened last is the active one";
  listed[0]->trigger();
  EXPECT_EQ(running.main->GetActiveDocument(), first);
  // Opened again, the list is made anew rather than added to.
  emit window->aboutToShow();
  size_t again = 0;
  for (QAction* action : window->actions()) again += !action->isSeparator() && CommandOf(*action) == 0;
  EXPECT_EQ(again, 2u);
}

}  // namespace
