#include "platform/qt/child_frame_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <algorithm>
#include <string>

#include "platform/core/document.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/scroll_view.h"
#include "platform/qt/show_command.h"

namespace kv {

ChildFrameWindow::ChildFrameWindow() : body_(new QWidget) {
  auto* grid = new QGridLayout(body_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  setWidget(body_);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

ChildFrameWindow::~ChildFrameWindow() {
  // Deleted without DestroyWindow (with the main window): no more taking down.
  destroying_ = true;
  if (view_) view_->Detach();
}

DialogBar* ChildFrameWindow::CreateTopBar(uint32_t templateId, uint32_t barId) {
  if (!topBar_) {
    topBar_ = new DialogBar(templateId, BarEdge::Top, barId, body_);
    static_cast<QGridLayout*>(body_->layout())->addWidget(topBar_, 0, 0, 1, 2);
  }
  return topBar_;
}

DialogBar* ChildFrameWindow::CreateLeftBar(uint32_t templateId, uint32_t barId) {
  if (!leftBar_) {
    leftBar_ = new DialogBar(templateId, BarEdge::Left, barId, body_);
    static_cast<QGridLayout*>(body_->layout())->addWidget(leftBar_, 1, 0);
  }
  return leftBar_;
}

void ChildFrameWindow::SetView(ScrollView* view) {
  view_ = view;
  static_cast<QGridLayout*>(body_->layout())->addWidget(view, 1, 1);
  body_->setFocusProxy(view);
}

Document* ChildFrameWindow::GetActiveDocument() const { return view_ ? view_->GetDocument() : nullptr; }

void ChildFrameWindow::closeEvent(QCloseEvent* event) {
  // The window goes (or stays) through OnClose, never through Qt's close.
  event->ignore();
  if (!destroying_) OnClose();
}

void ChildFrameWindow::OnClose() {
  if (Document* document = GetActiveDocument()) {
    const auto& views = document->Views();
    const bool otherWindow = std::any_of(views.begin(), views.end(), [this](DocumentView* v) {
      const auto* view = dynamic_cast<ScrollView*>(v);
      return view && view->GetParentFrame() != this;
    });
    if (!otherWindow) {
      if (!document->SaveModified()) return;
      document->OnCloseDocument();
    }
  }
  DestroyWindow();
}

void ChildFrameWindow::DestroyWindow() {
  if (destroying_) return;
  destroying_ = true;
  if (view_) view_->Detach();
  MainFrameWindow* main = MainFrameWindow::Instance();
  if (main && mdiArea() == main->mdiArea()) {
    main->RemoveChildFrame(this);
  } else {
    hide();
  }
  deleteLater();
}

void ChildFrameWindow::ActivateFrame(int32_t command) {
  if (command != -1) {
    ShowWindow(command);
  } else if (!shown_) {
    shown_ = true;
    MainFrameWindow* main = MainFrameWindow::Instance();
    if (openMinimized_) {
      showMinimized();
    } else if (main && (createMaximized_ || main->ChildrenMaximized())) {
      main->MDIMaximize(this);
    } else if (createMaximized_) {
      showMaximized();
    } else {
      if (main) main->PlaceChildFrame(this);
      show();
    }
  } else if (isMinimized()) {
    showNormal();
  }
  if (MainFrameWindow* main = MainFrameWindow::Instance()) main->MDIActivate(this);
}

void ChildFrameWindow::ShowWindow(int32_t command) {
  const bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED;
  if (!shown_ && minimize) {
    openMinimized_ = true;
    return;
  }
  shown_ = shown_ || command != SW_HIDE;
  ApplyShowCommand(*this, command);
}

bool ChildFrameWindow::IsIconic() const { return shown_ ? isMinimized() : openMinimized_; }

void ChildFrameWindow::UpdateFrameTitle() {
  const Document* document = GetActiveDocument();
  if (!document) return;
  std::string title = document->GetTitle();
  const auto& views = document->Views();
  if (views.size() > 1) {
    const auto it = std::find(views.begin(), views.end(), static_cast<DocumentView*>(view_));
    if (it != views.end()) {
      title += ':';
      title += std::to_string(it - views.begin() + 1);
    }
  }
  setWindowTitle(Cp1252ToQString(title));
}

}  // namespace kv
