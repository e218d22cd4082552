// The sheet view's lifecycle, its document and what it reports on focus.

#include "view/sheet_view/sch_view_core.h"

#include "data/sheet/tab_bar_port.h"
#include "platform/core/document.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"
#include "view/sheet_view/handler_guard.h"
#include "view/sheet_view/view_tools.h"

namespace kv {

SchViewCore::SchViewCore(ViewWindow& window) : window_(window) {
  Trace("Create Sheet Window");
  ResetState();
}

SchViewCore::~SchViewCore() { Trace("Destroy Sheet Window"); }

void SchViewCore::ResetState() {
  m_screen.transform = ScreenTransform{};
  m_nGridPixels = 10;
  m_bToolIdle = true;
  m_bRubberBand = false;
  m_bButtonDown = 0;
  m_bZoomPending = 0;
}

CSchDoc* SchViewCore::GetDocument() {
  // A view always shows a sheet document; anything else is the fault that
  // the question reports.
  for (;;) {
    if (auto* document = dynamic_cast<CSchDoc*>(window_.ViewDocument())) return document;
    if (!AskYesNo(kInvalidDocumentQuestion, PromptIcon::Exclamation)) return dynamic_cast<CSchDoc*>(window_.ViewDocument());
  }
}

void SchViewCore::OnInitialUpdate() {
  RunGuarded(kInitialUpdateFailure, [&] {
    m_pSelectedItem = nullptr;
    OnZoomAuto();
    SendRulerLabels();
  });
}

void SchViewCore::OnUpdate(int32_t hint) {
  RunGuarded(kUpdateFailure, [&] {
    CSchDoc* document = GetDocument();
    if (!document || !document->m_bReady) return;
    if (hint == 0) window_.InvalidateRect(nullptr, true);
  });
}

bool SchViewCore::IsSelected(const void* item) const {
  bool selected = false;
  RunGuarded(kIsSelectedFailure, [&] { selected = item == m_pSelectedItem; });
  return selected;
}

void SchViewCore::OnSetFocus() {
  RunGuarded(kSetFocusFailure, [&] {
    CSchDoc* document = GetDocument();
    Trace("OLE Rn");
    if (!document) return;
    if (g_pTabDlg) g_pTabDlg->UpdateSheetFormat(*document);
    // The bar answers with the tab change, which activates this frame.
    if (g_pTabDlg) g_pTabDlg->SelectTab(document->m_nTabNumber);
    if (g_pTabDlg) g_pTabDlg->UpdateView(&document->Header(), g_currentTool);
    // No OLE item of a sheet is ever active in place here, so the focus stays.
    document->UpdateSheetTitle(1);
    ShowToolPrompt();
  });
}

void SchViewCore::OnSize() {
  RunGuarded(kSizeFailure, [&] { Trace("OLE Rn(1)"); });
}

void SchViewCore::ShowToolPrompt() {
  if (!g_pTabDlg) return;
  uint32_t id = kPromptReady;
  if (g_currentTool == kToolSelect) {
    id = kPromptSelect;
  } else if (g_currentTool == kToolZoomWindow) {
    id = m_bToolIdle ? kPromptZoomWindowIdle : kPromptZoomWindowSecondCorner;
  }
  g_pTabDlg->ShowPromptId(id);
}

}  // namespace kv
