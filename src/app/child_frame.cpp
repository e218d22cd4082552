#include "app/child_frame.h"

#include "app/main_frame.h"
#include "app/tab_dlg.h"
#include "data/config/config_block.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/dialog_bar.h"

namespace kv {

CChildFrame::CChildFrame() { SetCreateMaximized(true); }

CChildFrame::~CChildFrame() { DestroyRulers(); }

int CChildFrame::OnCreate() {
  m_wndTopBar = CreateTopBar(IDD_TOP_RULER_BAR, ID_BAR_TOP_RULER);
  if (!m_wndTopBar) return -1;
  m_nTopBarHeight = m_wndTopBar->thickness();
  m_wndLeftBar = CreateLeftBar(IDD_LEFT_RULER_BAR, ID_BAR_LEFT_RULER);
  if (!m_wndLeftBar) return -1;
  m_nLeftBarWidth = m_wndLeftBar->thickness();
  CTabDlg* tabBar = g_pTabDlg ? MainTabBar() : nullptr;
  if (tabBar) {
    m_hHorzRuler = tabBar->CreateRuler(*m_wndTopBar, kRulerHorizontal, m_nTopBarHeight);
    m_hVertRuler = tabBar->CreateRuler(*m_wndLeftBar, kRulerVertical, m_nLeftBarWidth);
  }
  ShowRulerBars();
  return 0;
}

void CChildFrame::ShowRulerBars() {
  const bool shown = g_config.rulersShown() != 0;
  if (m_wndTopBar) m_wndTopBar->setVisible(shown);
  if (m_wndLeftBar) m_wndLeftBar->setVisible(shown);
}

void CChildFrame::DestroyRulers() {
  if (!m_hHorzRuler && !m_hVertRuler) return;
  if (CTabDlg* tabBar = MainTabBar()) {
    tabBar->DestroyRuler(m_hHorzRuler);
    tabBar->DestroyRuler(m_hVertRuler);
  }
  m_hHorzRuler = nullptr;
  m_hVertRuler = nullptr;
}

void CChildFrame::DestroyWindow() {
  // The rulers go while their bars still exist; the bars go with the window.
  DestroyRulers();
  ChildFrameWindow::DestroyWindow();
}

}  // namespace kv
