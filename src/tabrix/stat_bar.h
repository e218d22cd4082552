#pragma once
// The tab bar, the form StatBar: the coordinate panel, the tool bar of the
// select, zoom and paging buttons, and one tab per document of the host.

#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class QTabBar;
class QToolBar;
class QToolButton;

namespace kv::tabrix {

class TStatBar : public QWidget {
 public:
  // A child of the host window at its top-left corner; commands go to the host.
  TStatBar(QWidget* hostWindow, int32_t tabChangeCommand);

  // Removes every tab and its hint.
  void ClearTabs();
  // Appends a tab and its hint; the tab control's hint becomes `text`.
  void AddTab(const char* caption, const char* text, const char* hint);
  // Selects the tab and reports it, when index is below the number of tabs.
  void SelectTab(int32_t index);
  int32_t SelectedTab() const { return SelectedTab_; }
  // The zoom-window button is down exactly for the zoom-window tool.
  void UpdateView(const void* configuration, const void* sheetHeader, int32_t mode);
  void SetCoordinateText(const char* text);

  // The tab control's change event: reports the tab `index` to the host when
  // it has a hint, else clears the hint.
  void TabChange(int32_t index);

 private:
  void BuildForm();
  QToolButton* AddButton(const char* name, int image, uint32_t hintId, uint32_t command, bool check);
  void SendCommand(uint32_t command);

  QStringList TabHints;
  int32_t TabChangeCommand;
  int32_t SelectedTab_ = 0;

  QLabel* Coord_ = nullptr;
  QToolBar* ToolBar2_ = nullptr;
  QToolButton* tbnZoomWin_ = nullptr;
  QTabBar* Tab_ = nullptr;
};

}  // namespace kv::tabrix
