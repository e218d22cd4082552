// The tab bar driven through the library's exports, the way the viewer's
// bottom bar drives it, with a host window that records what comes back.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "tabrix/tabrix_library.h"

namespace {

using kvtest::RecordingHost;
using kvtest::TabrixLibrary;
constexpr int kTabChange = 110;

class TabBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<RecordingHost>();
    host->show();
  }
  void TearDown() override {
    lib.DestroyTabBar(nullptr);
    host.reset();
  }
  void Create() { lib.CreateTabBar(host.get(), kTabChange, nullptr, nullptr, nullptr); }
  QWidget* Bar() const { return host->findChild<QWidget*>("StatBar"); }
  QTabBar* Tabs() const { return host->findChild<QTabBar*>("Tab"); }
  QLabel* Coord() const { return host->findChild<QLabel*>("Coord"); }
  QToolButton* Button(const char* name) const { return host->findChild<QToolButton*>(name); }
  // The tabs of the document list the viewer has: the project, then a sheet.
  void ProjectAndSheet() {
    lib.ClearTabs();
    lib.AddTab("P", "", "");
    lib.AddTab("A.sch", "T", "D");
  }

  const TabrixLibrary& lib = TabrixLibrary::Get();
  std::unique_ptr<RecordingHost> host;
  std::array<uint8_t, 12220> header{};
};

TEST_F(TabBarTest, WithoutTabBarTheExportsDoNothingAndTheSelectedTabIsZero) {
  auto exercise = [&] {
    lib.ResizeTabBar(300, 20);
    lib.ClearTabs();
    lib.AddTab("X", "Y", "Z");
    lib.SelectTab(0);
    lib.ShowField(1, "(1.) - (2.)");
    lib.UpdateView(nullptr, header.data(), 46);
    lib.UpdateSheetFormat(header.data());
    lib.SetBackColor(0xFFFFFF);
    lib.ShowPrompt("prompt");
    EXPECT_EQ(lib.SelectedTab(), 0);
  };
  exercise();
  EXPECT_EQ(Bar(), nullptr);

  Create();
  ProjectAndSheet();
  lib.SelectTab(1);
  lib.DestroyTabBar(nullptr);
  EXPECT_EQ(Bar(), nullptr);
  host->commands.clear();
  exercise();
  EXPECT_TRUE(host->commands.empty());
}

TEST_F(TabBarTest, CreationShowsTheFormInTheHostsCornerWithItsProjectTabAndButtonHints) {
  EXPECT_EQ(lib.CreateTabBar(host.get(), kTabChange, nullptr, nullptr, nullptr), 1);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->parentWidget(), host.get());
  EXPECT_EQ(Bar()->pos(), QPoint(0, 0));
  EXPECT_TRUE(Bar()->isVisible());
  ASSERT_NE(Tabs(), nullptr);
  ASSERT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(Tabs()->tabText(0), "Project");
  EXPECT_EQ(Tabs()->currentIndex(), 0);
  EXPECT_EQ(Tabs()->shape(), QTabBar::RoundedSouth);

  const std::array<std::pair<const char*, const char*>, 7> hints{{
      {"tbSelect", ""},
      {"tbnZoomIn", "Ingrandimento"},
      {"tbnZoomOut", "Riduzione"},
      {"tbnZoomWin", "Zoom Finestra"},
      {"tbnZoomAuto", "Disegno Intero"},
      {"NextSheet", "Prossimo Schema"},
      {"PrevSheet", "Schema Precedente"},
  }};
  for (const auto& [name, hint] : hints) {
    QToolButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(hint)) << name;
  }
  EXPECT_TRUE(host->commands.empty());
}

TEST_F(TabBarTest, TheInitialProjectTabHasNoHintSoSelectingItSendsNothing) {
  Create();
  lib.SelectTab(0);
  EXPECT_TRUE(host->commands.empty());
  EXPECT_EQ(Tabs()->toolTip(), "");
  EXPECT_EQ(lib.SelectedTab(), 0);
}

TEST_F(TabBarTest, TabsAreRebuiltWithoutCommandsAndTheHintFollowsTheLastTab) {
  Create();
  ProjectAndSheet();
  ASSERT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Tabs()->tabText(0), "P");
  EXPECT_EQ(Tabs()->tabText(1), "A.sch");
  EXPECT_EQ(Tabs()->toolTip(), "T");
  EXPECT_TRUE(host->commands.empty());
}

TEST_F(TabBarTest, SelectingATabSendsTheTabChangeCommandAfterTheIndexIsSet) {
  Create();
  ProjectAndSheet();
  std::vector<int> seenInsideTheSend;
  host->onCommand = [&](uint32_t) { seenInsideTheSend.push_back(lib.SelectedTab()); };

  lib.SelectTab(1);
  ASSERT_EQ(host->commands.size(), 1u);
  EXPECT_EQ(host->commands[0].id, 110u);
  EXPECT_EQ(host->commands[0].notifyCode, 0u);
  EXPECT_EQ(host->commands[0].lParam, 0);
  EXPECT_EQ(seenInsideTheSend, std::vector<int>{1});
  EXPECT_EQ(lib.SelectedTab(), 1);
  EXPECT_EQ(Tabs()->toolTip(), "D");

  lib.SelectTab(1);
  EXPECT_EQ(host->ids(), (std::vector<uint32_t>{110, 110}));
}

TEST_F(TabBarTest, AnIndexBeyondTheTabsDoesNothingAndANegativeOneClearsTheHint) {
  Create();
  ProjectAndSheet();
  lib.SelectTab(1);
  host->commands.clear();

  lib.SelectTab(5);
  lib.SelectTab(2);
  EXPECT_TRUE(host->commands.empty());
  EXPECT_EQ(lib.SelectedTab(), 1);
  EXPECT_EQ(Tabs()->toolTip(), "D");

  lib.SelectTab(-1);
  EXPECT_TRUE(host->commands.empty());
  EXPECT_EQ(lib.SelectedTab(), 1);
  EXPECT_EQ(Tabs()->toolTip(), "");
}

TEST_F(TabBarTest, ClickingAnotherTabReportsIt) {
  Create();
  ProjectAndSheet();
  lib.ResizeTabBar(700, 53);
  QTest::mouseClick(Tabs(), Qt::LeftButton, Qt::NoModifier, Tabs()->tabRect(1).center());
  EXPECT_EQ(host->ids(), std::vector<uint32_t>{110});
  EXPECT_EQ(lib.SelectedTab(), 1);
  // The selected tab again is no change.
  QTest::mouseClick(Tabs(), Qt::LeftButton, Qt::NoModifier, Tabs()->tabRect(1).center());
  EXPECT_EQ(host->ids().size(), 1u);
}

TEST_F(TabBarTest, EachButtonSendsItsCommand) {
  Create();
  const std::array<std::pair<const char*, uint32_t>, 7> buttons{{
      {"tbSelect", 101},
      {"tbnZoomIn", 32788},
      {"tbnZoomOut", 32789},
      {"tbnZoomWin", 32870},
      {"tbnZoomAuto", 32835},
      {"NextSheet", 32868},
      {"PrevSheet", 32869},
  }};
  for (const auto& [name, id] : buttons) {
    host->commands.clear();
    Button(name)->click();
    EXPECT_EQ(host->ids(), std::vector<uint32_t>{id}) << name;
  }
  EXPECT_TRUE(Button("tbnZoomWin")->isChecked()) << "a check button stays down";
}

TEST_F(TabBarTest, TheZoomWindowButtonIsDownExactlyForTheZoomWindowTool) {
  Create();
  QToolButton* zoomWindow = Button("tbnZoomWin");
  lib.UpdateView(nullptr, header.data(), 46);
  EXPECT_TRUE(zoomWindow->isChecked());
  lib.UpdateSheetFormat(header.data());
  EXPECT_FALSE(zoomWindow->isChecked());

  lib.UpdateView(nullptr, nullptr, 46);
  lib.ShowField(4, reinterpret_cast<const char*>(header.data()));
  EXPECT_FALSE(zoomWindow->isChecked());

  lib.UpdateView(nullptr, nullptr, 46);
  lib.UpdateView(nullptr, nullptr, 0);
  EXPECT_FALSE(zoomWindow->isChecked());
  EXPECT_TRUE(host->commands.empty());
}

TEST_F(TabBarTest, OnlyTheCoordinateFieldIsShown) {
  Create();
  lib.ShowField(1, "(12.5) - (3.25)");
  EXPECT_EQ(Coord()->text(), "(12.5) - (3.25)");
  for (int kind : {0, 2, 3, 5, -1}) {
    lib.ShowField(kind, "(0.) - (0.)");
    EXPECT_EQ(Coord()->text(), "(12.5) - (3.25)") << kind;
  }
}

// The columns of the panel's pixels that the text darkens; empty when none.
std::pair<int, int> TextColumns(const QImage& panel) {
  int left = panel.width();
  int right = -1;
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x) {
      const QColor c = panel.pixelColor(x, y);
      // Text is black; the icon is dark blue, the frame light and mid grey.
      if (c.red() < 96 && c.green() < 96 && c.blue() < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

TEST_F(TabBarTest, TheLongestCoordinateTextFitsBesideThePanelsIcon) {
  Create();
  QLabel* panel = Coord();
  auto* icon = host->findChild<QLabel*>("ImCoord");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(panel->size(), QSize(109, 20));
  for (const char* text : {"(-1188.88) - (-840.88)", "(463.68) - (210.)", "(12.5) - (3.25)"}) {
    SCOPED_TRACE(text);
    lib.ShowField(1, text);
    const QImage drawn = panel->grab().toImage();
    const auto [left, right] = TextColumns(drawn);
    ASSERT_LE(left, right) << "no text drawn";
    EXPECT_GT(left, icon->geometry().right()) << "the text runs under the icon";
    EXPECT_LT(right, panel->width() - panel->frameWidth()) << "the text runs over the frame";
    // Nothing of it is cut: all of it fits the room the label gives it.
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
  }
}

TEST_F(TabBarTest, TextsAreWindowsAnsi) {
  Create();
  lib.ClearTabs();
  lib.AddTab("\x80 \xE9.sch", "\x84", "");
  EXPECT_EQ(Tabs()->tabText(0), QString::fromUtf8("\u20AC \u00E9.sch"));
  EXPECT_EQ(Tabs()->toolTip(), QString::fromUtf8("\u201E"));
}

TEST_F(TabBarTest, ResizingSetsTheFormsWidthAndHeight) {
  Create();
  lib.ResizeTabBar(900, 40);
  EXPECT_EQ(Bar()->size(), QSize(900, 40));
}

TEST_F(TabBarTest, AHostWindowDestroyedFirstTakesTheBarWithIt) {
  Create();
  ProjectAndSheet();
  lib.SelectTab(1);
  host.reset();
  EXPECT_EQ(lib.SelectedTab(), 0);
  lib.SelectTab(1);
  lib.DestroyTabBar(nullptr);
}

TEST_F(TabBarTest, TheUnboundExportsAreThere) {
  using Same = void* (*)(void*);
  auto passThrough = reinterpret_cast<Same>(TabrixLibrary::Export("_kvwDLL045"));
  ASSERT_NE(passThrough, nullptr);
  int value = 0;
  EXPECT_EQ(passThrough(&value), &value);
  EXPECT_NE(TabrixLibrary::Export("_kvwDLL014"), nullptr);
  EXPECT_NE(TabrixLibrary::Export("_kvwDLL040"), nullptr);
}

}  // namespace
