#include "app/child_frame.h"

#include "data/config_block.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/dialog_bar.h"

namespace kv {

CChildFrame::CChildFrame() { SetCreateMaximized(true); }

CChildFrame::~CChildFrame() = default;

int CChildFrame::OnCreate() {
  m_wndTopBar = CreateTopBar(IDD_TOP_RULER_BAR, ID_BAR_TOP_RULER);
  if (!m_wndTopBar) return -1;
  m_nTopBarHeight = m_wndTopBar->thickness();
  m_wndLeftBar = CreateLeftBar(IDD_LEFT_RULER_BAR, ID_BAR_LEFT_RULER);
  if (!m_wndLeftBar) return -1;
  m_nLeftBarWidth = m_wndLeftBar->thickness();
  // The rulers (top: orientation 1 and the bar's height; left: 2 and its
  // width) come with the tab-bar library, made here while g_pTabDlg is set.
  ShowRulerBars();
  return 0;
}

void CChildFrame::ShowRulerBars() {
  const bool shown = g_config.rulersShown() != 0;
  if (m_wndTopBar) m_wndTopBar->setVisible(shown);
  if (m_wndLeftBar) m_wndLeftBar->setVisible(shown);
}

void CChildFrame::DestroyWindow() {
  // The tab-bar library destroys its rulers here, while their bars still
  // exist; the bars go with the window.
  ChildFrameWindow::DestroyWindow();
}

}  // namespace kv
