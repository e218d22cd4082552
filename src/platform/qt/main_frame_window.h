#pragma once
// The main window: a multiple-document frame whose document windows live in
// an MDI area, with a bar along the bottom edge for a component's window
// (the tab bar). Its menu bar and keys come from the resources of the
// active document window's template, or its own while no document window is
// active. Menu commands and keys go through the command chain of the active
// view (command_chain.h). The frame itself handles the Window menu: new
// window, cascade, tile horizontally and vertically, arrange icons.
//
// Once one document window is maximised, the frame keeps them maximised: a
// window that is made, shown or activated then is maximised too, and when
// the active one closes the next one comes forward maximised. Cascade, the
// tiles and the user's restoring of the active window end that.

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "platform/core/command_target.h"
#include "platform/core/window_codes.h"
#include "platform/gdi/gdi_geometry.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/resource_menu.h"

namespace kv {

class DialogBar;
class Document;
class ScrollView;

// Where the window stands, as the profile records it.
struct WindowPlacement {
  uint32_t flags = 0;
  uint32_t showCommand = SW_SHOWNORMAL;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
  Point minPosition{-1, -1};
  Point maxPosition{-1, -1};
  Rect normalPosition;
};

class MainFrameWindow : public QMainWindow, public CommandTarget {
  Q_OBJECT

 public:
  MainFrameWindow();
  ~MainFrameWindow() override;

  // The program's main frame while one exists.
  static MainFrameWindow* Instance();

  // Title (the text of the resource up to its first line feed), menu, keys
  // and icon of the resource (also the application's), then OnCreate. False
  // when OnCreate fails.
  bool LoadFrame(uint32_t resourceId);
  uint32_t resourceId() const { return resourceId_; }

  // When the window is made: 0, or -1 to fail. The place to create the bars.
  virtual int OnCreate() { return 0; }
  // The user closes the window: every modified document is asked about, all
  // documents close and the frame goes; nothing happens when the user cancels.
  virtual void OnClose();
  // Takes the window down; it is deleted from the event loop and the
  // program's event loop ends.
  void DestroyWindow();

  // ---- Document windows.

  QMdiArea* mdiArea() const { return mdi_; }
  void AddChildFrame(ChildFrameWindow* frame);
  std::vector<ChildFrameWindow*> ChildFrames() const;
  ChildFrameWindow* MDIGetActive() const { return active_; }
  void MDIActivate(ChildFrameWindow* frame);
  void MDIMaximize(ChildFrameWindow* frame);
  // True while document windows are kept maximised.
  bool ChildrenMaximized() const { return childrenMaximized_; }
  // Gives a document window that is neither maximised nor minimised, and has
  // no place of its own yet, the default place (child_frame_place.h).
  void PlaceChildFrame(ChildFrameWindow* frame);
  ScrollView* GetActiveView() const;
  Document* GetActiveDocument() const;
  // Takes a document window that goes out of the area; when it was the
  // active one, the next window becomes active (maximised while windows are
  // kept so).
  void RemoveChildFrame(ChildFrameWindow* frame);

  // ---- Bars.

  // The bar along the bottom edge (created once).
  DialogBar* CreateBottomBar(uint32_t templateId, uint32_t barId);
  DialogBar* BottomBar() const { return bottomBar_; }

  // ---- Commands.

  // Through the chain of `view`, or of the active view when null.
  bool RouteCommand(uint32_t id, ScrollView* view = nullptr);
  void UpdateCommandUi(CommandUi& ui, ScrollView* view = nullptr);
  // A key's command: sent only when the chain has it enabled.
  bool SendKeyCommand(uint32_t id);
  // Menu and keys from the active document window's template.
  void OnUpdateFrameMenu();
  uint32_t menuResourceId() const { return menuId_; }
  uint32_t acceleratorResourceId() const { return accelId_; }

  // ---- Placement.

  WindowPlacement GetWindowPlacement() const;
  void ShowWindow(int32_t command);
  bool IsZoomed() const { return isMaximized(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Window state changes that the frame itself makes (activating,
  // maximising, arranging, removing) are not the user's.
  class Arranging;

  MenuCallbacks Callbacks();
  void OnChildStateChanged(ChildFrameWindow* frame, Qt::WindowStates before, Qt::WindowStates now);
  // Cascade and the tiles: every window back to normal, none kept maximised.
  void RestoreChildren();
  void TileChildren(Qt::Orientation orientation);
  void ArrangeIcons();
  void OnNewWindow();

  QMdiArea* mdi_;
  DialogBar* bottomBar_ = nullptr;
  uint32_t resourceId_ = 0;
  uint32_t menuId_ = 0;
  uint32_t accelId_ = 0;
  AcceleratorKeys keys_;
  QPointer<ChildFrameWindow> active_;
  bool childrenMaximized_ = false;
  int arranging_ = 0;
  uint64_t activations_ = 0;
  bool destroying_ = false;
};

}  // namespace kv
