// The project window offscreen: its document, view and tree made by the
// project template, filled by the project loader through the registration,
// checks toggled by clicks and stored back, entries opened by double click
// and by the pop-up menu, drops answered and ignored.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/project_tree.h"
#include "app/project_view.h"
#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/core/strings.h"
#include "platform/qt/application.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/document_template.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/resource_menu.h"
#include "recording_navigator.h"
#include "resources/program_resources.h"
#include "support/project_fixture.h"
#include "support/project_state.h"
#include "support/recording_tab_bar.h"
#include "support/temp_dir.h"

namespace {

using kv::CKVTree;

void FlushEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Acts on the first pop-up menu that opens (from inside its own event loop).
void WhenPopupOpens(std::function<void(QMenu&)> act) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu && ++*tries < 200) return;
    poll->stop();
    poll->deleteLater();
    if (menu) act(*menu);
  });
  poll->start(5);
}

// The action of a command in the menu or its submenus.
QAction* ActionFor(QMenu& menu, uint32_t command) {
  for (QAction* action : menu.actions()) {
    if (kv::CommandOf(*action) == command) return action;
    if (QMenu* sub = action->menu()) {
      if (QAction* found = ActionFor(*sub, command)) return found;
    }
  }
  return nullptr;
}

class ProjectWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::UseProgramResources();
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    ASSERT_TRUE(kv::AllocProjectWorkBlocks());
    app = std::make_unique<kv::Application>("KavoTest", "ProjectWindowTest");
    main = new kv::MainFrameWindow;
    main->LoadFrame(kv::IDR_MAINFRAME);
    main->resize(800, 600);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    projects = app->AddDocTemplate(std::make_unique<kv::DocumentTemplate>(
        kv::IDR_PROJECT, [] { return std::make_unique<kv::CProDoc>(); },
        [] {
          auto* frame = new kv::ChildFrameWindow;
          frame->SetCreateMaximized(true);
          return frame;
        },
        [] { return new kv::CProView; }));
  }
  void TearDown() override {
    app->CloseAllDocuments();
    delete main;
    FlushEvents();
    app.reset();
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
    kv::UseProgramResources();
  }

  // Opens the project window as start-up does: a new project document, then
  // the view refreshed from the project.
  void OpenProjectWindow() {
    document = projects->OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<kv::CProView*>(document->Views().front());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(navigator.view, view);
    view->RefreshProject();
    tree = view->Tree();
    ASSERT_NE(tree, nullptr);
    QTest::qWait(20);
    ASSERT_TRUE(tree->isVisible());
  }

  // Power: a.sch (checked), manual.pdf (type 32, unchecked), c.sch (checked);
  // Control: d.sch (unchecked). Loaded from a project file.
  void LoadPlant() {
    kv::FolderRecord folder{};
    kv::CopyStringLimited(folder.directory, (dir.path() + "/").c_str());
    kv::g_config.setFolder(kv::kFolderProject, folder);
    kvtest::ProjectImage image;
    image.groups = {{"Power",
                     {kvtest::ProjectEntry("a.sch", "mains", "1", 1, "", {0xFF}),
                      kvtest::ProjectEntry("manual.pdf", "manual", "2", 32, "", {0}),
                      kvtest::ProjectEntry("c.sch", "spare", "3", 1, "", {1})}},
                    {"Control", {kvtest::ProjectEntry("d.sch", "plc", "4", 1, "", {0})}}};
    image.build().writeTo(dir.file("Plant.prg"));
    kv::g_projectName = "Plant.prg";
    ASSERT_EQ(kv::LoadProjectFile(), 1);
  }

  QTreeWidgetItem* Item(int group, int entry = -1) const {
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(group);
    return entry < 0 ? item : item->child(entry);
  }
  int32_t State(QTreeWidgetItem* item) const { return tree->model().item(tree->IdOf(item)).stateImage; }

  // Every item's text, indented by its depth, in tree order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
      out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + item->text(0).toStdString());
      for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
    return out;
  }

  void Click(QTreeWidgetItem* item, bool onCheckBox, Qt::MouseButton button = Qt::LeftButton) {
    const QRect box = tree->StateIconRect(item);
    const QRect row = tree->visualItemRect(item);
    const QPoint at = onCheckBox ? box.center() : QPoint(row.right() - 2, row.center().y());
    QTest::mouseClick(tree->viewport(), button, {}, at);
  }

  // The first press selects, the second arrives as the double click.
  void DoubleClick(QTreeWidgetItem* item) {
    Click(item, false);
    const QRect row = tree->visualItemRect(item);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 2, row.center().y()));
  }

  // The pixels shown where the item's check box is, against the opaque
  // pixels of a picture: true when they all agree.
  bool ShowsPicture(QTreeWidgetItem* item, int32_t picture) const {
    const QImage shown = tree->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = tree->Picture(picture);
    const QRect box = tree->StateIconRect(item);
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb want = expected.pixel(x, y);
        if (qAlpha(want) == 255 && shown.pixel(box.left() + x, box.top() + y) != want) return false;
      }
    return true;
  }

  kvtest::TempDir dir;
  kvtest::RecordingNavigator navigator;
  std::unique_ptr<kv::Application> app;
  kv::MainFrameWindow* main = nullptr;
  kv::DocumentTemplate* projects = nullptr;
  kv::Document* document = nullptr;
  kv::CProView* view = nullptr;
  CKVTree* tree = nullptr;
};

TEST_F(ProjectWindowTest, WithoutAProjectTheTreeShowsTheRootAndItsEmptyGroup) {
  kv::ResetProject();
  OpenProjectWindow();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"<->", "  Sheets"}));
  EXPECT_EQ(document->GetTitle(), "<->");
  EXPECT_EQ(State(tree->topLevelItem(0)), kv::kPictureUnchecked);
  EXPECT_EQ(State(Item(0)), kv::kPictureUnchecked);
}

TEST_F(ProjectWindowTest, TheLoaderFillsTheTreeWithEveryGroupAndEntry) {
  OpenProjectWindow();
  LoadPlant();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Plant.prg", "  Power", "    a.sch", "    manual.pdf", "    c.sch",
                                               "  Control", "    d.sch"}));
  EXPECT_EQ(document->GetTitle(), "Plant.prg");
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(Item(0)->isExpanded());
  EXPECT_TRUE(Item(1)->isExpanded());
  EXPECT_EQ(tree->SelectedItem(), nullptr);
  EXPECT_EQ(State(Item(0)), kv::kPicturePartly);
  EXPECT_EQ(State(Item(1)), kv::kPictureUnchecked);
  EXPECT_EQ(State(tree->topLevelItem(0)), kv::kPicturePartly);
  EXPECT_EQ(tree->model().item(tree->IdOf(Item(0, 1))).image, kv::kPictureDocument);
  EXPECT_TRUE(ShowsPicture(Item(0, 0), kv::kPictureChecked));
  EXPECT_TRUE(ShowsPicture(Item(0, 1), kv::kPictureUnchecked));
  EXPECT_TRUE(ShowsPicture(Item(0), kv::kPicturePartly));
}

TEST_F(ProjectWindowTest, ACheckToggledInTheTreeIsStoredBack) {
  OpenProjectWindow();
  LoadPlant();

  // A click on the label selects and leaves the check alone.
  Click(Item(1, 0), false);
  EXPECT_EQ(tree->SelectedItem(), Item(1, 0));
  EXPECT_EQ(State(Item(1, 0)), kv::kPictureUnchecked);

  Click(Item(1, 0), true);
  EXPECT_EQ(State(Item(1, 0)), kv::kPictureChecked);
  EXPECT_EQ(State(Item(1)), kv::kPictureChecked);
  EXPECT_TRUE(ShowsPicture(Item(1), kv::kPictureChecked));
  // The partly checked group unchecks with all its entries.
  Click(Item(0), true);
  EXPECT_EQ(State(Item(0)), kv::kPictureUnchecked);
  EXPECT_EQ(State(tree->topLevelItem(0)), kv::kPicturePartly);
  EXPECT_TRUE(ShowsPicture(Item(0, 0), kv::kPictureUnchecked));
  // Nothing reaches the entries before the states are stored.
  EXPECT_EQ(kv::g_groupEntries[0][0].checked, 0xFF);

  view->StoreCheckStates();
  EXPECT_EQ(kv::g_groupEntries[0][0].checked, 0);
  EXPECT_EQ(kv::g_groupEntries[0][2].checked, 0);
  EXPECT_EQ(kv::g_groupEntries[1][0].checked, 0xFF);

  // Closing the window stores them too.
  Click(Item(0, 1), true);
  document->OnCloseDocument();
  FlushEvents();
  EXPECT_EQ(kv::g_groupEntries[0][1].checked, 0xFF);
  EXPECT_EQ(navigator.view, nullptr);
  EXPECT_EQ(kv::CurrentProjectObserver(), nullptr);
}

TEST_F(ProjectWindowTest, ADoubleClickOpensAnEntryAndOnlyAnEntry) {
  OpenProjectWindow();
  LoadPlant();
  kv::g_currentGroup = 0;
  kv::g_currentSheet = 0;

  DoubleClick(Item(1));
  DoubleClick(tree->topLevelItem(0));
  EXPECT_TRUE(navigator.calls.empty());
  EXPECT_FALSE(Item(1)->isExpanded());
  EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
  tree->topLevelItem(0)->setExpanded(true);

  DoubleClick(Item(0, 1));
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"0,0 at 0/1"}));
}

TEST_F(ProjectWindowTest, ThePopupMenuActsOnTheSelectionNotOnTheItemUnderTheClick) {
  OpenProjectWindow();
  LoadPlant();
  Click(Item(0, 2), false);

  std::vector<uint32_t> enabled;
  WhenPopupOpens([&](QMenu& menu) {
    for (uint32_t command : {kv::ID_TREE_OPEN_SHEET, kv::ID_TREE_EXPAND, kv::ID_TREE_VIEW_NAMES,
                             kv::ID_TREE_VIEW_NAMES_FUNCTIONS, kv::ID_TREE_VIEW_FUNCTIONS, kv::ID_TREE_VIEW_DETAILS}) {
      QAction* action = ActionFor(menu, command);
      if (action && action->isEnabled()) enabled.push_back(command);
    }
    ActionFor(menu, kv::ID_TREE_OPEN_SHEET)->trigger();
    menu.close();
  });
  Click(Item(1, 0), false, Qt::RightButton);
  FlushEvents();
  EXPECT_EQ(enabled.size(), 6u);
  EXPECT_EQ(tree->SelectedItem(), Item(0, 2));
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"0,0 at 0/2"}));

  WhenPopupOpens([](QMenu& menu) {
    ActionFor(menu, kv::ID_TREE_VIEW_DETAILS)->trigger();
    menu.close();
  });
  Click(Item(1, 0), false, Qt::RightButton);
  FlushEvents();
  EXPECT_EQ(Item(0, 2)->text(0).toStdString(), "(3/3) - c.sch - spare");
  EXPECT_EQ(Item(1)->text(0).toStdString(), "Control");
}

TEST_F(ProjectWindowTest, TheFrameMenuReachesTheTreeThroughTheView) {
  OpenProjectWindow();
  LoadPlant();
  struct Case {
    uint32_t command;
    std::string firstEntry;
  };
  const Case cases[] = {
      {kv::ID_TREE_VIEW_FUNCTIONS, "mains"},
      {kv::ID_TREE_VIEW_NAMES_FUNCTIONS, "a.sch - mains"},
      {kv::ID_TREE_VIEW_DETAILS, "(1/3) - a.sch - mains"},
      {kv::ID_TREE_VIEW_NAMES, "a.sch"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(view->OnCommand(c.command));
    EXPECT_EQ(Item(0, 0)->text(0).toStdString(), c.firstEntry);
  }

  EXPECT_TRUE(view->OnCommand(kv::ID_TREE_SELECT_ALL));
  for (QTreeWidgetItem* item : {tree->topLevelItem(0), Item(0), Item(0, 1), Item(1), Item(1, 0)})
    EXPECT_EQ(State(item), kv::kPictureChecked);

  Click(Item(1), false);
  EXPECT_TRUE(view->OnCommand(kv::ID_TREE_EXPAND));
  EXPECT_FALSE(Item(1)->isExpanded());
  EXPECT_TRUE(view->OnCommand(kv::ID_TREE_EXPAND));
  EXPECT_TRUE(Item(1)->isExpanded());
  EXPECT_TRUE(view->OnCommand(kv::ID_TREE_IDLE));
  EXPECT_TRUE(document->OnCommand(kv::ID_PROJECT_DOCUMENT_IDLE));
}

TEST_F(ProjectWindowTest, DraggingShowsTheCopyEffectAndADropChangesNothing) {
  OpenProjectWindow();
  LoadPlant();
  const std::vector<std::string> before = Shown();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.file("other.sch")))});
  const QPoint at = tree->visualItemRect(Item(0, 0)).center();

  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(tree->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(tree->viewport(), &move);
  EXPECT_TRUE(move.isAccepted());
  EXPECT_EQ(move.dropAction(), Qt::CopyAction);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(tree->viewport(), &drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(Shown(), before);
}

TEST_F(ProjectWindowTest, WithoutTheTreeBitmapThereAreNeitherPicturesNorCheckBoxes) {
  // The set outlives the test: the windows go down with it in place.
  static const std::array<kv::ResourceSpan, 2> spans = {kv::kProgramStrings, kv::kProgramMenus};
  static const kv::ResourceSet withoutImages{kv::kResourceLayoutVersion, static_cast<uint32_t>(spans.size()),
                                             spans.data()};
  kv::SetResourceSource(&withoutImages);
  OpenProjectWindow();
  LoadPlant();
  EXPECT_FALSE(tree->HasPictures());
  EXPECT_TRUE(tree->StateIconRect(Item(1, 0)).isEmpty());
  EXPECT_TRUE(Item(1, 0)->icon(0).isNull());
  // Where a check box would be, a click only selects.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Item(1, 0)).topLeft() + QPoint(4, 4));
  EXPECT_EQ(tree->SelectedItem(), Item(1, 0));
  EXPECT_EQ(State(Item(1, 0)), kv::kPictureUnchecked);
}

TEST_F(ProjectWindowTest, TheViewIsRegisteredWhileItLivesAndItsFocusSelectsTheProjectTabWithItsPrompt) {
  kvtest::RecordingTabBar tabs;
  OpenProjectWindow();
  EXPECT_EQ(kv::CurrentProjectObserver(), view);
  tabs.calls.clear();
  QFocusEvent viewFocus(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(view, &viewFocus);
  QFocusEvent clickedInto(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(tree, &clickedInto);
  // The focus handed back by a closing pop-up menu is no new focus.
  QFocusEvent fromPopup(QEvent::FocusIn, Qt::PopupFocusReason);
  QCoreApplication::sendEvent(tree, &fromPopup);
  EXPECT_EQ(tabs.calls, (std::vector<std::string>{"select 0", "prompt 9031", "select 0", "prompt 9031"}));

  document->OnCloseDocument();
  FlushEvents();
  EXPECT_EQ(navigator.view, nullptr);
  EXPECT_EQ(kv::CurrentProjectObserver(), nullptr);
}

}  // namespace
