#include "platform/qt/main_frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "platform/core/command_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/application.h"
#include "platform/qt/child_frame_place.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/command_chain.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/document_template.h"
#include "platform/qt/resource_image.h"
#include "platform/qt/scroll_view.h"
#include "platform/qt/show_command.h"

namespace kv {

namespace {

MainFrameWindow* g_mainFrame = nullptr;

}  // namespace

MainFrameWindow* MainFrameWindow::Instance() { return g_mainFrame; }

class MainFrameWindow::Arranging {
 public:
  explicit Arranging(MainFrameWindow& frame) : frame_(frame) { ++frame_.arranging_; }
  ~Arranging() { --frame_.arranging_; }
  Arranging(const Arranging&) = delete;
  Arranging& operator=(const Arranging&) = delete;

 private:
  MainFrameWindow& frame_;
};

MainFrameWindow::MainFrameWindow() {
  g_mainFrame = this;
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdi_ = new QMdiArea(central);
  // When the active window goes, the one active before it comes forward.
  mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  layout->addWidget(mdi_, 1);
  setCentralWidget(central);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    auto* frame = qobject_cast<ChildFrameWindow*>(window);
    if (!frame || frame->IsDestroying()) return;
    // A window that the area activates by itself comes forward as the frame's own would.
    if (childrenMaximized_ && !arranging_ && !frame->isMaximized() && !frame->isMinimized()) {
      const Arranging arranging(*this);
      frame->showMaximized();
    }
    if (frame == active_) return;
    active_ = frame;
    OnUpdateFrameMenu();
  });

  const auto anyChild = [this](CommandUi& ui) { ui.Enable(!ChildFrames().empty()); };
  HandleCommand(ID_WINDOW_NEW, [this] { OnNewWindow(); });
  HandleUpdate(ID_WINDOW_NEW, [this](CommandUi& ui) { ui.Enable(active_ != nullptr); });
  HandleCommand(ID_WINDOW_CASCADE, [this] {
    const Arranging arranging(*this);
    RestoreChildren();
    mdi_->cascadeSubWindows();
  });
  HandleUpdate(ID_WINDOW_CASCADE, anyChild);
  HandleCommand(ID_WINDOW_TILE_HORIZONTAL, [this] { TileChildren(Qt::Horizontal); });
  HandleUpdate(ID_WINDOW_TILE_HORIZONTAL, anyChild);
  HandleCommand(ID_WINDOW_TILE_VERTICAL, [this] { TileChildren(Qt::Vertical); });
  HandleUpdate(ID_WINDOW_TILE_VERTICAL, anyChild);
  HandleCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); });
  HandleUpdate(ID_WINDOW_ARRANGE, anyChild);
}

MainFrameWindow::~MainFrameWindow() {
  // The area and its windows go after this part of the frame: they report to it no more.
  disconnect(mdi_, nullptr, this, nullptr);
  for (QMdiSubWindow* window : mdi_->subWindowList()) disconnect(window, nullptr, this, nullptr);
  keys_.Clear();
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

bool MainFrameWindow::LoadFrame(uint32_t resourceId) {
  resourceId_ = resourceId;
  const std::string text = LoadResourceString(resourceId);
  setWindowTitle(Cp1252ToQString(std::string_view(text).substr(0, text.find('\n'))));
  const QIcon icon = LoadResourceIcon(resourceId);
  if (!icon.isNull()) {
    setWindowIcon(icon);
    // Message boxes and dialogs show the program's icon too.
    QApplication::setWindowIcon(icon);
  }
  menuId_ = 0;
  accelId_ = 0;
  OnUpdateFrameMenu();
  return OnCreate() != -1;
}

// ---- Closing ----

void MainFrameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!destroying_) OnClose();
}

void MainFrameWindow::OnClose() {
  Application* app = Application::Instance();
  if (app && !app->SaveAllModified()) return;
  if (app) app->CloseAllDocuments();
  DestroyWindow();
}

void MainFrameWindow::DestroyWindow() {
  if (destroying_) return;
  destroying_ = true;
  keys_.Clear();
  hide();
  deleteLater();
  QCoreApplication::quit();
}

// ---- Document windows ----

void MainFrameWindow::AddChildFrame(ChildFrameWindow* frame) {
  mdi_->addSubWindow(frame);
  frame->hide();
  connect(frame, &QMdiSubWindow::windowStateChanged, this,
          [this, frame](Qt::WindowStates before, Qt::WindowStates now) { OnChildStateChanged(frame, before, now); });
}

void MainFrameWindow::OnChildStateChanged(ChildFrameWindow* frame, Qt::WindowStates before, Qt::WindowStates now) {
  if (frame->IsDestroying()) return;
  const bool normal = !(now & (Qt::WindowMaximized | Qt::WindowMinimized));
  // Made maximised, a window has no place of its own to come back to.
  if (normal) PlaceChildFrame(frame);
  if (arranging_) return;
  if (now & Qt::WindowMaximized) {
    childrenMaximized_ = true;
    return;
  }
  // The user restores the active window: the others were maximised only through it.
  if ((before & Qt::WindowMaximized) && normal && frame == mdi_->activeSubWindow()) {
    const std::vector<ChildFrameWindow*> frames = ChildFrames();
    if (std::none_of(frames.begin(), frames.end(), [](ChildFrameWindow* each) { return each->isMaximized(); })) {
      childrenMaximized_ = false;
    }
  }
}

void MainFrameWindow::PlaceChildFrame(ChildFrameWindow* frame) {
  if (!frame || frame->HasOwnPlace() || frame->isMaximized() || frame->isMinimized()) return;
  const std::vector<ChildFrameWindow*> frames = ChildFrames();
  const auto at = std::find(frames.begin(), frames.end(), frame);
  const int index = static_cast<int>(at - frames.begin());
  const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
  frame->setGeometry(DefaultChildPlace(mdi_->viewport()->size(), index, step, frame->minimumSizeHint()));
  frame->SetHasOwnPlace();
}

std::vector<ChildFrameWindow*> MainFrameWindow::ChildFrames() const {
  std::vector<ChildFrameWindow*> frames;
  for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    auto* frame = qobject_cast<ChildFrameWindow*>(window);
    if (frame && !frame->IsDestroying()) frames.push_back(frame);
  }
  return frames;
}

void MainFrameWindow::MDIActivate(ChildFrameWindow* frame) {
  if (!frame || frame->IsDestroying()) return;
  const uint64_t activation = ++activations_;
  {
    const Arranging arranging(*this);
    if (childrenMaximized_ && !frame->isMaximized() && !frame->isMinimized()) frame->showMaximized();
    mdi_->setActiveSubWindow(frame);
  }
  // The view's focus handler may have activated another window meanwhile: that one stays.
  if (activation != activations_) return;
  if (active_ != frame) {
    active_ = frame;
    OnUpdateFrameMenu();
  }
}

void MainFrameWindow::MDIMaximize(ChildFrameWindow* frame) {
  if (!frame || frame->IsDestroying()) return;
  const Arranging arranging(*this);
  childrenMaximized_ = true;
  frame->showMaximized();
}

ScrollView* MainFrameWindow::GetActiveView() const { return active_ ? active_->GetActiveView() : nullptr; }

Document* MainFrameWindow::GetActiveDocument() const { return active_ ? active_->GetActiveDocument() : nullptr; }

void MainFrameWindow::RemoveChildFrame(ChildFrameWindow* frame) {
  // The area may activate another window while this one goes.
  const bool wasActive = !active_ || active_ == frame || active_->IsDestroying();
  disconnect(frame, nullptr, this, nullptr);
  {
    const Arranging arranging(*this);
    frame->hide();
    mdi_->removeSubWindow(frame);
    // Kept by the main window until the event loop deletes it.
    frame->setParent(this);
    frame->hide();
  }
  if (!wasActive) return;
  active_ = nullptr;
  ChildFrameWindow* next = nullptr;
  auto* current = qobject_cast<ChildFrameWindow*>(mdi_->currentSubWindow());
  if (current && current != frame && !current->IsDestroying()) {
    next = current;
  } else if (const std::vector<ChildFrameWindow*> frames = ChildFrames(); !frames.empty()) {
    next = frames.back();
  }
  if (next && !destroying_) {
    MDIActivate(next);
  } else {
    active_ = next;
    OnUpdateFrameMenu();
  }
}

void MainFrameWindow::OnNewWindow() {
  ChildFrameWindow* frame = active_;
  Document* document = frame ? frame->GetActiveDocument() : nullptr;
  DocumentTemplate* owner = frame ? frame->GetTemplate() : nullptr;
  if (!document || !owner) return;
  if (ChildFrameWindow* added = owner->CreateNewFrame(*document)) owner->InitialUpdateFrame(added, *document, true);
}

void MainFrameWindow::RestoreChildren() {
  childrenMaximized_ = false;
  for (ChildFrameWindow* frame : ChildFrames()) {
    if (frame->isMaximized()) frame->showNormal();
  }
}

void MainFrameWindow::TileChildren(Qt::Orientation orientation) {
  const Arranging arranging(*this);
  RestoreChildren();
  std::vector<ChildFrameWindow*> frames;
  for (ChildFrameWindow* frame : ChildFrames()) {
    if (frame->isVisible() && !frame->isMinimized()) frames.push_back(frame);
  }
  if (frames.empty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(frames.size());
  for (int i = 0; i < n; ++i) {
    ChildFrameWindow* frame = frames[static_cast<size_t>(i)];
    if (orientation == Qt::Horizontal) {  // one above the other, each the full width
      const int top = area.height() * i / n;
      frame->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
    } else {  // side by side, each the full height
      const int left = area.width() * i / n;
      frame->setGeometry(left, 0, area.width() * (i + 1) / n - left, area.height());
    }
  }
}

void MainFrameWindow::ArrangeIcons() {
  const QRect area = mdi_->viewport()->rect();
  int x = 0;
  for (ChildFrameWindow* frame : ChildFrames()) {
    if (!frame->isMinimized()) continue;
    const QSize size = frame->size();
    frame->move(x, area.height() - size.height());
    x += size.width();
  }
}

// ---- Bars ----

DialogBar* MainFrameWindow::CreateBottomBar(uint32_t templateId, uint32_t barId) {
  if (!bottomBar_) {
    QWidget* central = centralWidget();
    bottomBar_ = new DialogBar(templateId, BarEdge::Bottom, barId, central);
    static_cast<QVBoxLayout*>(central->layout())->addWidget(bottomBar_, 0);
  }
  return bottomBar_;
}

// ---- Commands ----

bool MainFrameWindow::RouteCommand(uint32_t id, ScrollView* view) { return RouteCommandFrom(view, id); }

void MainFrameWindow::UpdateCommandUi(CommandUi& ui, ScrollView* view) { UpdateCommandFrom(view, ui); }

bool MainFrameWindow::SendKeyCommand(uint32_t id) {
  CommandUi ui(id);
  UpdateCommandUi(ui);
  return ui.enabled() && RouteCommand(id);
}

MenuCallbacks MainFrameWindow::Callbacks() {
  MenuCallbacks callbacks;
  callbacks.update = [this](CommandUi& ui) { UpdateCommandUi(ui); };
  callbacks.run = [this](uint32_t id) { RouteCommand(id); };
  callbacks.recentFiles = [] {
    Application* app = Application::Instance();
    return app ? app->RecentFiles().Entries() : std::vector<std::string>{};
  };
  callbacks.windows = [this] {
    std::vector<WindowMenuEntry> windows;
    for (ChildFrameWindow* frame : ChildFrames()) {
      if (frame->IsDestroying()) continue;
      windows.push_back({QStringToCp1252(frame->windowTitle()), frame == active_});
    }
    return windows;
  };
  callbacks.activateWindow = [this](size_t index) {
    size_t at = 0;
    for (ChildFrameWindow* frame : ChildFrames()) {
      if (frame->IsDestroying()) continue;
      if (at++ == index) {
        if (frame->isMinimized()) frame->showNormal();
        MDIActivate(frame);
        return;
      }
    }
  };
  return callbacks;
}

void MainFrameWindow::OnUpdateFrameMenu() {
  uint32_t id = resourceId_;
  if (active_ && !active_->IsDestroying() && active_->GetTemplate()) id = active_->GetTemplate()->resourceId();
  if (!FindMenu(id)) id = resourceId_;
  if (id != menuId_) {
    menuId_ = id;
    if (const MenuResource* menu = FindMenu(id)) {
      BuildMenuBar(*menuBar(), *menu, Callbacks());
    } else {
      BuildMenuBar(*menuBar(), MenuResource{0, nullptr}, Callbacks());
    }
  }
  const uint32_t keys = FindAccelerators(id) ? id : resourceId_;
  if (keys != accelId_) {
    accelId_ = keys;
    keys_.Install(*this, FindAccelerators(keys), [this](uint32_t command) { SendKeyCommand(command); });
  }
}

// ---- Placement ----

WindowPlacement MainFrameWindow::GetWindowPlacement() const {
  WindowPlacement placement;
  placement.showCommand = isMaximized() ? SW_SHOWMAXIMIZED : isMinimized() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  QRect normal = normalGeometry();
  if (normal.isEmpty()) normal = geometry();
  placement.normalPosition = {normal.left(), normal.top(), normal.left() + normal.width(),
                              normal.top() + normal.height()};
  return placement;
}

void MainFrameWindow::ShowWindow(int32_t command) { ApplyShowCommand(*this, command); }

}  // namespace kv
