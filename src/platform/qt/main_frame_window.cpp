#include "platform/qt/main_frame_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "platform/core/command_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/application.h"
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

MainFrameWindow::MainFrameWindow() {
  g_mainFrame = this;
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdi_ = new QMdiArea(central);
  layout->addWidget(mdi_, 1);
  setCentralWidget(central);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    auto* frame = qobject_cast<ChildFrameWindow*>(window);
    if (!frame || frame->IsDestroying() || frame == active_) return;
    active_ = frame;
    OnUpdateFrameMenu();
  });

  const auto anyChild = [this](CommandUi& ui) { ui.Enable(!ChildFrames().empty()); };
  HandleCommand(ID_WINDOW_NEW, [this] { OnNewWindow(); });
  HandleUpdate(ID_WINDOW_NEW, [this](CommandUi& ui) { ui.Enable(active_ != nullptr); });
  HandleCommand(ID_WINDOW_CASCADE, [this] {
    for (ChildFrameWindow* frame : ChildFrames()) {
      if (frame->isMaximized()) frame->showNormal();
    }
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
  keys_.Clear();
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

bool MainFrameWindow::LoadFrame(uint32_t resourceId) {
  resourceId_ = resourceId;
  const std::string text = LoadResourceString(resourceId);
  setWindowTitle(Cp1252ToQString(std::string_view(text).substr(0, text.find('\n'))));
  const QIcon icon = LoadResourceIcon(resourceId);
  if (!icon.isNull()) setWindowIcon(icon);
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
  mdi_->setActiveSubWindow(frame);
  if (active_ != frame) {
    active_ = frame;
    OnUpdateFrameMenu();
  }
}

void MainFrameWindow::MDIMaximize(ChildFrameWindow* frame) {
  if (frame && !frame->IsDestroying()) frame->showMaximized();
}

ScrollView* MainFrameWindow::GetActiveView() const { return active_ ? active_->GetActiveView() : nullptr; }

Document* MainFrameWindow::GetActiveDocument() const { return active_ ? active_->GetActiveDocument() : nullptr; }

void MainFrameWindow::OnChildFrameGone(ChildFrameWindow* frame) {
  if (active_ && active_ != frame && !active_->IsDestroying()) return;
  active_ = nullptr;
  auto* current = qobject_cast<ChildFrameWindow*>(mdi_->currentSubWindow());
  if (current && current != frame && !current->IsDestroying()) {
    active_ = current;
  } else if (const std::vector<ChildFrameWindow*> frames = ChildFrames(); !frames.empty()) {
    active_ = frames.back();
  }
  OnUpdateFrameMenu();
}

void MainFrameWindow::OnNewWindow() {
  ChildFrameWindow* frame = active_;
  Document* document = frame ? frame->GetActiveDocument() : nullptr;
  DocumentTemplate* owner = frame ? frame->GetTemplate() : nullptr;
  if (!document || !owner) return;
  if (ChildFrameWindow* added = owner->CreateNewFrame(*document)) owner->InitialUpdateFrame(added, *document, true);
}

void MainFrameWindow::TileChildren(Qt::Orientation orientation) {
  std::vector<ChildFrameWindow*> frames;
  for (ChildFrameWindow* frame : ChildFrames()) {
    if (frame->isVisible() && !frame->isMinimized()) frames.push_back(frame);
  }
  if (frames.empty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(frames.size());
  for (int i = 0; i < n; ++i) {
    ChildFrameWindow* frame = frames[static_cast<size_t>(i)];
    if (frame->isMaximized()) frame->showNormal();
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
