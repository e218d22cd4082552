#include "app/main_frame.h"

#include "app/child_frame.h"
#include "app/kavo_doc_template.h"
#include "app/project_view.h"
#include "app/sch_app.h"
#include "app/tab_dlg.h"
#include "data/config/convert_font.h"
#include "data/sheet/sheet_document.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/core/trace.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/scroll_view.h"

namespace kv {

namespace {

// The placement's flags when the window is to come back maximised.
constexpr uint32_t kRestoreToMaximized = 2;
// The normal rectangle that the close records, whatever the real one was.
constexpr Rect kRecordedNormalPosition{10, 10, 500, 400};

}  // namespace

std::string WindowPosText(const WindowPlacement& p) {
  std::string text;
  for (const long long value :
       {static_cast<long long>(p.flags), static_cast<long long>(p.showCommand),
        static_cast<long long>(p.minPosition.x), static_cast<long long>(p.minPosition.y),
        static_cast<long long>(p.maxPosition.x), static_cast<long long>(p.maxPosition.y),
        static_cast<long long>(p.normalPosition.left), static_cast<long long>(p.normalPosition.top),
        static_cast<long long>(p.normalPosition.right), static_cast<long long>(p.normalPosition.bottom)}) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

CMainFrame::CMainFrame() : m_wndTabDlg(std::make_unique<CTabDlg>()) {
  HandleCommand(ID_PROJECT_WINDOW, [this] { OnProjectWindow(); });
  HandleCommand(ID_TAB_CHANGE, [this] { OnTabChange(); });
  const auto alwaysEnabled = [](CommandUi& ui) { ui.Enable(true); };
  HandleUpdateRange(ID_ALWAYS_ENABLED_FIRST, ID_ALWAYS_ENABLED_LAST, alwaysEnabled);
  HandleUpdate(ID_ALWAYS_ENABLED_OTHER, alwaysEnabled);
}

CMainFrame::~CMainFrame() {
  // The rulers of windows still open go while the library is loaded.
  for (ChildFrameWindow* frame : ChildFrames()) {
    if (auto* sheet = dynamic_cast<CChildFrame*>(frame)) sheet->DestroyRulers();
  }
  m_wndTabDlg.reset();
}

CTabDlg* MainTabBar() {
  auto* frame = dynamic_cast<CMainFrame*>(MainFrameWindow::Instance());
  return frame ? frame->m_wndTabDlg.get() : nullptr;
}

int32_t CMainFrame::SelectedTab() const { return m_wndTabDlg ? m_wndTabDlg->GetSelectedTab() : 0; }

int CMainFrame::OnCreate() {
  // A library that lacks an export has been reported: the program ends.
  if (m_wndTabDlg->BindFailed()) return -1;
  // Control bars of this frame do not float, so docking has nothing to allow.
  if (!m_wndTabDlg->Create(*this)) return -1;
  m_wndTabBar = m_wndTabDlg->Window();
  g_pTabDlg = m_wndTabDlg.get();
  g_convertFontFace.fill('\0');
  m_wndTabDlg->ReadExtIni("Convert", "Font", g_convertFontFace.data());
  return 0;
}

void CMainFrame::OnClose() {
  const bool maximized = IsZoomed();
  g_maximize = maximized ? 1 : 0;
  WindowPlacement placement = GetWindowPlacement();
  placement.flags = maximized ? kRestoreToMaximized : 0;
  placement.normalPosition = kRecordedNormalPosition;
  if (Application* app = Application::Instance()) {
    app->WriteProfileString("Settings", "WindowPos", WindowPosText(placement));
  }
  MainFrameWindow::OnClose();
}

void CMainFrame::OnProjectWindow() {
  Trace("Reset All Sheet ID");
  CSchApp* app = CSchApp::Instance();
  CKavoMDocTemplate* projects = app ? app->m_pProjectTemplate : nullptr;
  if (!projects) return;
  const std::vector<Document*> documents = projects->Documents();
  if (!documents.empty()) {
    if (!documents.front()->Views().empty()) DocumentTemplate::ActivateFirstView(*documents.front());
    return;
  }
  projects->OpenDocumentFile(nullptr);
  if (app->m_bProjectView && app->m_pProjectView) app->m_pProjectView->RefreshProject();
}

void CMainFrame::OnTabChange() {
  if (!g_pTabDlg) return;
  ShowTab(SelectedTab());
}

void CMainFrame::ShowTab(int32_t tab) {
  if (tab == 0) {
    OnProjectWindow();
    return;
  }
  CSchApp* app = CSchApp::Instance();
  if (!app || !app->m_pSheetTemplate) return;
  for (Document* document : app->m_pSheetTemplate->Documents()) {
    auto* sheet = dynamic_cast<CSchDoc*>(document);
    if (sheet && sheet->m_nTabNumber == tab) DocumentTemplate::ActivateFirstView(*sheet);
  }
}

}  // namespace kv
