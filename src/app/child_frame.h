#pragma once
// The window of a sheet: the sheet view with a bar along its top edge and
// one along its left edge, each the host of a ruler of the tab-bar library.
// The bars show when the configuration's ruler flag is set at the window's
// making.

#include <cstdint>

#include "platform/qt/child_frame_window.h"
#include "view/sheet_view/ruler_host.h"

namespace kv {

class DialogBar;

class CChildFrame : public ChildFrameWindow, public RulerHost {
  Q_OBJECT

 public:
  CChildFrame();
  ~CChildFrame() override;

  // The two ruler bars (templates 170 and 171).
  int OnCreate() override;
  // The rulers go first, then the window.
  void DestroyWindow() override;

  // Both bars shown when the ruler flag of g_config is not 0, else hidden.
  void ShowRulerBars();
  // Both rulers through the tab-bar library; the handles become null.
  void DestroyRulers();

  RulerHandle HorizontalRuler() const override { return m_hHorzRuler; }
  RulerHandle VerticalRuler() const override { return m_hVertRuler; }

  DialogBar* m_wndTopBar = nullptr;
  DialogBar* m_wndLeftBar = nullptr;
  int32_t m_nTopBarHeight = 0;
  int32_t m_nLeftBarWidth = 0;
  // Made by the tab-bar library inside the bars; null without the library.
  RulerHandle m_hHorzRuler = nullptr;
  RulerHandle m_hVertRuler = nullptr;
};

}  // namespace kv
