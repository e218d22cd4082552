#include "app/pro_view.h"

#include "app/sch_app.h"

namespace kv {

CProView::CProView() {
  if (CSchApp* app = CSchApp::Instance()) app->RegisterProjectView(this);
}

CProView::~CProView() {
  if (CSchApp* app = CSchApp::Instance()) app->UnregisterProjectView(this);
}

void CProView::ResetTree() {}

void CProView::RefreshProject() {
  if (Document* document = GetDocument()) document->SetTitle(g_projectName);
}

void CProView::StoreCheckStates() {}

}  // namespace kv
