#pragma once
// The main window of the viewer: the multiple-document frame with the bar
// along its bottom edge that hosts the tab bar, the tab-change command, the
// project window command and the window placement written when it closes.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/qt/main_frame_window.h"

namespace kv {

class CTabDlg;
class DialogBar;

// The placement as the profile's "Settings"/"WindowPos" text: flags, show
// command, minimised position, maximised position, normal rectangle.
std::string WindowPosText(const WindowPlacement& placement);

class CMainFrame : public MainFrameWindow {
  Q_OBJECT

 public:
  CMainFrame();
  ~CMainFrame() override;

  // The bottom bar (empty until the tab bar binds into it).
  int OnCreate() override;
  // g_maximize and "Settings"/"WindowPos", then the framework's close.
  void OnClose() override;

  // Command 33015: the project window made active, or a new one.
  void OnProjectWindow();
  // Command 110, sent by the tab bar: the window of the selected tab.
  void OnTabChange();
  // Tab 0 is the project window; tab n the sheets whose tab number is n.
  void ShowTab(int32_t tab);

  // The bar's window, and the bar as the binding to the tab-bar library
  // (loaded and bound when the frame is made).
  DialogBar* m_wndTabBar = nullptr;
  std::unique_ptr<CTabDlg> m_wndTabDlg;

 protected:
  // The tab bar's selected tab; 0 while the library is not bound.
  virtual int32_t SelectedTab() const;
};

// The main frame's tab bar while one exists, else null.
CTabDlg* MainTabBar();

}  // namespace kv
