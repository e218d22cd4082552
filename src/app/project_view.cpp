#include "app/project_view.h"

#include <QFocusEvent>

#include "app/project_navigator.h"
#include "app/project_tree.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"

namespace kv {

CProDoc::CProDoc() { HandleCommand(ID_PROJECT_DOCUMENT_IDLE, [] {}); }

CProDoc::~CProDoc() = default;

CProView::CProView() {
  HandleCommand(ID_TREE_SELECT_ALL, [this] { WithTree([](CKVTree& tree) { tree.CheckAll(); }); });
  HandleCommand(ID_TREE_CHECK_ALL, [this] { WithTree([](CKVTree& tree) { tree.CheckAll(); }); });
  HandleCommand(ID_TREE_EXPAND, [this] { WithTree([](CKVTree& tree) { tree.ExpandSelected(); }); });
  HandleCommand(ID_TREE_OPEN_SHEET, [this] { WithTree([](CKVTree& tree) { tree.OpenSelectedSheet(); }); });
  HandleCommand(ID_TREE_IDLE, [] {});
  HandleCommand(ID_TREE_VIEW_DETAILS, [this] { WithTree([](CKVTree& tree) { tree.SetViewMode(kLabelDetails); }); });
  HandleCommand(ID_TREE_VIEW_FUNCTIONS, [this] { WithTree([](CKVTree& tree) { tree.SetViewMode(kLabelFunctions); }); });
  HandleCommand(ID_TREE_VIEW_NAMES, [this] { WithTree([](CKVTree& tree) { tree.SetViewMode(kLabelNames); }); });
  HandleCommand(ID_TREE_VIEW_NAMES_FUNCTIONS,
                [this] { WithTree([](CKVTree& tree) { tree.SetViewMode(kLabelNamesFunctions); }); });

  if (ProjectNavigator* navigator = CurrentProjectNavigator()) navigator->RegisterProjectView(this);
}

CProView::~CProView() {
  // The tree stores its check states as it goes.
  delete tree_;
  tree_ = nullptr;
  if (ProjectNavigator* navigator = CurrentProjectNavigator()) navigator->UnregisterProjectView(this);
}

void CProView::OnInitialUpdate() {
  ScrollView::OnInitialUpdate();
  if (tree_) return;
  tree_ = new CKVTree(viewport());
  tree_->setObjectName(QString::number(ID_PROJECT_TREE));
  tree_->hide();
  tree_->setGeometry(viewport()->rect());
  tree_->InitTree();
  tree_->installEventFilter(this);
}

bool CProView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && event->type() == QEvent::FocusIn) {
    // A closing pop-up menu or the program's own reactivation hands the
    // focus back; that is no new focus.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !inTreeFocus_) {
      // The tab bar answers at once and may move the focus again.
      inTreeFocus_ = true;
      OnSetFocus();
      inTreeFocus_ = false;
    }
  }
  return ScrollView::eventFilter(watched, event);
}

void CProView::WithTree(void (*operation)(CKVTree& tree)) {
  if (tree_) operation(*tree_);
}

void CProView::PlaceTree() {
  if (!tree_) return;
  tree_->setGeometry(viewport()->rect());
  tree_->show();
}

void CProView::OnDraw(Dc&) { PlaceTree(); }

void CProView::OnSize(uint32_t type, int32_t cx, int32_t cy) {
  ScrollView::OnSize(type, cx, cy);
  PlaceTree();
}

void CProView::OnLButtonDown(uint32_t flags, Point point) {
  if (tree_) tree_->OnLButtonDown(tree_->viewport()->mapFrom(viewport(), QPoint(point.x, point.y)));
  ScrollView::OnLButtonDown(flags, point);
}

void CProView::OnSetFocus() {
  ScrollView::OnSetFocus();
  if (!g_pTabDlg) return;
  g_pTabDlg->SelectTab(0);
  g_pTabDlg->ShowPromptId(IDS_PROMPT_PROJECT);
}

void CProView::ResetTree() {
  if (tree_) tree_->ResetTree();
}

void CProView::RefreshProject() {
  if (Document* document = ScrollView::GetDocument()) document->SetTitle(g_projectName);
  if (tree_) tree_->FillFromProject();
}

void CProView::StoreCheckStates() {
  if (tree_) tree_->StoreCheckStates();
}

}  // namespace kv
